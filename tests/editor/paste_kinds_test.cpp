// Cross references, cable parts, black boxes and black-box connections in a macro file: pasted
// onto a circuit page into their stores with their designations (offline where the designation
// or the cable's core is taken), and the macro preview of the same file.
#include "editor/edit_cable_model.h"
#include "editor/edit_crossref_model.h"
#include "editor/editor_commands.h"
#include "editor/macro_preview.h"
#include "editor/object_operations.h"
#include "editor/object_serialisers.h"
#include "editor/paste_source.h"
#include "editor/undo_engine.h"
#include "editor/undo_steps.h"
#include "formats/copy_record_files.h"
#include "formats/library_objects_fixture.h"
#include "model/copy_buffer_a.h"
#include "model/designation_lookups.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/undo_list.h"
#include "render/status_panels.h"
#include "support/active_rows.h"
#include "symbol_dialog_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace
{

class PasteKindsTest : public SymbolDialogTest
{
protected:
    void SetUp() override
    {
        SymbolDialogTest::SetUp();
        reset_undoList();
        editorState() = {};
        doc().pageSetting.undoFile = QStringLiteral("undo");
        doc().pageSetting.nuSidaTyp = 1;
        doc().pageSetting.ritningsHuvudX = 4200000;
        doc().pageSetting.ritningsHuvudY = 2970000;
        doc().projectSetting.useInstLocCrossRef = true;
        doc().projectSetting.namn_Proj_Ground = QStringLiteral("PE");
        doc().projectSetting.namn_Proj_Shield = QStringLiteral("SH");
        editCrossRef() = TeditCrossRefModel();
        editCable() = TeditCableModel();
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("circuit.qlm"));
        writeMacro();
    }
    void TearDown() override
    {
        cancel_tool();
        editorState() = {};
        programSettings().computerSetting.valjAutoPartVidPaste = false;
        undoList().clear();
        editCrossRef() = TeditCrossRefModel();
        editCable() = TeditCableModel();
        SymbolDialogTest::TearDown();
    }

    // A macro of a cross reference X1, a cable part W1 on core 2, a black box B1 and a
    // black-box connection IN1, copied relative to (10000, 10000); the originals are removed.
    void writeMacro()
    {
        m_crossRefSymbol = addLibrarySymbol(158, {});
        m_cableSymbol = addLibrarySymbol(144, {});
        m_connectionSymbol = addLibrarySymbol(80, {});
        symbibObjectExtras x;
        x.cableRows = { cableRow(7, 4, true, true, 150, 0) };
        m_cableType = bibID_make(
            kSymbolLibrary, addTypeObject(kSymbolLibrary, 195, QStringLiteral("CAB"), 0, 0, 0, x, true));
        while (familyRowCount<pageKabelPart>() < 1)
            add_pageKabelPart(pageKabelPart {});
        pageKabelPart header;
        header.symbolUndoID = 1;
        put_pageKabelPart(0, header);

        TeditCrossRefModel& cr = editCrossRef();
        cr.x1 = 50000;
        cr.y1 = 60000;
        cr.symbolTyp = 158;
        cr.symbol_bibID = m_crossRefSymbol;
        cr.on_Activate();
        cr.installation = QStringLiteral("=P1");
        cr.location = QStringLiteral("+A");
        cr.symbolID = QStringLiteral("X1");
        cr.checkedArrow = 151;
        ASSERT_TRUE(cr.tryckOK(false));
        const int crossRef = cr.filID_EDV;

        TeditCableModel& cable = editCable();
        cable.symbol_bibID = m_cableSymbol;
        cable.symbol_bibID_ID = 1;
        cable.kabelPartX = 100000;
        cable.kabelPartY = 40000;
        cable.kabelPart_SidaFilID = kTestPageRow;
        cable.installation = QStringLiteral("=P1");
        cable.location = QStringLiteral("+A");
        cable.kabelID = QStringLiteral("W1");
        cable.vald_kabel_bibID = m_cableType;
        cable.vald_kabel_bibID_ID = 7;
        cable.on_Activate();
        cable.cabLength = 12.5;
        ASSERT_TRUE(cable.tryckOK(0, 2, false, false));
        const int part = cable.kabelPartID;

        pageSymbol_Memory box;
        box.aktiv = true;
        box.typ = 10;
        box.page_Ref = kTestPageRow;
        box.x1 = 200000;
        box.y1 = 100000;
        box.groupAntal[0] = 400000;
        box.groupAntal[1] = 300000;
        box.symbolID = QStringLiteral("B1");
        box.visaSymbolID = true;
        const int blackBox = add_pageSymbol_Memory(box);

        const int connection
            = store_connectionGraphic(0, 80, 200000, 1, m_connectionSymbol, 0, QStringLiteral("IN1"), 150000);
        ASSERT_GT(connection, 0);

        macroFileHeader h;
        h.pageType = 1;
        ASSERT_TRUE(create_macro_file(m_path, h));
        // The copy goes into the file that is the copy target.
        set_currentCopyTarget(m_path);
        copy_crossRefSymbol(m_path, crossRef, 10000, 10000, 0);
        copy_pageKabelPart(m_path, part, 10000, 10000, 0);
        copy_pageSymbol(m_path, blackBox, 10000, 10000, 0, 1);
        copy_pageConnection(m_path, connection, 10000, 10000, 0);
        delete_crossRef(crossRef);
        delete_kabelPart(part);
        delete_pageSymbol(blackBox, false);
        delete_connectionGraphic(connection);
    }

    void pasteAt(int x, int y)
    {
        paste_from_source(PasteSource::MacroFile, m_path, kSymbolLibrary);
        ASSERT_EQ(editorState().toolMode, 21);
        place_paste_at_click(x, y, false);
    }

    // Copies placed symbol `row` into a new circuit macro file `name` of the test's folder and
    // removes it from the page, as a cut into a macro does; the file's path, empty when the file
    // could not be made.
    QString cutSymbolToMacro(int row, const QString& name)
    {
        const QString path = m_dir.filePath(name);
        macroFileHeader h;
        h.pageType = 1;
        if (!create_macro_file(path, h))
            return {};
        set_currentCopyTarget(path);
        copy_pageSymbol(path, row, 0, 0, 0, 1);
        delete_pageSymbol(row, false);
        return path;
    }

    QTemporaryDir m_dir;
    QString m_path;
    qint32 m_crossRefSymbol = 0, m_cableSymbol = 0, m_connectionSymbol = 0, m_cableType = 0;
};

} // namespace

TEST_F(PasteKindsTest, EachKindIsPastedIntoItsStoreWithItsDesignation)
{
    const int undoBefore = undoRecordCount();
    pasteAt(1000000, 500000);
    EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.size();

    const std::vector<crossRefSymbol> crossRefs = activeRows<crossRefSymbol>();
    ASSERT_EQ(crossRefs.size(), 1u);
    EXPECT_EQ(crossRefs[0].symbolID, QStringLiteral("X1"));
    EXPECT_EQ(crossRefs[0].typ, 151);
    EXPECT_EQ(crossRefs[0].symbol_bibID, m_crossRefSymbol);
    EXPECT_EQ(QPoint(crossRefs[0].x1, crossRefs[0].y1), QPoint(1040000, 550000));
    EXPECT_FALSE(crossRefs[0].offline);
    EXPECT_EQ(get_instSummary_name(crossRefs[0].inst_Ref_not_used), QStringLiteral("=P1"));
    EXPECT_TRUE(get_pageLogic(crossRefs[0].logicStart).aktiv);

    const std::vector<pageKabelPart> parts = activeRows<pageKabelPart>();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].core, 2);
    EXPECT_FALSE(parts[0].offline);
    EXPECT_EQ(parts[0].symbol_bibID, m_cableSymbol);
    EXPECT_EQ(QPoint(parts[0].x1, parts[0].y1), QPoint(1090000, 530000));
    const daraCable cable = get_daraCable(parts[0].cable_Ref);
    EXPECT_EQ(cable.symbolID, QStringLiteral("W1"));
    EXPECT_EQ(cable.kabel_bibID, m_cableType);
    EXPECT_EQ(cable.length, 125);

    const std::vector<pageSymbol_Memory> symbols = activeRows<pageSymbol_Memory>();
    ASSERT_EQ(symbols.size(), 1u);
    EXPECT_EQ(symbols[0].typ, 10);
    EXPECT_EQ(symbols[0].symbolID, QStringLiteral("B1"));
    EXPECT_EQ(QPoint(symbols[0].x1, symbols[0].y1), QPoint(1190000, 590000));
    EXPECT_EQ(QPoint(symbols[0].groupAntal[0], symbols[0].groupAntal[1]), QPoint(1390000, 790000));
    EXPECT_FALSE(symbols[0].offline);

    const std::vector<pageConnection> connections = activeRows<pageConnection>();
    ASSERT_EQ(connections.size(), 1u);
    EXPECT_EQ(connections[0].typ, 80);
    EXPECT_EQ(connections[0].value1, m_connectionSymbol);
    EXPECT_EQ(QPoint(connections[0].x1, connections[0].y1), QPoint(1190000, 640000));
    EXPECT_EQ(get_pageLogic(connections[0].logicStart).text, QStringLiteral("IN1"));

    // All four in the paste's undo step, each recorded as created by its main record.
    std::vector<qint32> created;
    for (int i = undoBefore; i < undoRecordCount(); ++i) {
        copyRecord_Memory r;
        if (get_undoRecord(i, r) && r.undoTyp == undoTyp_created
            && (r.typ == 10 || r.typ == 80 || r.typ == 144 || r.typ == 151))
            created.push_back(r.typ);
    }
    std::sort(created.begin(), created.end());
    EXPECT_EQ(created, (std::vector<qint32> { 10, 80, 144, 151 }));
}

TEST_F(PasteKindsTest, APasteWhereTheDesignationsAreTakenStoresItOffline)
{
    pasteAt(1000000, 500000);
    pasteAt(2000000, 500000);
    const std::vector<crossRefSymbol> crossRefs = activeRows<crossRefSymbol>();
    ASSERT_EQ(crossRefs.size(), 2u);
    EXPECT_FALSE(crossRefs[0].offline);
    EXPECT_TRUE(crossRefs[1].offline);
    // The cable's core 2 is taken: the second part keeps it, offline.
    const std::vector<pageKabelPart> parts = activeRows<pageKabelPart>();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1].core, 2);
    EXPECT_TRUE(parts[1].offline);
    EXPECT_EQ(parts[1].cable_Ref, parts[0].cable_Ref);
    const std::vector<pageSymbol_Memory> symbols = activeRows<pageSymbol_Memory>();
    // Black boxes go through their dialog, which lets two boxes share a designation.
    ASSERT_EQ(symbols.size(), 2u);
    EXPECT_EQ(symbols[1].typ, 10);
    EXPECT_FALSE(symbols[1].offline);
    EXPECT_EQ(symbols[1].symbolID, symbols[0].symbolID);

    // With the computer setting, a third part goes onto the first free core instead.
    programSettings().computerSetting.valjAutoPartVidPaste = true;
    pasteAt(3000000, 500000);
    const std::vector<pageKabelPart> more = activeRows<pageKabelPart>();
    ASSERT_EQ(more.size(), 3u);
    EXPECT_EQ(more[2].core, 1);
    EXPECT_FALSE(more[2].offline);
}

// A paste that brings an installation and a location the project lacks creates them in its
// step: undo takes them back with the pasted objects, redo brings them again as they were.
TEST_F(PasteKindsTest, UndoOfAPasteTakesBackTheDesignationsItCreatedAndRedoBringsThemAgain)
{
    for (int row = 1; row < familyRowCount<instSummary>(); ++row)
        put_instSummary(row, instSummary {});
    for (int row = 1; row < familyRowCount<locSummary>(); ++row)
        put_locSummary(row, locSummary {});
    pasteAt(1000000, 500000);
    const std::vector<instSummary> installations = activeRows<instSummary>();
    const std::vector<locSummary> locations = activeRows<locSummary>();
    ASSERT_EQ(installations.size(), 1u);
    EXPECT_EQ(installations[0].installation, QStringLiteral("=P1"));
    EXPECT_FALSE(installations[0].guid.isEmpty());
    ASSERT_EQ(locations.size(), 1u);
    EXPECT_EQ(locations[0].location, QStringLiteral("+A"));

    undo_lastStep();
    EXPECT_TRUE(activeRows<crossRefSymbol>().empty());
    EXPECT_TRUE(activeRows<instSummary>().empty());
    EXPECT_TRUE(activeRows<locSummary>().empty());

    redo_nextStep();
    EXPECT_EQ(activeRows<instSummary>(), installations);
    EXPECT_EQ(activeRows<locSummary>(), locations);
    const std::vector<crossRefSymbol> crossRefs = activeRows<crossRefSymbol>();
    ASSERT_EQ(crossRefs.size(), 1u);
    EXPECT_EQ(get_instSummary_name(crossRefs[0].inst_Ref_not_used), QStringLiteral("=P1"));
    EXPECT_EQ(get_locSummary_name(crossRefs[0].loc_Ref_not_used), QStringLiteral("+A"));
}

TEST_F(PasteKindsTest, TheMacroPreviewDrawsTheMacroAndGivesThePageItsEntriesBack)
{
    QImage image(200, 120, QImage::Format_RGB32);
    const QRgb background = qRgb(255, 255, 255);
    const PreviewCanvas canvas { image, background, qRgb(0, 0, 0) };
    const OpenPageState& p = doc().openPage;
    const int objects = p.objektNasta;
    EXPECT_TRUE(preview_draw_macro(canvas, m_path, kSymbolLibrary));
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixel(x, y) != background ? 1 : 0;
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(p.objektInserted, objects);
    EXPECT_EQ(editorState().toolMode, 0);
    // A file that is no macro draws nothing.
    EXPECT_FALSE(preview_draw_macro(canvas, m_dir.filePath(QStringLiteral("none.qlm")), 1));
    EXPECT_EQ(image.pixel(10, 10), background);
}

TEST_F(PasteKindsTest, APastedSymbolKeepsTheCountsThePageCheckComparesWithItsLibrary)
{
    const qint32 bib = addLibrarySymbol(140, standardElements());
    TeditSymbolModel& d = openNew(140, bib, QStringLiteral("K7"));
    ASSERT_TRUE(tryckOK(d));
    const int row = d.EDS_filID;
    const pageSymbol_Memory original = get_pageSymbol_Memory(row);
    ASSERT_EQ(original.connections, 2);
    statusPanels().setText(5, QString());
    const QString path = cutSymbolToMacro(row, QStringLiteral("symbol.qlm"));
    ASSERT_FALSE(path.isEmpty());
    paste_from_source(PasteSource::MacroFile, path, kSymbolLibrary);
    ASSERT_EQ(editorState().toolMode, 21);
    place_paste_at_click(500000, 500000, false);
    const std::vector<pageSymbol_Memory> symbols = activeRows<pageSymbol_Memory>();
    ASSERT_EQ(symbols.size(), 1u);
    EXPECT_EQ(symbols[0].symbolID, QStringLiteral("K7"));
    EXPECT_EQ(symbols[0].connections, original.connections);
    EXPECT_EQ(symbols[0].groups, original.groups);
    EXPECT_EQ(symbols[0].groupAntal, original.groupAntal);
    EXPECT_EQ(symbols[0].editableText, original.editableText);
    EXPECT_EQ(symbols[0].info_DIP_switchar, original.info_DIP_switchar);
    EXPECT_TRUE(statusPanels().text(5).isEmpty());

    // Pasted again, its designation is in use: it is offline, and the status bar says why it
    // carries an arrow.
    paste_from_source(PasteSource::MacroFile, path, kSymbolLibrary);
    place_paste_at_click(900000, 500000, false);
    const std::vector<pageSymbol_Memory> both = activeRows<pageSymbol_Memory>();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_TRUE(both[1].offline);
    EXPECT_EQ(statusPanels().text(5),
        QStringLiteral("1 pasted object has a designation in use: an arrow marks it, and it is offline until "
                       "it gets a free designation."));
    // Undone, the paste is gone, and the note about it with it.
    menu_undo();
    EXPECT_EQ(activeRows<pageSymbol_Memory>().size(), 1u);
    EXPECT_TRUE(statusPanels().text(5).isEmpty()) << statusPanels().text(5).toStdString();
    statusPanels().setText(5, QString());
}

// An IO point symbol cut and pasted back takes up its terminals' rows in the IO list of its
// module again, as a placed one does: each row names the other.
TEST_F(PasteKindsTest, APastedIOPointIsLinkedToItsModulesIOListRows)
{
    const int moduleRow = storeIoModule();
    ASSERT_GT(moduleRow, 0) << messages.errors.value(0);
    TeditSymbolModel& point = openIoPoint(QStringLiteral("X1:2"));
    ASSERT_TRUE(tryckOK(point)) << messages.errors.value(0);
    const int pointRow = point.EDS_filID;
    const auto ioRow = [](int symbolRow, int k) {
        return get_IOlistTyp(get_pageSymbol_Memory(symbolRow).IOStart + k);
    };

    const QString path = cutSymbolToMacro(pointRow, QStringLiteral("point.qlm"));
    ASSERT_FALSE(path.isEmpty());
    ASSERT_EQ(ioRow(moduleRow, 1).refIO_EDS, 0);
    paste_from_source(PasteSource::MacroFile, path, kSymbolLibrary);
    place_paste_at_click(600000, 500000, false);

    int pasted = 0;
    for (int row = 1; row < familyRowCount<pageSymbol_Memory>(); ++row) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(row);
        if (s.aktiv && s.typ == 149)
            pasted = row;
    }
    ASSERT_GT(pasted, 0);
    ASSERT_FALSE(get_pageSymbol_Memory(pasted).offline);
    EXPECT_EQ(ioRow(pasted, 0).refIO_EDS, moduleRow);
    EXPECT_EQ(ioRow(pasted, 0).refIO_EDO, get_pageSymbol_Memory(moduleRow).IOStart + 1);
    EXPECT_EQ(ioRow(moduleRow, 1).refIO_EDS, pasted);
    EXPECT_EQ(ioRow(moduleRow, 0).refIO_EDS, 0);
}

// A picture copied in another project comes with its file: the paste copies it into this
// project's picture folder, keeps the file a picture of that name already has there, and drops
// the picture with a message when the file cannot be had.
TEST_F(PasteKindsTest, APictureFromAnotherProjectBringsItsFile)
{
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    ASSERT_TRUE(QDir(other.path()).mkpath(QStringLiteral("Bitmap")));
    const QString source = other.filePath(QStringLiteral("Bitmap/motor.png"));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(source));
    const QString here = m_dir.filePath(QStringLiteral("here/"));
    const QString target = here + QStringLiteral("Bitmap/motor.png");

    const auto copyFromOtherProject = [&] {
        doc().projectSetting.nuBibliotek = other.path() + QLatin1Char('/');
        pageText t;
        t.aktiv = true;
        t.typ = 11;
        t.page_Ref = kTestPageRow;
        t.x1 = 100000;
        t.y1 = 100000;
        t.textH = 200000;
        t.textRot = 100000;
        t.text[0] = QStringLiteral("motor.png");
        const int row = add_pageText(t);
        copyRecordTables().bufferA.clear();
        set_currentCopyTarget(programSettings().copyBufferAFileName);
        copy_pageText_bitmap(programSettings().copyBufferAFileName, row, 0, 0, 0);
        t.aktiv = false;
        put_pageText(row, t);
        doc().projectSetting.nuBibliotek = here;
    };
    const auto pastedPictures = [] {
        int n = 0;
        for (const pageText& t : activeRows<pageText>())
            n += t.typ == 11 && t.text[0] == QStringLiteral("motor.png");
        return n;
    };

    copyFromOtherProject();
    paste_from_source(PasteSource::BufferA, QString(), kSymbolLibrary);
    place_paste_at_click(500000, 500000, false);
    EXPECT_EQ(pastedPictures(), 1) << messages.errors.value(0);
    // The pasted picture gets a GUID of its own in the form every new record has.
    const QRegularExpression guidForm(QStringLiteral("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$"));
    for (const pageText& t : activeRows<pageText>())
        EXPECT_TRUE(guidForm.match(t.guid).hasMatch()) << t.guid.toStdString();
    EXPECT_TRUE(QFileInfo(target).isFile());
    EXPECT_TRUE(messages.errors.isEmpty());

    // This project's own file of the name stays; the other project's file may be gone.
    ASSERT_TRUE(QFile::remove(source));
    paste_from_source(PasteSource::BufferA, QString(), kSymbolLibrary);
    place_paste_at_click(900000, 500000, false);
    EXPECT_EQ(pastedPictures(), 2);
    EXPECT_TRUE(messages.errors.isEmpty());

    // Neither file: the picture is dropped, with the message naming the missing file.
    ASSERT_TRUE(QFile::remove(target));
    paste_from_source(PasteSource::BufferA, QString(), kSymbolLibrary);
    place_paste_at_click(1300000, 500000, false);
    EXPECT_EQ(pastedPictures(), 2);
    EXPECT_EQ(messages.errors, QList<int> { 958 });
}
