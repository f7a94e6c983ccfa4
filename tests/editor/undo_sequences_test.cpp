// Undo and redo over random edit sequences on the example's main circuit page: each sequence of
// edits goes through the entry points the user's clicks, commands and dialogs reach (placing,
// drawing, moving, turning, duplicating, erasing, pasting, a macro file inserted, wire names and
// wire specifications placed on wires, property dialogs confirmed with OK, a window duplicated
// through copy buffer B and buffer B pasted again, connection graphics placed and changed, cable
// parts placed and changed through their dialog, designation renames through their dialogs,
// other circuit pages opened, which starts the undo list afresh, and a cut pasted on another
// page); the
// example's cabinet layout page has sequences of its own, with layout symbols, rails, ducts,
// engravings, dimensions and revision marks placed through their commands; each single undo must
// give back the store and the project settings record as they were before its step, row for row
// and field for field, each single redo as they were after it, and so undoing every step the
// state before the sequence and redoing every step the state after; an edit made after some
// steps were undone ends their redo and undoes and redoes as any other. An object brought back
// stands in the rows it had, and what names those rows names them by the same numbers.
// Sequences are seeded; a failure names the seed, the edits and the first field that differs.
#include "analysis/circuit_page_analysis.h"
#include "analysis/wire_links.h"
#include "editor/black_box_connection_model.h"
#include "editor/buffer_commands.h"
#include "editor/click_state_machine.h"
#include "editor/edit_cable_model.h"
#include "editor/edit_crossref_model.h"
#include "editor/designation_rename.h"
#include "editor/edit_symbol_model.h"
#include "editor/editor_commands.h"
#include "editor/editor_windows.h"
#include "editor/graphic_object_edit.h"
#include "editor/grips.h"
#include "editor/layout_object_stores.h"
#include "editor/object_at_point.h"
#include "editor/object_dialog_view.h"
#include "editor/object_popups.h"
#include "editor/object_variants.h"
#include "editor/page_pictures.h"
#include "editor/paste_source.h"
#include "editor/placement_entry_points.h"
#include "editor/property_dialog_view.h"
#include "editor/selection.h"
#include "editor/selection_copy.h"
#include "editor/text_properties.h"
#include "editor/tool_setters.h"
#include "editor/undo_steps.h"
#include "editor/wire_edit_spec_model.h"
#include "formats/copy_record_files.h"
#include "layout/annotation_service_impl.h"
#include "layout/dimension_commands.h"
#include "layout/engravings.h"
#include "layout/layout_object_stores_impl.h"
#include "layout/layout_symbols.h"
#include "layout/rails_ducts.h"
#include "layout/revision_marks.h"
#include "formats/library/symbib_slot.h"
#include "formats/project_settings_block.h"
#include "make_example/example_project.h"
#include "model/circuit_analysis_service.h"
#include "model/column_store.h"
#include "model/copy_buffer_a.h"
#include "model/annotation_service.h"
#include "model/editor_state.h"
#include "model/layout_service.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/undo_list.h"
#include "platform/byte_stream.h"
#include "render/drawing_surface.h"
#include "render/output_modes.h"
#include "render/page_frame.h"
#include "render/page_open.h"
#include "render/page_view.h"
#include "render/page_view_services.h"
#include "render/transforms.h"
#include "session/project_session.h"
#include "support/fresh_page_view.h"
#include "support/picking_windows.h"
#include "support/project_session_fixture.h"
#include "support/recorded_messages.h"
#include "support/store_difference.h"
#include "symbol_dialog_fixture.h"

#include <QByteArray>
#include <QImage>
#include <QScopeGuard>
#include <QUuid>
#include <QtGlobal>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace
{

// Whether the running sequence may open another page, whose save (the example saves on page
// change) writes a page's modified stamp and the count of backups: no edit's writes, and undo,
// which changes the page again, does not turn them back. Sequences that stay on their page
// compare both.
bool g_savesOnPageOpen = false;

// Whether column `c` of the row holds nothing the symbol uses: the first IO row of a symbol
// without IO rows, which a store takes from the size of the IO table at that moment, and the
// hand placement of a black box's labels (group values 5 to 29) while they are placed
// automatically, which the box's undo records do not carry; and a page's modified stamp (time
// and initials) where the sequence opens other pages.
bool meaningless(StoreFamily family, const columnTable& t, int row, int c)
{
    if (family == StoreFamily::pageSummary && g_savesOnPageOpen) {
        const std::string field = t.column(c).field;
        return field == "modified" || field == "modified_anvandare_initialer";
    }
    if (family != StoreFamily::pageSymbol_Memory)
        return false;
    const auto value = [&](const char* field, int element = 0) {
        return t.ints(t.columnIndex(field, element))[size_t(row)];
    };
    const ColumnInfo& column = t.column(c);
    const std::string field = column.field;
    if (field == "IOStart")
        return value("ioPunkter2") + value("ioAnslutningar") == 0;
    return field == "groupAntal" && value("typ") == 10 && value("groupAntal", 3) != 1 && column.element >= 5
        && column.element <= 29;
}

// The first field in which the rows of two stores differ; undo ids are never given twice, so
// undo does not take the counters back.
std::string firstDifference(const ProjectColumnStore& want, const ProjectColumnStore& got)
{
    return firstStoreDifference(want, got, meaningless);
}

// The store with each GUID of its rows in use named by the order in which it first appears
// (family by family, row by row, column by column). A new object draws its GUID at random, so
// the same edits made twice give it another one; what counts is which rows share one.
ProjectColumnStore guidsByRole(ProjectColumnStore store)
{
    std::map<QString, QString> names;
    for (const StoreFamily family : allStoreFamilies()) {
        columnTable& t = store.table(family);
        for (int c = 0; c < t.columnCount(); ++c) {
            if (t.column(c).kind != ColumnKind::Text || !t.texts(c).hasStorage())
                continue;
            TextColumn& column = t.texts(c);
            for (int row = 1; row < t.rowCount(); ++row) {
                const QString text = column[size_t(row)];
                if (!t.isActiveRecord(row) || text.size() != 38 || !text.startsWith(QLatin1Char('{'))
                    || QUuid::fromString(text).isNull())
                    continue;
                const QString name = QStringLiteral("guid %1").arg(names.size() + 1);
                column.set(size_t(row), names.try_emplace(text, name).first->second);
            }
        }
    }
    return store;
}

// Whether the two stores hold the same rows in every column, inactive rows included: the
// quick test before the field by field comparison.
bool sameStores(const ProjectColumnStore& a, const ProjectColumnStore& b)
{
    for (const StoreFamily family : allStoreFamilies()) {
        const columnTable& x = a.table(family);
        const columnTable& y = b.table(family);
        if (x.rowCount() != y.rowCount())
            return false;
        for (int c = 0; c < x.columnCount(); ++c)
            if (x.column(c).kind == ColumnKind::Text ? !(x.texts(c) == y.texts(c)) : x.ints(c) != y.ints(c))
                return false;
    }
    return true;
}

// The project settings record as the project file holds it, but for the count of backups where
// the sequence opens other pages: the save that opening a page runs counts one more, and undo
// leaves the count, which names the next backup file, where it is.
QByteArray projectSettingsBytes()
{
    projectSetting_Memory settings = doc().projectSetting;
    if (g_savesOnPageOpen)
        settings.backup_counter = 0;
    ByteWriter out;
    write_project_settings_block(out, settings);
    return out.take();
}

// What undo and redo must give back: the store and the project settings record.
struct ProjectRecords {
    ProjectColumnStore store;
    QByteArray settings;

    static ProjectRecords current() { return { doc().store, projectSettingsBytes() }; }
    // The first difference of the open project from these records; empty when there is none.
    std::string differenceFromOpen() const
    {
        const QByteArray got = projectSettingsBytes();
        if (sameStores(store, doc().store) && got == settings)
            return {};
        // The stores may differ where nothing counts: the counters of row 0, rows not in use.
        if (std::string d = firstDifference(store, doc().store); !d.empty())
            return d;
        if (got == settings)
            return {};
        qsizetype at = 0;
        while (at < got.size() && at < settings.size() && got[at] == settings[at])
            ++at;
        return "the project settings record differs from byte " + std::to_string(at);
    }
};

// The property dialogs as a user who changes something and confirms: a text gets a longer
// text and another height, a graphic element moves 5 mm to the right, a picture shows the
// project's one picture file.
class ConfirmingPropertyDialogs : public PropertyDialogView
{
public:
    int showTextProp(TtextPropModel& d) override
    {
        const QString text = d.textEdit.isEmpty() ? QStringLiteral("Note") : d.textEdit + QStringLiteral("+");
        return d.accept(text, 3.5, 0, 7, d.textTyp == 0 ? 1 : d.textTyp, -1) == 0 ? 1 : 2;
    }
    int showGfxEgenskaper(TgfxEgenskaperModel& d) override
    {
        d.res_x1 += 50000;
        d.res_x2 += 50000;
        return 1;
    }
    int showEditBitmap(TeditBitmapModel& d) override
    {
        return d.accept(d.folder + QStringLiteral("photo.png")) ? 1 : 2;
    }
};

// The object dialogs as HeadlessDialogs answers them, and besides: the cable dialog and the
// designation rename dialog as a user who changes them with `cableEdit` and `rename` and
// confirms. Without those (every edit but the ones that open these dialogs on purpose) they are
// cancelled, as HeadlessDialogs cancels them.
class SequenceDialogs : public HeadlessDialogs
{
public:
    std::function<void(TeditCableModel&)> cableEdit;
    std::function<void(TcableNameChangeModel&)> rename;
    // The wire name dialog of a placed name as a user who renames it with `wireName` and confirms.
    std::function<void(TwireEditSpecModel&)> wireName;
    // The wire type (object and row) a new wire specification is given in the wire dialog; 0:
    // the dialog is cancelled, as HeadlessDialogs cancels it.
    qint32 wireType = 0, wireTypeRow = 0;

    int showEditCable() override
    {
        if (!cableEdit)
            return 2;
        TeditCableModel& d = editCable();
        cableEdit(d);
        return d.tryckOK(0, 0, false, false) ? 1 : 2;
    }
    int showWireEditSpec() override
    {
        TwireEditSpecModel& d = wireEditSpec();
        if (wireName && d.wireNameFilID > 0) {
            wireName(d);
            return d.store_wireNameSpec() ? 1 : 2;
        }
        if (wireType <= 0 || !d.wireSpecNy || !d.takeWireType(wireType, wireTypeRow))
            return 2;
        return d.store_wireNameSpec() ? 1 : 2;
    }
    int showDesignationRename(qint32 cablePartRow, qint32 symbolRow, qint32 crossRefRow) override
    {
        if (!rename)
            return 2;
        TcableNameChangeModel d;
        d.ref_nuSida = doc().pageSetting.ref_nuSida;
        d.ec2_filID = cablePartRow;
        d.eds_filID = symbolRow;
        d.edv_filID = crossRefRow;
        d.load();
        rename(d);
        return d.store_new_designation() ? 1 : 2;
    }
};

// The layout page's dialogs as a user who confirms them: the rail, duct, free engraving and
// layout symbol dialogs with the library objects the example's layout page shows, of the length
// and turn the sequence chose, and the revision dialog with both its texts given. Their OK
// builds the floating object and arms its placing tool, as the program's dialogs do; the next
// click places it. The properties dialogs are cancelled.
class ConfirmingLayoutDialogs : public LayoutService, public RevisionDialogView
{
public:
    qint32 rail = 0, duct = 0, engraving = 0, layoutSymbol = 0, layoutSymbolVariant = 1;
    qint32 length = 0, rotation = 0;

    bool updateLayoutObjectsFromLibrary() override { return false; }
    void insertLayoutObject(LayoutObjectWay, qint32) override
    {
        LayoutSymbolInput& in = layoutPlacementInput();
        in = LayoutSymbolInput();
        in.bibID = layoutSymbol;
        in.bibID_ID = layoutSymbolVariant;
        in.rotation = rotation;
        empty_placing_template();
        if (draw_macroLayout(false, false, 0, 0, in.bibID, in.bibID_ID, 0, in.rotation, 0, 0, 0))
            arm_placing_tool(200);
    }
    bool editLayoutSymbolProperties(int) override { return false; }
    bool layoutSymbolHasManualTexts(int) override { return false; }
    bool resetLayoutSymbolTexts(int) override { return false; }
    void insertSkena() override
    {
        empty_placing_template();
        if (draw_skena(true, 0, 0, rail, 0, rotation, length))
            arm_placing_tool(210);
    }
    void insertKabelkanal() override
    {
        ductPlacementChoice() = RailDuctChoice { duct, rotation, length, 1, 1 };
        empty_placing_template();
        if (draw_kabelkanal(true, 0, 0, duct, 0, rotation, length, 1, 1))
            arm_placing_tool(217);
    }
    bool editSkenaProperties(bool, int) override { return false; }
    bool editKabelkanalProperties(bool, int) override { return false; }
    void insertGravyr() override
    {
        EngravingInput& in = engravingPlacementInput();
        in = EngravingInput();
        in.gravyr_db_bibID = engraving;
        in.lineCount = 1;
        in.lines[0][0] = QStringLiteral("Plate %1").arg(length / 10000);
        empty_placing_template();
        symbolGravyrTyp_v2 ghost;
        ghost.gravyrID = engraving;
        if (draw_gravyr(0, 0, 0, ghost, false, false) == 1)
            arm_placing_tool(253);
    }
    void insertSymbolGravyr() override { }
    bool editGravyrProperties(int) override { return false; }
    int showEditRevision() override
    {
        TeditRevision& d = editRevisionForm();
        d.short_revText = QStringLiteral("Change");
        d.long_revText = QStringLiteral("Change of the cabinet");
        return revision_dialog_accepts(d) ? 1 : 2;
    }

};

// The edits a sequence is drawn from.
enum class Edit {
    PlaceSymbol,
    DrawWire,
    DrawBlackBox,
    DrawGraphic,
    PlaceText,
    PlacePicture,
    MoveObject,
    MoveWindow,
    Rotate,
    Duplicate,
    EraseObject,
    EraseWindow,
    CopyPaste,
    SymbolProperties,
    TextProperties,
    GraphicProperties,
    PictureProperties,
    PlaceWireName,
    PlaceWireSpec,
    InsertMacro,
    // Copy buffer B, connection graphics, cables and designation renames.
    DuplicateWindow,
    PasteBufferB,
    PlaceConnection,
    ChangeConnection,
    PlaceCablePart,
    CableProperties,
    RenameDesignation,
    // The objects of a layout page.
    PlaceLayoutObject,
    PlaceRail,
    PlaceDuct,
    PlaceEngraving,
    PlaceDimension,
    PlaceRevisionMark,
    // Another circuit page opened, and a window cut on one page and pasted on another.
    OpenPage,
    CutToAnotherPage,
    // A wire name, the first of its potential or another, renamed in its dialog; a grip of a
    // graphic element or picture grabbed and the drag ended with Escape.
    RenameWireName,
    EscapeGripDrag,
    kCount
};

// The kinds `first` to `last`, in order.
std::vector<Edit> editKinds(Edit first, Edit last)
{
    std::vector<Edit> kinds;
    for (int k = int(first); k <= int(last); ++k)
        kinds.push_back(Edit(k));
    return kinds;
}

// The kinds the fixed seeds were found with: a seed draws its edits among these, so that adding
// kinds leaves the sequences they name as they were.
const std::vector<Edit> kFirstKinds = editKinds(Edit::PlaceSymbol, Edit::InsertMacro);
// The kinds the added kinds' fixed seeds were found with.
const std::vector<Edit> kAddedKinds = [] {
    std::vector<Edit> kinds = editKinds(Edit::PlaceSymbol, Edit::RenameDesignation);
    std::erase_if(kinds, [](Edit kind) { return kind == Edit::PlaceCablePart || kind == Edit::CableProperties; });
    return kinds;
}();
// The kinds the fixed seeds of edits on another page were found with: the first kinds, another
// page opened and a cut pasted on another page.
const std::vector<Edit> kPageKinds = [] {
    std::vector<Edit> kinds = kFirstKinds;
    kinds.insert(kinds.end(), { Edit::OpenPage, Edit::CutToAnotherPage });
    return kinds;
}();
// The kinds the fixed seeds of the circuit page's sequences were found with, which open the
// example's other circuit pages too.
const std::vector<Edit> kFoundCircuitKinds = [] {
    std::vector<Edit> kinds = editKinds(Edit::PlaceSymbol, Edit::RenameDesignation);
    kinds.insert(kinds.end(), { Edit::OpenPage, Edit::CutToAnotherPage });
    return kinds;
}();
// The kinds of the circuit page's sequences: those and the wire name renames and grip drags.
const std::vector<Edit> kCircuitKinds = [] {
    std::vector<Edit> kinds = kFoundCircuitKinds;
    kinds.insert(kinds.end(), { Edit::RenameWireName, Edit::EscapeGripDrag });
    return kinds;
}();
// The kinds of the layout page's sequences: the edits of any page and the layout objects.
const std::vector<Edit> kLayoutKinds = [] {
    std::vector<Edit> kinds { Edit::DrawGraphic, Edit::PlacePicture, Edit::MoveObject, Edit::MoveWindow,
        Edit::EraseObject, Edit::EraseWindow, Edit::TextProperties, Edit::GraphicProperties,
        Edit::PictureProperties };
    kinds.insert(kinds.end(),
        { Edit::PlaceText, Edit::Duplicate, Edit::CopyPaste, Edit::DuplicateWindow, Edit::PasteBufferB });
    const std::vector<Edit> layout = editKinds(Edit::PlaceLayoutObject, Edit::PlaceRevisionMark);
    kinds.insert(kinds.end(), layout.begin(), layout.end());
    return kinds;
}();

constexpr const char* kEditNames[] = { "place symbol", "draw wire", "draw black box", "draw graphic",
    "place text", "place picture", "move object", "move window", "rotate", "duplicate", "erase object",
    "erase window", "copy and paste", "symbol properties", "text properties", "graphic properties",
    "picture properties", "place wire name", "place wire specification", "insert macro", "duplicate window",
    "paste buffer B", "place connection graphic", "change connection graphic", "place cable part",
    "cable properties", "rename designation", "place layout object", "place rail", "place duct",
    "place engraving", "place dimension", "place revision mark", "open page",
    "cut and paste on another page", "rename wire name", "escape grip drag" };
static_assert(std::size(kEditNames) == size_t(Edit::kCount));

bool isGraphicElement(int typ)
{
    return typ == 1 || typ == 2 || typ == 3 || typ == 5 || typ == 7 || typ == 8 || typ == 18;
}

// A stored object of the open page that the user takes as a whole: a free object or the anchor
// of a group.
bool isAnchor(int i)
{
    const objektRecord& e = doc().openPage.e_gfx[i];
    return e.aktiv && e.filID > 0 && (!e.lock || e.refID == i);
}

bool isTurnable(int typ)
{
    return typ == 10 || (typ >= 140 && typ <= 145) || typ == 148 || typ == 149 || (typ >= 150 && typ <= 157)
        || (typ >= 80 && typ <= 83);
}

// What the program keeps between one edit and the next besides the document: the copy buffers
// and the undo list, the tool state, the dialogs' models (which keep the last values shown) and
// the settings. A sequence starts from these as the opened project left them, so that nothing
// of the sequence before it (a copy buffer a paste would take, a dialog's last entries) reaches
// it.
struct ProgramSnapshot {
    ProjectState document;
    CopyRecordTables copyRecords;
    UndoListOwner undoOwner;
    EditorState editor;
    RenderState render;
    TeditSymbolModel symbolDialog;
    TtextPropModel textDialog;
    TeditBitmapModel pictureDialog;
    TeditCrossRefModel crossRefDialog;
    TeditCableModel cableDialog;
    TblackBoxAnslutningModel blackBoxDialog;
    TwireEditSpecModel wireDialog;
    ProgramSettings settings;

    static ProgramSnapshot take()
    {
        return { static_cast<const ProjectState&>(doc()), copyRecordTables(), undoListOwner(), editorState(),
            renderState(), editSymbol(), textProp(), editBitmap(), editCrossRef(), editCable(),
            blackBoxAnslutning(), wireEditSpec(), programSettings() };
    }
    void restore() const
    {
        static_cast<ProjectState&>(doc()) = document;
        copyRecordTables() = copyRecords;
        undoListOwner() = undoOwner;
        editorState() = editor;
        renderState() = render;
        editSymbol() = symbolDialog;
        textProp() = textDialog;
        editBitmap() = pictureDialog;
        editCrossRef() = crossRefDialog;
        editCable() = cableDialog;
        blackBoxAnslutning() = blackBoxDialog;
        wireEditSpec() = wireDialog;
        programSettings() = settings;
    }
};

class UndoSequencesTest : public ::testing::Test
{
protected:
    // Places a second wire name on the wire of the page's name L12, which takes its number:
    // `first` is L12's row, `second` the new name's.
    void placeSecondNameOnL12(int& first, int& second)
    {
        const qint32 page = doc().pageSetting.ref_nuSida;
        first = 0;
        for (int row = 1; row < familyRowCount<pageWire>(); ++row)
            if (const pageWire w = get_pageWire(row);
                w.aktiv && w.page_Ref == page && w.wireNumber == QStringLiteral("L12"))
                first = row;
        ASSERT_GT(first, 0);
        const QPoint at(get_pageWire(first).x1, get_pageWire(first).y1 + 25000);
        const CircuitAnalysis::WireThrough wire = wire_through_point(at.x(), at.y());
        ASSERT_EQ(circuitAnalysis()->wireNameOnPotential(wire.back, wire.forw), first);
        insert_wirename();
        editorState().toolCursorPoint = at;
        Tavla_Click_Enter(false);
        cancel_tool();
        second = 0;
        for (int row = 1; row < familyRowCount<pageWire>(); ++row)
            if (const pageWire w = get_pageWire(row); w.aktiv && w.x1 == at.x() && w.y1 == at.y())
                second = row;
        ASSERT_GT(second, 0);
        ASSERT_EQ(get_pageWire(second).wireNumber, QStringLiteral("L12"));
    }

    // The page's name L12 duplicated where no wire runs, so that it is kept offline, and moved
    // onto a wire whose potential has no name: none reconnects it, so it stays offline there,
    // linked to no wire. `row` is its row.
    void placeOfflineNameOnAWire(int& row)
    {
        const qint32 page = doc().pageSetting.ref_nuSida;
        const int named = findActiveRow<pageWire>(
            [&](int, const pageWire& w) { return w.page_Ref == page && w.wireNumber == QStringLiteral("L12"); });
        ASSERT_GT(named, 0);
        std::optional<QPoint> free, unnamed;
        for (int y = 300000; y < 2500000; y += 50000)
            for (int x = 400000; x < 3600000; x += 50000) {
                const CircuitAnalysis::WireThrough wire = wire_through_point(x, y);
                if (wire.orientation == 0 && !free && find_object_at_point(x, y, 160) == 0)
                    free = QPoint(x, y);
                if (wire.orientation != 0 && !unnamed && find_object_at_point(x, y, 160) == 0
                    && circuitAnalysis()->wireNameOnPotential(wire.back, wire.forw) == 0)
                    unnamed = QPoint(x, y);
            }
        ASSERT_TRUE(free && unnamed);
        editorState().grabbedObject = wireNameEntry(named);
        popup_object_command(ObjectCommand::Duplicate, SelectionScope::Graphic);
        click(*free);
        row = findActiveRow<pageWire>([&](int, const pageWire& w) { return w.x1 == free->x() && w.y1 == free->y(); });
        ASSERT_GT(row, 0);
        ASSERT_TRUE(get_pageWire(row).offline);
        editorState().grabbedObject = wireNameEntry(row);
        popup_object_command(ObjectCommand::Move, SelectionScope::Graphic);
        click(*unnamed);
        ASSERT_EQ(get_pageWire(row).x1, unnamed->x());
        ASSERT_TRUE(get_pageWire(row).offline);
        ASSERT_EQ(get_pageWire(row).logic_back, 0);
    }

    void SetUp() override
    {
        g_savesOnPageOpen = false;
        ASSERT_TRUE(write_example_project(m_fixture.root()));
        close_document();
        symbib_reset_state();
        m_analysisBefore = installCircuitAnalysis(&circuitAnalysisService());
        m_objectDialogsBefore = installObjectDialogView(&m_objectDialogs);
        m_propertyDialogsBefore = installPropertyDialogView(&m_propertyDialogs);
        ASSERT_TRUE(open_projekt(programSettings().programFolder + kExampleFolder, kExampleName, false));
        programSettings().computerSetting.askBeforeDelete = false;
        programSettings().computerSetting.editContinueNewSymbol = false;
        prepare_fresh_page_view();
        int mainPage = 0;
        for (int row = 1; row < doc().store.table(StoreFamily::pageSummary).rowCount(); ++row) {
            const pageSummary page = get_pageSummary(row);
            if (page.aktiv && page.typ == 1 && page.sidnummer == 2)
                mainPage = row;
            if (page.aktiv && page.typ == 1)
                m_pages.push_back(row);
        }
        ASSERT_GT(mainPage, 0);
        ASSERT_GE(m_pages.size(), 2u);
        oppnaSida(1, 0, 1, 0, 0, mainPage, 1);
        ASSERT_EQ(doc().pageSetting.ref_nuSida, mainPage);
        QImage photo(8, 8, QImage::Format_RGB32);
        photo.fill(Qt::green);
        ASSERT_TRUE(photo.save(editBitmap().folder + QStringLiteral("photo.png")));
        // The library symbols the page shows are the ones placed again.
        const OpenPageState& p = doc().openPage;
        for (int i = 1; i < p.objektNasta; ++i)
            if (isAnchor(i) && p.e_gfx[i].typ >= 140 && p.e_gfx[i].typ <= 142) {
                const qint32 bib = get_pageSymbol_Memory(p.e_gfx[i].filID).symbol_bibID;
                if (std::find(m_symbols.begin(), m_symbols.end(), bib) == m_symbols.end())
                    m_symbols.push_back(bib);
            }
        ASSERT_FALSE(m_symbols.empty());
        // The wire dialog gives a new wire specification the wire type of the example's own.
        for (int row = 1; row < familyRowCount<pageWireSpec>(); ++row)
            if (const pageWireSpec w = get_pageWireSpec(row); w.aktiv && w.wire_bibID > 0) {
                m_objectDialogs.wireType = w.wire_bibID;
                m_objectDialogs.wireTypeRow = w.wire_bibID_ID;
            }
        // A macro file of the page's top left part, which the macro insert pastes.
        m_macro = m_fixture.root() + QStringLiteral("/circuit.qlm");
        ASSERT_TRUE(create_macro_file(m_macro, macroFileHeader {}));
        clear_selection();
        RenderState& r = renderState();
        const QPoint a = world_to_device_point(300000, 300000);
        const QPoint b = world_to_device_point(1500000, 1200000);
        r.hitTestX1 = a.x();
        r.hitTestY1 = a.y();
        r.hitTestX2 = b.x();
        r.hitTestY2 = b.y();
        select_window_inside(false);
        ASSERT_TRUE(copy_selection(true, true, CopyDestination::File, m_macro));
        clear_selection();
        // Empty copy buffers, whatever an earlier test copied: a paste takes only what the
        // sequence itself copied.
        copyRecordTables() = CopyRecordTables();
        editorState() = {};
        reset_undoList();
        m_start = ProgramSnapshot::take();
    }

    void TearDown() override
    {
        if (m_layoutServices) {
            installRevisionDialogView(m_layoutServices->revision);
            installLayoutService(m_layoutServices->layout);
            installAnnotationService(m_layoutServices->annotations);
            installLayoutObjectStores(m_layoutServices->stores);
            m_layoutServices.reset();
        }
        editorState() = {};
        installPropertyDialogView(m_propertyDialogsBefore);
        installObjectDialogView(m_objectDialogsBefore);
        close_document();
        installCircuitAnalysis(m_analysisBefore);
        // The copy buffers, the dialogs' models and the settings as the next test expects them.
        copyRecordTables() = CopyRecordTables();
        editSymbol() = TeditSymbolModel();
        textProp() = TtextPropModel();
        programSettings() = m_settingsBefore;
    }

    // Opens the example's cabinet layout page in place of the circuit page, with the layout
    // layer's services as the program installs them and the layout dialogs confirmed with the
    // library objects the page shows: the sequences start from there.
    void openLayoutPage()
    {
        m_layoutServices = LayoutServices { installLayoutObjectStores(&layoutObjectStoresImpl()),
            annotationService(), installLayoutService(&m_layoutDialogs),
            installRevisionDialogView(&m_layoutDialogs) };
        install_annotation_service();
        int layoutPage = 0;
        for (int row = 1; row < familyRowCount<pageSummary>(); ++row) {
            const pageSummary page = get_pageSummary(row);
            if (page.aktiv && page.typ == 2)
                layoutPage = row;
        }
        ASSERT_GT(layoutPage, 0);
        oppnaSida(1, 0, 1, 0, 0, layoutPage, 1);
        ASSERT_EQ(doc().pageSetting.ref_nuSida, layoutPage);
        ConfirmingLayoutDialogs& d = m_layoutDialogs;
        for (int row = 1; row < familyRowCount<pageSkena>(); ++row)
            if (const pageSkena r = get_pageSkena(row); r.aktiv && r.page_Ref == layoutPage)
                d.rail = r.value1;
        for (int row = 1; row < familyRowCount<pageKanal>(); ++row)
            if (const pageKanal r = get_pageKanal(row); r.aktiv && r.page_Ref == layoutPage)
                d.duct = r.value1;
        for (int row = 1; row < familyRowCount<pageMacroLayoutTyp>(); ++row)
            if (const pageMacroLayoutTyp r = get_pageMacroLayoutTyp(row);
                r.aktiv && r.page_Ref == layoutPage && r.bibID > 0) {
                d.layoutSymbol = r.bibID;
                d.layoutSymbolVariant = r.bibID_ID;
            }
        for (int row = 1; row < familyRowCount<pageSymbol_Memory>(); ++row)
            if (const pageSymbol_Memory r = get_pageSymbol_Memory(row); r.aktiv && r.gravyrID[0] > 0)
                d.engraving = get_symbolGravyrTyp_v2(r.gravyrID[0]).gravyrID;
        ASSERT_TRUE(d.rail > 0 && d.duct > 0 && d.layoutSymbol > 0 && d.engraving > 0);
        clear_selection();
        copyRecordTables() = CopyRecordTables();
        editorState() = {};
        reset_undoList();
        m_start = ProgramSnapshot::take();
    }

    // Runs sequence `seed` from the opened page: `length` edits drawn among `kinds`, then undo
    // of every step and redo of every step, each compared with the store it must give. Empty
    // when it passed, else what failed.
    std::string runSequence(unsigned seed, int length, const std::vector<Edit>& kinds = kCircuitKinds)
    {
        m_kinds = kinds;
        g_savesOnPageOpen = std::any_of(kinds.begin(), kinds.end(),
            [](Edit kind) { return kind == Edit::OpenPage || kind == Edit::CutToAnotherPage; });
        m_start.restore();
        oppnaSidaIgen(true);
        m_random.seed(seed);
        m_log.clear();
        ProjectRecords before = ProjectRecords::current();
        // The records after each step, by the step's number (0: before the first): each single
        // undo must give back the records of the step it leaves current, each single redo those
        // of the step it makes current.
        std::map<qint32, ProjectRecords> states { { currentStep(), before } };
        m_openProblem.clear();
        for (int k = 0; k < length; ++k) {
            m_opened.reset();
            runEdit(m_kinds[size_t(pick(int(m_kinds.size())))]);
            // Another page opened: undo goes back no further than to the page as it opened.
            if (m_opened) {
                before = m_opened->second;
                states = { *m_opened };
            }
            states[currentStep()] = ProjectRecords::current();
        }
        const ProjectRecords after = ProjectRecords::current();
        m_edited = after.store;
        const auto failure = [&](const std::string& stage, const std::string& difference) {
            std::string out = "seed " + std::to_string(seed) + ": " + stage + ": " + difference + "\nedits:";
            for (const std::string& line : m_log)
                out += "\n  " + line;
            return out;
        };
        if (!m_openProblem.empty())
            return failure("open page", m_openProblem);
        std::string stage;
        std::string difference;
        // After each single undo or redo: the records of the step now current.
        const auto sameAsStep = [&](const char* command) {
            const qint32 step = currentStep();
            const auto known = states.find(step);
            if (known == states.end())
                return true;
            difference = known->second.differenceFromOpen();
            stage = std::string(command) + " to step " + std::to_string(step);
            return difference.empty();
        };
        const auto canUndo = [](const copyRecord_Memory& h) { return h.y1 >= 1; };
        const auto canRedo = [](const copyRecord_Memory& h) { return h.x2 >= 1; };
        const int undone = walk(&menu_undo, canUndo, [&] { return sameAsStep("undo"); });
        if (!difference.empty())
            return failure(stage, difference);
        if (const std::string d = before.differenceFromOpen(); !d.empty())
            return failure("after undoing every step", d);
        const int redone = walk(&menu_redo, canRedo, [&] { return sameAsStep("redo"); });
        if (!difference.empty())
            return failure(stage, difference);
        if (redone != undone)
            return failure("redo", std::to_string(redone) + " steps redone of " + std::to_string(undone));
        if (const std::string d = after.differenceFromOpen(); !d.empty())
            return failure("after redoing every step", d);
        walk(&menu_undo, canUndo);
        if (const std::string d = before.differenceFromOpen(); !d.empty())
            return failure("after undoing every redone step", d);
        // Redo of some of the steps and a new edit there: the steps still undone are gone, and
        // the new step undoes to the records it started from and redoes to its own.
        if (undone == 0)
            return {};
        walk(
            &menu_redo, canRedo, [&] { return sameAsStep("redo"); }, pick(undone + 1));
        if (!difference.empty())
            return failure(stage, difference);
        const qint32 from = currentStep();
        const ProjectRecords there = ProjectRecords::current();
        m_opened.reset();
        runEdit(m_kinds[size_t(pick(int(m_kinds.size())))]);
        if (!m_openProblem.empty())
            return failure("open page", m_openProblem);
        // Another page opened: the steps undone are gone with the list of the page left.
        if (m_opened || currentStep() == from)
            return {};
        const ProjectRecords edited = ProjectRecords::current();
        copyRecord_Memory header;
        if (get_undoRecord(0, header) && canRedo(header))
            return failure("a new edit after undo", "the undone steps can still be redone");
        walk(&menu_undo, canUndo, {}, 1);
        if (const std::string d = there.differenceFromOpen(); !d.empty())
            return failure("undo of a new edit after undo", d);
        walk(&menu_redo, canRedo, {}, 1);
        if (const std::string d = edited.differenceFromOpen(); !d.empty())
            return failure("redo of a new edit after undo", d);
        return {};
    }

    // Every sequence of seeds `from` to `to` of `steps` edits among `kinds` runs, and each one
    // that fails is reported with its edits and the first difference, so that one run lists all
    // the failing seeds.
    void runRange(unsigned from, unsigned to, int steps, const std::vector<Edit>& kinds)
    {
        ASSERT_TRUE(from <= to && steps >= 1)
            << "QUELT_UNDO_SEEDS must be FROM-TO (or one seed) and QUELT_UNDO_STEPS a count from 1 to 100";
        std::vector<unsigned> failed;
        const ::testing::TestResult& result
            = *::testing::UnitTest::GetInstance()->current_test_info()->result();
        for (unsigned seed = from; seed <= to; ++seed) {
            // The undo write check reports a step that changed a row it did not record as a
            // failure of its own; the sequence that made it is named with its edits.
            const int reported = result.total_part_count();
            std::string failure = runSequence(seed, steps, kinds);
            if (failure.empty() && result.total_part_count() > reported) {
                failure = "seed " + std::to_string(seed) + ": the undo write check failed (above)\nedits:";
                for (const std::string& line : edits())
                    failure += "\n  " + line;
            }
            if (!failure.empty()) {
                failed.push_back(seed);
                ADD_FAILURE() << failure;
            }
        }
        std::string seeds;
        for (const unsigned seed : failed)
            seeds += " " + std::to_string(seed);
        EXPECT_TRUE(failed.empty()) << failed.size() << " of " << to - from + 1 << " sequences of " << steps
                                    << " steps failed:" << seeds;
    }

    // The rename dialog opened from the popup of entry `entry` of the open page and confirmed
    // with `suffix` added to the name.
    void renameFromPopup(int entry, const QString& suffix)
    {
        m_objectDialogs.rename = [suffix](TcableNameChangeModel& d) { d.kabelID += suffix; };
        editorState().grabbedObject = entry;
        if (doc().openPage.e_gfx[entry].typ == 144)
            Click_byta_kabelNamn();
        else
            pop3_10Click();
        m_objectDialogs.rename = nullptr;
    }

    // The wire name dialog opened from the popup of entry `entry` of the open page and confirmed
    // with `number` typed as the name's number.
    void renameWireNameFromPopup(int entry, const QString& number)
    {
        m_objectDialogs.wireName = [number](TwireEditSpecModel& d) {
            d.wireNameEdit = number;
            d.wireNumberTyped();
        };
        editorState().grabbedObject = entry;
        popup_Egenskaper();
        m_objectDialogs.wireName = nullptr;
    }

    // The entry of the open page that shows wire name row `row`; 0 when none does.
    static int wireNameEntry(int row)
    {
        const OpenPageState& p = doc().openPage;
        for (int i = 1; i < p.objektNasta; ++i)
            if (isAnchor(i) && (p.e_gfx[i].typ == 160 || p.e_gfx[i].typ == 161) && p.e_gfx[i].filID == row)
                return i;
        return 0;
    }

    // The step the undo list's header names current.
    static qint32 stepNow() { return currentStep(); }
    // The program as the opened project left it, the example's main circuit page open.
    void restart()
    {
        m_start.restore();
        oppnaSidaIgen(true);
    }

    // The edits of the last sequence run and the store they left.
    const std::vector<std::string>& edits() const { return m_log; }
    const ProjectColumnStore& edited() const { return m_edited; }

private:
    // Runs the command while the header says it can, `afterRun` (called after each run) goes on
    // and fewer than `most` runs were made: the number of runs.
    template <class Can>
    int walk(void (*command)(), Can can, const std::function<bool()>& afterRun = {}, int most = 1000)
    {
        int runs = 0;
        for (copyRecord_Memory header; get_undoRecord(0, header) && can(header) && runs < most;) {
            set_undo_captions();
            command();
            ++runs;
            if (afterRun && !afterRun())
                break;
        }
        return runs;
    }

    // The step the undo list's header names current.
    static qint32 currentStep()
    {
        copyRecord_Memory header;
        get_undoRecord(0, header);
        return header.y1;
    }

    int pick(int n) { return n <= 1 ? 0 : int(m_random() % unsigned(n)); }

    // A point on the 5 mm grid on one of the open page's connection lines; none when the page
    // has none.
    std::optional<QPoint> wirePoint()
    {
        std::vector<pageConnection> lines;
        for (int row = 1; row < familyRowCount<pageConnection>(); ++row) {
            const pageConnection c = get_pageConnection(row);
            if (c.aktiv && c.page_Ref == doc().pageSetting.ref_nuSida && (c.typ == 53 || c.typ == 54))
                lines.push_back(c);
        }
        if (lines.empty())
            return std::nullopt;
        const pageConnection& c = lines[size_t(pick(int(lines.size())))];
        const int dx = c.value1 - c.x1;
        const int dy = c.value2 - c.y1;
        const int k = pick(std::max(std::abs(dx), std::abs(dy)) / 50000 + 1);
        return QPoint(c.x1
                + (dx > 0          ? 1
                          : dx < 0 ? -1
                                   : 0)
                    * 50000 * k,
            c.y1
                + (dy > 0          ? 1
                          : dy < 0 ? -1
                                   : 0)
                    * 50000 * k);
    }

    // Opens one of the circuit pages (with `other` one that is not open) as the page tree does:
    // the undo list the steps of the page before went to offers nothing on another page.
    int openPage(bool other)
    {
        const int open = doc().pageSetting.ref_nuSida;
        std::vector<int> rows;
        for (const int row : m_pages)
            if (!other || row != open)
                rows.push_back(row);
        const int row = rows[size_t(pick(int(rows.size())))];
        oppnaSida(1, 0, 1, 0, 0, row, 1);
        if (doc().pageSetting.ref_nuSida != row)
            m_openProblem = "page row " + std::to_string(row) + " did not open";
        if (row == open)
            return row;
        copyRecord_Memory header;
        if (get_undoRecord(0, header) && (header.y1 >= 1 || header.x2 >= 1))
            m_openProblem
                = "page row " + std::to_string(row) + " offers the steps of row " + std::to_string(open);
        m_opened.emplace(currentStep(), ProjectRecords::current());
        return row;
    }

    // A point of the page's drawing area on a 5 mm grid.
    QPoint point() { return { 300000 + 50000 * pick(70), 300000 + 50000 * pick(44) }; }
    static std::string text(QPoint p)
    {
        return "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
    }

    void click(QPoint world)
    {
        editorState().toolCursorPoint = world;
        Tavla_Click_Enter(false);
    }

    // Selects what lies wholly inside a window around a random point.
    QPoint selectWindow()
    {
        clear_selection();
        const QPoint a = point();
        const QPoint b = a + QPoint(200000 + 50000 * pick(20), 200000 + 50000 * pick(12));
        const QPoint pa = world_to_device_point(a.x(), a.y());
        const QPoint pb = world_to_device_point(b.x(), b.y());
        RenderState& r = renderState();
        r.hitTestX1 = pa.x();
        r.hitTestY1 = pa.y();
        r.hitTestX2 = pb.x();
        r.hitTestY2 = pb.y();
        select_window_inside(false);
        return a;
    }

    // A random active entry that `wanted` accepts among `count` entries; -1 when none.
    template <class Wanted> int pickEntry(int count, Wanted wanted)
    {
        std::vector<int> found;
        for (int i = 1; i < count; ++i)
            if (wanted(i))
                found.push_back(i);
        return found.empty() ? -1 : found[size_t(pick(int(found.size())))];
    }
    int pickObject(bool (*kind)(int))
    {
        const OpenPageState& p = doc().openPage;
        return pickEntry(p.objektNasta, [&](int i) { return isAnchor(i) && kind(p.e_gfx[i].typ); });
    }
    int pickText()
    {
        const OpenPageState& p = doc().openPage;
        return pickEntry(p.textNasta, [&](int i) {
            const textRecord& t = p.e_txt[i];
            return t.Aktiv && !t.Lock && t.RefID == 0 && t.FilID > 0;
        });
    }
    int pickPicture()
    {
        const OpenPageState& p = doc().openPage;
        return pickEntry(p.bmpNasta, [&](int i) { return p.e_bmp[i].aktiv && p.e_bmp[i].typ == 11; });
    }
    // A graphic object, free text or picture with the scope its popup commands take.
    std::pair<SelectionScope, int> pickAnything()
    {
        switch (pick(3)) {
        case 0:
            return { SelectionScope::Text, pickText() };
        case 1:
            return { SelectionScope::Picture, pickPicture() };
        default:
            return { SelectionScope::Graphic, pickObject([](int) { return true; }) };
        }
    }

    void runEdit(Edit edit)
    {
        std::string line = kEditNames[int(edit)];
        EditorState& s = editorState();
        switch (edit) {
        case Edit::PlaceSymbol: {
            const qint32 bib = m_symbols[size_t(pick(int(m_symbols.size())))];
            const QPoint at = point();
            start_libObject_placement(bib, 0);
            click(at);
            line += " " + std::to_string(bib) + " at " + text(at);
            break;
        }
        case Edit::DrawWire:
        case Edit::DrawBlackBox:
        case Edit::DrawGraphic:
        case Edit::PlacePicture: {
            const int mode = edit == Edit::DrawWire ? 53 + pick(2)
                : edit == Edit::DrawBlackBox        ? 10
                : edit == Edit::PlacePicture        ? 11
                                                    : (pick(2) == 0 ? 1 : 2);
            const QPoint a = point();
            QPoint b = a + QPoint(50000 * (1 + pick(12)), 50000 * (1 + pick(8)));
            menu_newGraphics(mode);
            click(a);
            click(b);
            line += " " + std::to_string(mode) + " " + text(a) + "-" + text(b);
            break;
        }
        case Edit::PlaceText: {
            const QPoint at = point();
            new_text_from_dialog();
            if (s.toolMode == 6)
                click(at);
            line += " at " + text(at);
            break;
        }
        case Edit::MoveObject:
        case Edit::Duplicate:
        case Edit::EraseObject: {
            const auto [scope, entry] = pickAnything();
            if (entry < 0)
                return m_log.push_back(line + ": nothing");
            s.grabbedObject = entry;
            const ObjectCommand command = edit == Edit::MoveObject ? ObjectCommand::Move
                : edit == Edit::Duplicate                          ? ObjectCommand::Duplicate
                                                                   : ObjectCommand::Erase;
            popup_object_command(command, scope);
            const QPoint at = point();
            if (s.toolMode == 21 || s.toolMode == 23)
                click(at);
            line += " scope " + std::to_string(int(scope)) + " entry " + std::to_string(entry) + " to "
                + text(at);
            break;
        }
        case Edit::MoveWindow:
        case Edit::EraseWindow:
        case Edit::CopyPaste: {
            const QPoint from = selectWindow();
            const QPoint at = point();
            if (edit == Edit::MoveWindow)
                Click_move();
            else if (edit == Edit::EraseWindow)
                Click_erase();
            else {
                Click_Copy(false);
                Click_paste_meny(false);
            }
            if (s.toolMode == 21 || s.toolMode == 23)
                click(at);
            line += " window at " + text(from) + " to " + text(at);
            break;
        }
        case Edit::Rotate: {
            const int entry = pickObject(isTurnable);
            if (entry < 0)
                return m_log.push_back(line + ": nothing");
            // One of the turn items the popup enables.
            const VariantMenuState menu = variant_menu_state(entry);
            std::vector<int> enabled;
            for (int v = 1; v <= 8; ++v)
                if (menu.enabled[size_t(v - 1)])
                    enabled.push_back(v);
            if (enabled.empty())
                return m_log.push_back(line + ": no turn for entry " + std::to_string(entry));
            const int variant = enabled[size_t(pick(int(enabled.size())))];
            s.grabbedObject = entry;
            set_object_variant(variant);
            line += " entry " + std::to_string(entry) + " to variant " + std::to_string(variant);
            break;
        }
        case Edit::SymbolProperties: {
            const int entry = pickObject(isTurnable);
            if (entry < 0)
                return m_log.push_back(line + ": nothing");
            const int change = pick(3);
            m_objectDialogs.edit = [change](TeditSymbolModel& d) {
                if (change == 0)
                    d.visaSymbolID = !d.visaSymbolID;
                else if (change == 1)
                    d.visaKorsreferens = !d.visaKorsreferens;
                else
                    d.symbolID += QStringLiteral("9");
            };
            s.grabbedObject = entry;
            popup_Egenskaper();
            m_objectDialogs.edit = nullptr;
            line += " entry " + std::to_string(entry) + " change " + std::to_string(change);
            break;
        }
        case Edit::TextProperties:
        case Edit::GraphicProperties:
        case Edit::PictureProperties: {
            const int entry = edit == Edit::TextProperties ? pickText()
                : edit == Edit::PictureProperties          ? pickPicture()
                                                           : pickObject(isGraphicElement);
            if (entry < 0)
                return m_log.push_back(line + ": nothing");
            s.grabbedObject = entry;
            if (edit == Edit::TextProperties)
                Click_text_properties();
            else if (edit == Edit::PictureProperties)
                click_BMP_properties();
            else
                gfxEgenskaperClick();
            line += " entry " + std::to_string(entry);
            break;
        }
        case Edit::PlaceWireName:
        case Edit::PlaceWireSpec: {
            const std::optional<QPoint> at = wirePoint();
            if (!at)
                return m_log.push_back(line + ": no wire");
            if (edit == Edit::PlaceWireName)
                insert_wirename();
            else
                insert_wireSpec();
            click(*at);
            line += " at " + text(*at);
            break;
        }
        case Edit::InsertMacro: {
            const QPoint at = point();
            paste_from_source(PasteSource::MacroFile, m_macro, 0);
            if (s.toolMode == 21)
                click(at);
            line += " at " + text(at);
            break;
        }
        case Edit::DuplicateWindow:
        case Edit::PasteBufferB:
        case Edit::PlaceConnection:
        case Edit::ChangeConnection:
        case Edit::PlaceCablePart:
        case Edit::CableProperties:
        case Edit::RenameDesignation:
            if (!runBufferCableOrRenameEdit(edit, line))
                return m_log.push_back(line);
            break;
        case Edit::PlaceLayoutObject:
        case Edit::PlaceRail:
        case Edit::PlaceDuct:
        case Edit::PlaceEngraving:
        case Edit::PlaceDimension:
        case Edit::PlaceRevisionMark:
            runLayoutEdit(edit, line);
            break;
        case Edit::OpenPage:
            line += " row " + std::to_string(openPage(false));
            break;
        case Edit::CutToAnotherPage: {
            const QPoint from = selectWindow();
            const QPoint at = point();
            Click_Cut();
            const int row = openPage(true);
            Click_paste_meny(false);
            if (s.toolMode == 21 || s.toolMode == 23)
                click(at);
            line += " window at " + text(from) + " to row " + std::to_string(row) + " at " + text(at);
            break;
        }
        case Edit::RenameWireName: {
            // Renamed in its dialog, opened from its popup: its number with a digit more, or a
            // number that may be taken. The dialog renames every name of the number with it.
            const int entry = pickObject([](int typ) { return typ == 160 || typ == 161; });
            if (entry < 0)
                return m_log.push_back(line + ": nothing");
            const int change = pick(2);
            const QString number = get_pageWire(doc().openPage.e_gfx[entry].filID).wireNumber;
            renameWireNameFromPopup(entry, change == 0 ? number + QStringLiteral("7") : QStringLiteral("L1"));
            line += " entry " + std::to_string(entry) + " change " + std::to_string(change);
            break;
        }
        case Edit::EscapeGripDrag: {
            // A graphic element or picture selected, one of its grips grabbed with the select
            // tool and the drag ended with Escape.
            const bool picture = pick(2) == 0;
            const int entry = picture ? pickPicture() : pickObject(isGraphicElement);
            if (entry < 0)
                return m_log.push_back(line + ": nothing");
            clear_selection();
            OpenPageState& p = doc().openPage;
            const std::vector<QPoint> grips
                = picture ? collected_bitmap_grips(entry) : collected_object_grips(entry);
            if (grips.empty())
                return m_log.push_back(line + ": no grip");
            (picture ? p.e_bmp[entry].selekt : p.e_gfx[entry].selekt) = true;
            const QPoint grip = grips[size_t(pick(int(grips.size())))];
            const QPoint at = world_to_device_point(grip.x(), grip.y());
            const int grabbed = grab_selection_grip(at.x(), at.y());
            s.dragPoint = point();
            cancel_tool();
            clear_selection();
            line += std::string(picture ? " picture " : " entry ") + std::to_string(entry) + " grip " + text(grip)
                + " grabbed " + std::to_string(grabbed);
            break;
        }
        case Edit::kCount:
            break;
        }
        // Whatever tool is still armed (a refused drop, a dialog that did not store) is ended
        // as the user's Escape ends it.
        if (s.toolMode != 0)
            cancel_tool();
        copyRecord_Memory header;
        get_undoRecord(0, header);
        m_log.push_back(line + " -> step " + std::to_string(header.y1));
    }

    // Copy buffer B, connection graphics, cables and designation renames, each through the
    // command the user gives and the dialog it opens. False, with what was missing said in
    // `line`, when there was nothing to do it on.
    bool runBufferCableOrRenameEdit(Edit edit, std::string& line)
    {
        EditorState& s = editorState();
        EditorWindows* windowsBefore = installEditorWindows(&m_windows);
        struct Restore {
            EditorWindows* windows;
            SequenceDialogs& dialogs;
            ~Restore()
            {
                installEditorWindows(windows);
                dialogs.cableEdit = nullptr;
                dialogs.rename = nullptr;
            }
        } restore { windowsBefore, m_objectDialogs };
        switch (edit) {
        case Edit::DuplicateWindow: {
            const QPoint from = selectWindow();
            const QPoint at = point();
            Click_duplicate();
            if (s.toolMode == 21)
                click(at);
            line += " window at " + text(from) + " to " + text(at);
            return true;
        }
        case Edit::PasteBufferB: {
            const QPoint at = point();
            paste_from_source(PasteSource::BufferB, {}, 0);
            if (s.toolMode == 21)
                click(at);
            line += " at " + text(at);
            return true;
        }
        case Edit::PlaceConnection: {
            const std::optional<QPoint> onWire = wirePoint();
            const QPoint at = onWire && pick(3) != 0 ? *onWire : point();
            m_windows.kind = 32 + pick(21);
            connection_graphic_dialog();
            if (s.toolMode == m_windows.kind)
                click(at);
            line += " " + std::to_string(m_windows.kind) + " at " + text(at);
            return true;
        }
        case Edit::ChangeConnection: {
            const int entry = pickObject([](int typ) { return typ >= 32 && typ <= 52; });
            if (entry < 0) {
                line += ": nothing";
                return false;
            }
            m_windows.kind = 32 + pick(21);
            change_connectionGraphic_kind(entry);
            line += " entry " + std::to_string(entry) + " to " + std::to_string(m_windows.kind);
            return true;
        }
        case Edit::PlaceCablePart:
        case Edit::CableProperties: {
            // A new cable of the dialog's own name, the example's cable W1 or another cable W7
            // (each at its next free core), or (an existing part) another length.
            const int change = pick(edit == Edit::PlaceCablePart ? 3 : 4);
            m_objectDialogs.cableEdit = [change](TeditCableModel& d) {
                if (change == 1 || change == 2) {
                    d.kabelID = change == 1 ? QStringLiteral("W1") : QStringLiteral("W7");
                    d.kabelNamnAndrat(true);
                } else if (change == 3)
                    d.cabLength += 1.5;
            };
            if (edit == Edit::PlaceCablePart) {
                const std::optional<QPoint> at = wirePoint();
                if (!at) {
                    line += ": no wire";
                    return false;
                }
                insert_cable();
                click(*at);
                line += " at " + text(*at) + " change " + std::to_string(change);
                return true;
            }
            const int entry = pickObject([](int typ) { return typ == 144; });
            if (entry < 0) {
                line += ": nothing";
                return false;
            }
            s.grabbedObject = entry;
            popup_Egenskaper();
            line += " entry " + std::to_string(entry) + " change " + std::to_string(change);
            return true;
        }
        case Edit::RenameDesignation: {
            // A symbol, cross reference or cable part renamed in the rename dialog: its name
            // with a digit more, or the name of the example's first motor cable, relay or
            // cross reference, which may be taken.
            const int entry = pickObject(isTurnable);
            if (entry < 0) {
                line += ": nothing";
                return false;
            }
            const int change = pick(2);
            m_objectDialogs.rename = [change](TcableNameChangeModel& d) {
                if (change == 0)
                    d.kabelID += QStringLiteral("7");
                else
                    d.kabelID = d.mode() == RenameMode::Cable ? QStringLiteral("W1")
                        : d.mode() == RenameMode::CrossRef    ? QStringLiteral("L1")
                                                              : QStringLiteral("K1");
            };
            s.grabbedObject = entry;
            if (doc().openPage.e_gfx[entry].typ == 144)
                Click_byta_kabelNamn();
            else
                pop3_10Click();
            line += " entry " + std::to_string(entry) + " change " + std::to_string(change);
            return true;
        }
        default:
            return false;
        }
    }

    // The objects of a layout page, each through its insert command, the dialog it opens and
    // the placing click (two clicks for a dimension's two ends).
    void runLayoutEdit(Edit edit, std::string& line)
    {
        EditorState& s = editorState();
        EditorWindows* windowsBefore = installEditorWindows(&m_windows);
        const QPoint at = point();
        m_layoutDialogs.length = 50000 * (2 + pick(40));
        m_layoutDialogs.rotation = 90 * pick(4);
        switch (edit) {
        case Edit::PlaceLayoutObject:
            insert_layout_object(int(LayoutObjectWay::WithoutComponent));
            break;
        case Edit::PlaceRail:
            infoga_skena();
            break;
        case Edit::PlaceDuct:
            infoga_kabelkanal();
            break;
        case Edit::PlaceEngraving:
            infoga_gravyrDatabas();
            break;
        case Edit::PlaceDimension:
            menu_newDimension();
            break;
        default:
            insert_revision();
            break;
        }
        if (s.toolMode != 0)
            click(at);
        const QPoint end = at + QPoint(m_layoutDialogs.length, 50000 * (pick(5) - 2));
        if (edit == Edit::PlaceDimension && s.toolMode != 0)
            click(end);
        installEditorWindows(windowsBefore);
        line += " at " + text(at) + (edit == Edit::PlaceDimension ? " to " + text(end) : std::string())
            + " length " + std::to_string(m_layoutDialogs.length) + " turn "
            + std::to_string(m_layoutDialogs.rotation);
    }

    ProgramSettings m_settingsBefore = programSettings();
    ProjectSessionFixture m_fixture;
    SequenceDialogs m_objectDialogs;
    ConfirmingPropertyDialogs m_propertyDialogs;
    PickingWindows m_windows;
    ConfirmingLayoutDialogs m_layoutDialogs;
    // The services the layout page's sequences replaced, given back at the end.
    struct LayoutServices {
        LayoutObjectStores* stores;
        AnnotationService* annotations;
        LayoutService* layout;
        RevisionDialogView* revision;
    };
    std::optional<LayoutServices> m_layoutServices;
    CircuitAnalysis* m_analysisBefore = nullptr;
    ObjectDialogView* m_objectDialogsBefore = nullptr;
    PropertyDialogView* m_propertyDialogsBefore = nullptr;
    ProgramSnapshot m_start;
    std::vector<qint32> m_symbols;
    // The circuit pages of the project, by row.
    std::vector<int> m_pages;
    // Set by an edit that opened another page: the records as that page opened, with the step
    // its undo list then named current; what the undo list offered wrongly, if it did.
    std::optional<std::pair<qint32, ProjectRecords>> m_opened;
    std::string m_openProblem;
    QString m_macro;
    std::mt19937 m_random;
    std::vector<std::string> m_log;
    ProjectColumnStore m_edited;
    std::vector<Edit> m_kinds;
};

} // namespace

// Seeds `from` to `to`, each a sequence of `steps` edits.
struct SequenceRange {
    unsigned from;
    unsigned to;
    int steps;
};

void PrintTo(const SequenceRange& r, std::ostream* out)
{
    *out << "seeds " << r.from << "-" << r.to << " of " << r.steps << " steps";
}

// A whole number from `text`, which holds nothing else; nullopt when it is none or too large.
std::optional<unsigned> wholeNumber(const std::string& text)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return unsigned(std::stoul(text));
}

// The sequences a run covers. QUELT_UNDO_SEEDS=FROM-TO and QUELT_UNDO_STEPS=N choose one range
// (tools/undo_sweep.sh runs far more seeds than CI, in pieces over the processors); without
// them, `defaults` (CI's sequences, in pieces that CTest runs side by side). A value that is
// not such a range or count gives an empty range, which the test reports.
std::vector<SequenceRange> sequenceRanges(std::vector<SequenceRange> defaults)
{
    const std::string seeds = qEnvironmentVariable("QUELT_UNDO_SEEDS").toStdString();
    const std::string steps = qEnvironmentVariable("QUELT_UNDO_STEPS").toStdString();
    if (seeds.empty() && steps.empty())
        return defaults;
    SequenceRange range { 1, 300, 6 };
    if (!seeds.empty()) {
        const size_t dash = seeds.find('-');
        const std::optional<unsigned> from = wholeNumber(seeds.substr(0, dash));
        const std::optional<unsigned> to
            = dash == std::string::npos ? from : wholeNumber(seeds.substr(dash + 1));
        range.from = from && to && *from >= 1 ? *from : 1;
        range.to = from && to && *from >= 1 ? *to : 0;
    }
    if (!steps.empty()) {
        const std::optional<unsigned> n = wholeNumber(steps);
        range.steps = n && *n >= 1 && *n <= 100 ? int(*n) : 0;
    }
    return { range };
}

class RandomUndoSequences : public UndoSequencesTest, public ::testing::WithParamInterface<SequenceRange>
{
};

// Every sequence of the range runs, and each one that fails is reported with its edits and the
// first difference, so that one run lists all the failing seeds.
TEST_P(RandomUndoSequences, UndoingEveryStepGivesTheStoreBackAndRedoingGivesTheEditsAgain)
{
    const SequenceRange range = GetParam();
    runRange(range.from, range.to, range.steps, kCircuitKinds);
}

// CI runs 1,000 sequences of 12 steps and 100 of 96 on the circuit page.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomUndoSequences,
    ::testing::ValuesIn(sequenceRanges({ { 1, 250, 12 }, { 251, 500, 12 }, { 501, 750, 12 }, { 751, 1000, 12 },
        { 1, 50, 96 }, { 51, 100, 96 } })),
    [](const ::testing::TestParamInfo<SequenceRange>& info) {
        return std::to_string(info.param.from) + "To" + std::to_string(info.param.to) + "Of"
            + std::to_string(info.param.steps) + "Steps";
    });

// The same over the example's cabinet layout page: the edits of any page and the layout objects
// (layout symbols, rails, ducts, engravings, dimensions and revision marks), the same seeds and
// lengths.
class RandomLayoutUndoSequences : public UndoSequencesTest, public ::testing::WithParamInterface<SequenceRange>
{
protected:
    void SetUp() override
    {
        UndoSequencesTest::SetUp();
        if (!HasFatalFailure())
            openLayoutPage();
    }
};

TEST_P(RandomLayoutUndoSequences, UndoingEveryStepGivesTheStoreBackAndRedoingGivesTheEditsAgain)
{
    const SequenceRange range = GetParam();
    runRange(range.from, range.to, range.steps, kLayoutKinds);
}

// CI runs 250 sequences of 12 steps and 25 of 96 on the layout page.
INSTANTIATE_TEST_SUITE_P(LayoutSeeds, RandomLayoutUndoSequences,
    ::testing::ValuesIn(sequenceRanges({ { 1, 250, 12 }, { 1, 25, 96 } })),
    [](const ::testing::TestParamInfo<SequenceRange>& info) {
        return std::to_string(info.param.from) + "To" + std::to_string(info.param.to) + "Of"
            + std::to_string(info.param.steps) + "Steps";
    });

// Edits that once left the store different after undo or redo: a terminal turned with its
// sides closed to its new connections, a duplicated symbol stored offline beside the one it
// copies, a renamed main symbol whose undo cut its contacts' links, a black box given the
// terminal number of the last terminal edited, a main symbol renamed away from a contact
// that still linked to it, wire names on their wire that redo brought back offline, a window
// of symbols and wire names moved whose undo left a name out, a picture duplicated whose redo
// lost its GUID, a duplicated symbol that redo brought back as another object, a symbol brought
// back with the terminal sides of the terminal that had taken its row, and symbols of a window
// brought back in each other's rows, one engraving placement naming another symbol, a
// duplicated text that shared its undo id with the text it copies, a cable part brought back
// offline as the part pasted into its row had stood, and an offline terminal brought back
// online, which sent the terminal renamed back to its designation offline, a wire name
// taken back whose link stayed on a cross reference of another page, an offline cross
// reference turned to a free direction that redo brought back online, a turned cross
// reference whose undo entries of the turn lost it when another object took its row, a wire
// name moved off its wire and erased that undo brought back offline, a moved junction that
// took a new undo id, whose undo left a logic row of it behind, a symbol erased between two
// potentials whose wire name the analysis renamed, which undo left renamed; and objects brought
// back in other rows than they had: a symbol changed after another was erased, which took the
// erased one's logic rows, an erased cross reference's logic row, connection graphics, pictures
// and cable parts in each other's rows, a connection graphic that a duplicate dropped on it
// replaced, and two wire names brought back in each other's rows; and an offline wire name moved
// onto a named wire, which the analysis reconnected and renumbered, that undo brought back
// online at its old place, where it was numbered anew, and an offline name that the analysis
// reconnected and then renamed after a symbol was erased, whose undo left the number between;
// and pastes whose page, opened again before the pasted wire names were stored, gave a wire name
// of the page another kind or a cable part other wire ends that the paste's step did not record;
// and an offline wire name erased, whose row a later name took, that undo brought back online with
// a new number; an offline name reconnected by a macro insert whose undo left it linked to the
// wire; and a name turned along a wire drawn through it, whose undo left it turned; and a name
// displaced on its potential (161), left where no wire runs and erased, whose row another name
// took and gave back, that undo brought back as a name of kind 160.
TEST_F(UndoSequencesTest, EditsThatOnceDifferedAfterUndoOrRedo)
{
    const std::pair<unsigned, int> sequences[] = { { 13, 1 }, { 41, 1 }, { 43, 1 }, { 100, 1 }, { 173, 6 },
        { 19, 6 }, { 258, 6 }, { 734, 6 }, { 4184, 6 }, { 1245, 6 }, { 1723, 6 }, { 3614, 12 }, { 7740, 6 },
        { 17140, 6 }, { 5983, 6 }, { 5517, 14 }, { 8495, 12 }, { 7970, 18 }, { 16267, 20 }, { 15981, 21 },
        { 33, 6 }, { 462, 6 }, { 1577, 6 }, { 4495, 6 }, { 76, 12 }, { 6517, 6 }, { 18888, 24 }, { 858, 84 },
        { 1683, 48 }, { 660, 67 }, { 18182, 12 }, { 1752, 18 }, { 5053, 12 }, { 1142, 72 } };
    for (const auto& [seed, length] : sequences) {
        const std::string failure = runSequence(seed, length, kFirstKinds);
        EXPECT_TRUE(failure.empty()) << failure;
    }
    // Seeds found among the kinds up to the connection graphics'.
    const std::vector<Edit> connectionKinds = editKinds(Edit::PlaceSymbol, Edit::ChangeConnection);
    const std::pair<unsigned, int> connectionSequences[] = { { 877, 96 } };
    for (const auto& [seed, length] : connectionSequences) {
        const std::string failure = runSequence(seed, length, connectionKinds);
        EXPECT_TRUE(failure.empty()) << failure;
    }
    // Seeds found among the kinds up to cable parts: a connection graphic turned, after which the
    // analysis gave a name on no complete wire the number that it gave another name in the same
    // run, which the analysis of undo's reopen renumbered outside any step.
    const std::pair<unsigned, int> cableSequences[] = { { 677, 96 } };
    for (const auto& [seed, length] : cableSequences) {
        const std::string failure
            = runSequence(seed, length, editKinds(Edit::PlaceSymbol, Edit::PlaceCablePart));
        EXPECT_TRUE(failure.empty()) << failure;
    }
    // Seeds found with the cable dialog: a cable part moved online onto another cable, whose redo
    // brought it back offline.
    const std::pair<unsigned, int> cableDialogSequences[]
        = { { 319, 12 }, { 725, 12 }, { 1486, 12 }, { 2393, 12 }, { 2427, 12 }, { 2512, 12 } };
    for (const auto& [seed, length] : cableDialogSequences) {
        const std::string failure
            = runSequence(seed, length, editKinds(Edit::PlaceSymbol, Edit::CableProperties));
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

// Edits with other circuit pages opened that once differed after undo or redo: a black box
// moved away from a connection of its own on another page, whose connection kept the symbol end
// it had met inside the box, which redo let go; a black-box connection turned to a variant it
// does not have, whose undo left its logic row behind and paired the connection with a new one;
// and a duplicated IO module whose copy lacked the logic rows of its IO connections, which redo
// gave it.
TEST_F(UndoSequencesTest, EditsOnAnotherPageThatOnceDifferedAfterUndoOrRedo)
{
    const std::pair<unsigned, int> sequences[] = { { 263, 8 }, { 22, 84 }, { 476, 10 }, { 1900, 12 },
        { 2742, 4 }, { 1037, 12 } };
    for (const auto& [seed, length] : sequences) {
        const std::string failure = runSequence(seed, length, kPageKinds);
        EXPECT_TRUE(failure.empty()) << failure;
    }
    // Among the added kinds but cable parts and renames: a cross reference turned on a page whose
    // logic row another page's wire name had reached, whose undo left the row without that link.
    std::vector<Edit> added = editKinds(Edit::PlaceSymbol, Edit::ChangeConnection);
    added.insert(added.end(), { Edit::OpenPage, Edit::CutToAnotherPage });
    const std::pair<unsigned, int> addedSequences[] = { { 216, 96 } };
    for (const auto& [seed, length] : addedSequences) {
        const std::string failure = runSequence(seed, length, added);
        EXPECT_TRUE(failure.empty()) << failure;
    }
    // Among the circuit page's kinds but cable properties and renames: a connection graphic
    // changed to another kind whose logic rows another page's wire name had reached, whose undo
    // brought the old graphic back without that link.
    std::vector<Edit> circuit = editKinds(Edit::PlaceSymbol, Edit::PlaceCablePart);
    circuit.insert(circuit.end(), { Edit::OpenPage, Edit::CutToAnotherPage });
    for (const unsigned seed : { 285u, 1286u }) {
        const std::string failure = runSequence(seed, 96, circuit);
        EXPECT_TRUE(failure.empty()) << failure;
    }
    // Among all the circuit page's kinds: a cross reference turned into the direction of another
    // of its designation on the page, which the turn leaves online and redo brought back offline
    // (1236, 1503); a wire name pasted from buffer B whose potential reaches another page's name
    // through a cross reference, whose undo left that name grouped with the name taken away and
    // cut the other name's links from the rows of the pasted name's page (1608); a symbol changed
    // in its dialog, whose store wrote its logic rows anew without the links another page's wire
    // name or specification had written into them, which undo did not give back (1720, 1946);
    // cable parts pasted onto cores of a cable whose length a dialog had changed since they were
    // cut, whose undo brought back the parts they replaced with the cable's old length (404990).
    const std::pair<unsigned, int> circuitSequences[]
        = { { 1236, 89 }, { 1503, 74 }, { 1608, 89 }, { 1720, 90 }, { 1946, 86 }, { 404990, 24 } };
    for (const auto& [seed, length] : circuitSequences) {
        const std::string failure = runSequence(seed, length, kFoundCircuitKinds);
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

// A cross reference turned into the direction of another of its designation on the page stays
// online, as the turn leaves it; undo and redo of each turn give it back online in the kind it
// had, also where its designation is taken in that direction.
TEST_F(UndoSequencesTest, ACrossReferenceTurnedOntoATakenDirectionComesBackAsItStood)
{
    const qint32 page = doc().pageSetting.ref_nuSida;
    crossRefSymbol first;
    for (int row = 1; row < familyRowCount<crossRefSymbol>() && first.symbolID.isEmpty(); ++row) {
        const crossRefSymbol c = get_crossRefSymbol(row);
        if (c.aktiv && !c.offline && c.page_Ref == page && c.typ >= 150 && c.typ <= 153)
            first = c;
    }
    ASSERT_FALSE(first.symbolID.isEmpty());
    // A second cross reference of the designation, pointing down in the other direction: free.
    TeditCrossRefModel d;
    d.load_crossRef(first, 0);
    d.x1 += 200000;
    d.symbolUndoID = 0;
    d.symbolNummer = 7;
    d.aktivera();
    ASSERT_TRUE(d.tryckOK(false));
    const qint32 undoID = get_crossRefSymbol(d.filID_EDV).symbolUndoID;
    const auto second = [undoID] {
        for (int row = 1; row < familyRowCount<crossRefSymbol>(); ++row)
            if (const crossRefSymbol c = get_crossRefSymbol(row); c.aktiv && c.symbolUndoID == undoID)
                return c;
        return crossRefSymbol {};
    };
    ASSERT_EQ(second().typ, 156);
    ASSERT_FALSE(second().offline);
    reset_undoList();
    // Down in the first one's direction (taken), then to the right in the other (free).
    const auto turn = [&](int variant) {
        for (int row = 1; row < familyRowCount<crossRefSymbol>(); ++row)
            if (const crossRefSymbol c = get_crossRefSymbol(row); c.aktiv && c.symbolUndoID == undoID)
                return set_crossRef_variant(row, variant);
        return false;
    };
    ASSERT_TRUE(turn(3));
    oppnaSidaIgen(true);
    ASSERT_TRUE(turn(6));
    oppnaSidaIgen(true);
    struct Step {
        void (*command)();
        qint32 kind;
    };
    const Step steps[] = { { menu_undo, 152 }, { menu_undo, 156 }, { menu_redo, 152 }, { menu_redo, 155 } };
    for (const Step& step : steps) {
        set_undo_captions();
        step.command();
        EXPECT_EQ(second().typ, step.kind);
        EXPECT_FALSE(second().offline) << "kind " << step.kind;
    }
}

// A sequence makes the same edits with the same result whatever sequences ran before it in the
// same run: its paste takes nothing that an earlier sequence copied, its dialogs show nothing
// that an earlier one entered. The GUIDs its new objects draw are compared by the rows that
// hold them.
TEST_F(UndoSequencesTest, ASequenceDoesTheSameWhateverRanBeforeIt)
{
    struct Case {
        unsigned before;
        unsigned seed;
    };
    const Case cases[] = { { 644, 681 } };
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + " after " + std::to_string(c.before));
        runSequence(c.seed, 6, kFirstKinds);
        const std::vector<std::string> alone = edits();
        const ProjectColumnStore aloneStore = edited();
        runSequence(c.before, 6, kFirstKinds);
        runSequence(c.seed, 6, kFirstKinds);
        EXPECT_EQ(edits(), alone);
        EXPECT_EQ(firstDifference(guidsByRole(aloneStore), guidsByRole(edited())), "");
    }
}

// A duplicated IO module has the logic rows of its IO connections after its connections, as
// the symbol dialog stores them and as redo brings the copy back.
TEST_F(UndoSequencesTest, ADuplicatedIOModuleKeepsItsIOConnections)
{
    int module = 0;
    for (int row = 1; row < familyRowCount<pageSymbol_Memory>() && module == 0; ++row) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(row);
        if (s.aktiv && s.typ == 148 && s.ioAnslutningar > 0)
            module = row;
    }
    ASSERT_GT(module, 0);
    oppnaSida(1, 0, 1, 0, 0, get_pageSymbol_Memory(module).page_Ref, 1);
    const OpenPageState& p = doc().openPage;
    int entry = -1;
    for (int i = 1; i < p.objektNasta && entry < 0; ++i)
        if (isAnchor(i) && p.e_gfx[i].typ == 148 && p.e_gfx[i].filID == module)
            entry = i;
    ASSERT_GT(entry, 0);
    const int symbols = familyRowCount<pageSymbol_Memory>();
    const ProjectColumnStore before = doc().store;
    editorState().grabbedObject = entry;
    popup_object_command(ObjectCommand::Duplicate, SelectionScope::Graphic);
    editorState().toolCursorPoint = QPoint(3500000, 500000);
    Tavla_Click_Enter(false);
    // The copy: the module's symbol in a row that was free or new.
    int copy = 0;
    for (int row = 1; row < familyRowCount<pageSymbol_Memory>(); ++row) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(row);
        if (s.aktiv && s.symbol_bibID == get_pageSymbol_Memory(module).symbol_bibID
            && (row >= symbols || !before.table(StoreFamily::pageSymbol_Memory).isActiveRecord(row)))
            copy = row;
    }
    ASSERT_GT(copy, 0);
    const auto ioConnectionRows = [](int row) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(row);
        int n = 0;
        for (int r = s.logicStart + s.connections;
             r > 0 && r < s.logicStart + s.connections + s.ioAnslutningar; ++r) {
            const pageLogic l = get_pageLogic(r);
            n += l.aktiv && l.symbol_Ref == row && l.typ >= 120 && l.typ <= 123
                && l.group == s.connections + 1;
        }
        return n;
    };
    EXPECT_EQ(ioConnectionRows(copy), get_pageSymbol_Memory(module).ioAnslutningar);
    const ProjectColumnStore duplicated = doc().store;
    menu_undo();
    menu_redo();
    EXPECT_EQ(firstDifference(duplicated, doc().store), "");
}

// An erased device, terminal or cross reference whose first logic row another page's wire name
// and wire specification reached comes back from undo with those links: neither its run nor the
// open page's analysis gives them back, its undo entry carries them.
TEST_F(UndoSequencesTest, AnErasedObjectComesBackWithTheLinksOfAnotherPagesWireNameAndSpecification)
{
    const qint32 page = doc().pageSetting.ref_nuSida;
    int name = 0, spec = 0;
    for (int row = 1; row < familyRowCount<pageWire>() && name == 0; ++row)
        if (const pageWire w = get_pageWire(row); w.aktiv && !w.offline && w.page_Ref != page)
            name = row;
    for (int row = 1; row < familyRowCount<pageWireSpec>() && spec == 0; ++row)
        if (const pageWireSpec w = get_pageWireSpec(row); w.aktiv && w.page_Ref != page)
            spec = row;
    ASSERT_TRUE(name > 0 && spec > 0);
    struct Case {
        const char* what;
        bool (*kind)(int typ);
        bool crossRef;
    };
    const Case cases[] = { { "device", [](int typ) { return typ == 140; }, false },
        { "terminal", [](int typ) { return typ == 142; }, false },
        { "cross reference", [](int typ) { return typ >= 150 && typ <= 157; }, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto firstLogicRow = [&c](int row) {
            return c.crossRef ? get_crossRefSymbol(row).logicStart : get_pageSymbol_Memory(row).logicStart;
        };
        const OpenPageState& p = doc().openPage;
        int entry = -1, row = 0;
        for (int i = 1; i < p.objektNasta && entry < 0; ++i) {
            const int r = p.e_gfx[i].filID;
            if (isAnchor(i) && c.kind(p.e_gfx[i].typ) && firstLogicRow(r) > 0
                && get_pageLogic(firstLogicRow(r)).symbol_Ref == r) {
                entry = i;
                row = r;
            }
        }
        ASSERT_GT(entry, 0);
        pageLogic l = get_pageLogic(firstLogicRow(row));
        l.wireRef_subPage = name;
        l.wireSpecRef_subPage = spec;
        put_pageLogic(firstLogicRow(row), l);
        editorState().grabbedObject = entry;
        popup_object_command(ObjectCommand::Erase, SelectionScope::Graphic);
        ASSERT_FALSE(c.crossRef ? get_crossRefSymbol(row).aktiv : get_pageSymbol_Memory(row).aktiv);
        menu_undo();
        l = get_pageLogic(firstLogicRow(row));
        EXPECT_EQ(l.symbol_Ref, row);
        EXPECT_EQ(l.wireRef_subPage, name);
        EXPECT_EQ(l.wireSpecRef_subPage, spec);
    }
}

// The rename dialog renames every online symbol that carries the designation (a terminal
// strip's terminals, a device's symbols): undo gives each its old designation back and redo the
// new one. The sequence renames from an offline copy of a designation that a macro insert
// pasted, which keeps its own designation while the online symbols carrying it are renamed.
TEST_F(UndoSequencesTest, ARenamedDesignationUndoesAndRedoesOnEveryRowThatCarriesIt)
{
    const OpenPageState& p = doc().openPage;
    const auto carriers = [](const pageSymbol_Memory& s) {
        std::vector<int> rows;
        for (int row = 1; row < familyRowCount<pageSymbol_Memory>(); ++row) {
            const pageSymbol_Memory o = get_pageSymbol_Memory(row);
            if (o.aktiv && !o.offline && o.inst_Ref == s.inst_Ref && o.loc_Ref == s.loc_Ref
                && o.symbolID == s.symbolID)
                rows.push_back(row);
        }
        return rows;
    };
    int entry = -1;
    std::vector<int> rows;
    for (int i = 1; i < p.objektNasta && entry < 0; ++i) {
        if (!isAnchor(i) || p.e_gfx[i].typ < 140 || p.e_gfx[i].typ > 143)
            continue;
        const pageSymbol_Memory s = get_pageSymbol_Memory(p.e_gfx[i].filID);
        rows = carriers(s);
        if (!s.offline && rows.size() >= 2)
            entry = i;
    }
    ASSERT_GE(entry, 0);
    const QString name = get_pageSymbol_Memory(rows.front()).symbolID;
    const auto designations = [&] {
        std::vector<QString> names;
        for (const int row : rows)
            names.push_back(get_pageSymbol_Memory(row).symbolID);
        return names;
    };
    renameFromPopup(entry, QStringLiteral("7"));
    EXPECT_EQ(designations(), std::vector<QString>(rows.size(), name + QStringLiteral("7")));
    set_undo_captions();
    menu_undo();
    EXPECT_EQ(designations(), std::vector<QString>(rows.size(), name));
    set_undo_captions();
    menu_redo();
    EXPECT_EQ(designations(), std::vector<QString>(rows.size(), name + QStringLiteral("7")));
    const std::string failure = runSequence(163, 9, kAddedKinds);
    EXPECT_TRUE(failure.empty()) << failure;
}

// The layout page's edits that once differed after undo or redo: a rail and an engraving placed,
// which redo brought back without their kind; an engraving and a revision mark moved, whose undo
// left them where they had been moved; an engraving moved, whose undo gave it a second
// engraving record; and a text duplicated, whose copy was stored with the kind the page shows
// and redo brought back with the kind the text table keeps.
TEST_F(UndoSequencesTest, LayoutEditsThatOnceDifferedAfterUndoOrRedo)
{
    openLayoutPage();
    struct Case {
        std::vector<Edit> kinds;
        unsigned seed;
        int length;
    };
    const Case cases[] = { { { Edit::PlaceRail }, 1, 2 }, { { Edit::PlaceEngraving }, 1, 2 },
        { { Edit::MoveObject }, 1, 8 }, { { Edit::MoveObject }, 2, 8 }, { { Edit::MoveObject }, 3, 8 },
        { { Edit::PlaceText, Edit::Duplicate }, 4, 2 } };
    for (const Case& c : cases) {
        const std::string failure = runSequence(c.seed, c.length, c.kinds);
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

namespace
{

// A click of the open page's tool at `world`.
void clickAt(QPoint world)
{
    editorState().toolCursorPoint = world;
    Tavla_Click_Enter(false);
}

// The first point on the 5 mm grid of the page's drawing area, column by column, where a wire
// runs that `wanted` takes; a null point when there is none.
QPoint firstWirePoint(const std::function<bool(const CircuitAnalysis::WireThrough&)>& wanted)
{
    for (int x = 300000; x < 3800000; x += 50000)
        for (int y = 500000; y < 2400000; y += 50000)
            if (const CircuitAnalysis::WireThrough wire = wire_through_point(x, y);
                wire.orientation != 0 && wanted(wire))
                return QPoint(x, y);
    return {};
}

} // namespace

// A wire specification that stands across its wire (as one left where its wire went stands) is
// turned along the wire by the analysis of the next edit on its page, after the edit's commit;
// that step records the turn, so its undo gives the specification back as it stood (with no
// analysis run by the undo, which would turn it along the wire again) and its redo turns it again.
TEST_F(UndoSequencesTest, AWireSpecificationTurnedByTheAnalysisOfAnEditComesBackAsItStood)
{
    // A point of a horizontal wire of the page.
    const QPoint at
        = firstWirePoint([](const CircuitAnalysis::WireThrough& wire) { return wire.orientation == 2; });
    ASSERT_FALSE(at.isNull());
    // The wire dialog confirmed with the wire type of the project's own specification.
    const pageWireSpec own = get_pageWireSpec(1);
    ASSERT_TRUE(own.aktiv && own.wire_bibID > 0);
    struct ConfirmingWireDialog : HeadlessDialogs {
        pageWireSpec own;
        int showWireEditSpec() override
        {
            wireEditSpec().takeWireType(own.wire_bibID, own.wire_bibID_ID);
            return wireEditSpec().store_wireNameSpec() ? 1 : 2;
        }
    } wireDialog;
    wireDialog.own = own;
    ObjectDialogView* const fixtureDialogs = installObjectDialogView(&wireDialog);
    const auto restoreDialogs = qScopeGuard([fixtureDialogs] { installObjectDialogView(fixtureDialogs); });
    insert_wireSpec();
    clickAt(at);
    cancel_tool();
    int spec = 0;
    for (int row = 1; row < familyRowCount<pageWireSpec>(); ++row)
        if (get_pageWireSpec(row).aktiv && get_pageWireSpec(row).x1 == at.x() && get_pageWireSpec(row).y1 == at.y())
            spec = row;
    ASSERT_GT(spec, 0);
    pageWireSpec across = get_pageWireSpec(spec);
    ASSERT_EQ(across.symbol_bibID_ID, 2);
    across.symbol_bibID_ID = 1;
    put_pageWireSpec(spec, across);

    // A line drawn elsewhere on the page.
    menu_newGraphics(53);
    clickAt(QPoint(3200000, 2300000));
    clickAt(QPoint(3400000, 2350000));
    cancel_tool();
    ASSERT_EQ(get_pageWireSpec(spec).symbol_bibID_ID, 2);
    CircuitAnalysis* const analysis = installCircuitAnalysis(nullptr);
    menu_undo();
    installCircuitAnalysis(analysis);
    EXPECT_EQ(get_pageWireSpec(spec).symbol_bibID_ID, 1);
    menu_redo();
    EXPECT_EQ(get_pageWireSpec(spec).symbol_bibID_ID, 2);
}

// A wire specification placed where its dialog is cancelled is refused: no step is made, the
// step before stays current with nothing to redo, and the reopen of the page after the refusal
// writes nothing that no step records, so undo of the step before gives back the records it
// started from.
TEST_F(UndoSequencesTest, ARefusedWireSpecificationLeavesNoStepAndNoWrite)
{
    // A point of the page's wires on a potential without a specification, where a new one asks
    // the dialog.
    const QPoint at = firstWirePoint([](const CircuitAnalysis::WireThrough& wire) {
        return circuitAnalysis()->wireSpecOnPotential(wire.back, wire.forw) == 0;
    });
    ASSERT_FALSE(at.isNull());
    // A line drawn elsewhere on the page: a step whose reopen analyses the page.
    const ProjectRecords start = ProjectRecords::current();
    const qint32 step = stepNow() + 1;
    menu_newGraphics(53);
    clickAt(QPoint(3200000, 2300000));
    clickAt(QPoint(3400000, 2350000));
    cancel_tool();
    ASSERT_EQ(stepNow(), step);
    const ProjectRecords drawn = ProjectRecords::current();
    const int rows = undoRecordCount();

    // The wire dialog cancelled, as HeadlessDialogs cancels it.
    HeadlessDialogs cancelling;
    ObjectDialogView* const fixtureDialogs = installObjectDialogView(&cancelling);
    const auto restoreDialogs = qScopeGuard([fixtureDialogs] { installObjectDialogView(fixtureDialogs); });
    insert_wireSpec();
    clickAt(at);
    cancel_tool();
    copyRecord_Memory header;
    ASSERT_TRUE(get_undoRecord(0, header));
    EXPECT_EQ(header.x1, step);
    EXPECT_EQ(header.y1, step);
    EXPECT_EQ(header.x2, 0);
    copyRecord_Memory entry;
    for (int row = rows; row < undoRecordCount(); ++row)
        EXPECT_FALSE(get_undoRecord(row, entry) && entry.aktiv) << "undo list row " << row;
    EXPECT_EQ(drawn.differenceFromOpen(), "");
    set_undo_captions();
    menu_undo();
    EXPECT_EQ(start.differenceFromOpen(), "");
}

// The wire name dialog renames with the name it edits every name of the same number: a second
// name placed on the potential of the page's name L12 takes its number, and renamed to L55
// renames the first with it; undo and redo take the whole group. Where the names of a potential
// disagree when the page opens again (as an undo that missed one of them once left them), the
// analysis asks which name the potential keeps (question 40). Whichever the answer, undo and redo
// afterwards each do what the ribbon offers: each moves one step and gives the records of the
// step it makes current, and the ribbon offers them while there is a step to take.
TEST_F(UndoSequencesTest, UndoAndRedoOfAWireNameGroupRenameDoWhatTheRibbonOffersWhateverTheConflictAnswer)
{
    for (const int answer : { 1, 3 }) {
        SCOPED_TRACE("answer " + std::to_string(answer));
        restart();
        ScopedMessageWindows messages;
        messages.answer = answer;
        std::map<qint32, ProjectRecords> states { { stepNow(), ProjectRecords::current() } };
        int first = 0, second = 0;
        ASSERT_NO_FATAL_FAILURE(placeSecondNameOnL12(first, second));
        states[stepNow()] = ProjectRecords::current();
        struct RenamingDialog : HeadlessDialogs {
            int showWireEditSpec() override
            {
                wireEditSpec().wireNameEdit = QStringLiteral("L55");
                return wireEditSpec().store_wireNameSpec() ? 1 : 2;
            }
        } renaming;
        ObjectDialogView* const fixtureDialogs = installObjectDialogView(&renaming);
        const bool renamed = edit_wireObject_properties(get_pageWire(second).typ, second, true);
        installObjectDialogView(fixtureDialogs);
        ASSERT_TRUE(renamed);
        ASSERT_EQ(get_pageWire(first).wireNumber, QStringLiteral("L55"));
        const qint32 last = stepNow();
        states[last] = ProjectRecords::current();
        menu_undo();
        ASSERT_EQ(get_pageWire(first).wireNumber, QStringLiteral("L12"));
        ASSERT_TRUE(messages.questions.isEmpty());
        // The first name left renamed: the page's reopen asks which name the potential keeps.
        pageWire left = get_pageWire(first);
        left.wireNumber = QStringLiteral("L55");
        put_pageWire(first, left);
        oppnaSidaIgen(true);
        ASSERT_EQ(messages.questions, QList<int> { 40 });
        // The potential's names agree again, on the one the answer kept.
        EXPECT_EQ(get_pageWire(first).wireNumber, get_pageWire(second).wireNumber);
        for (const bool undo : { false, true, true, false, false, true }) {
            SCOPED_TRACE(undo ? "undo" : "redo");
            set_undo_captions();
            const qint32 from = stepNow();
            ASSERT_EQ(undo ? undoCommandsState().canUndo : undoCommandsState().canRedo, undo ? from > 0 : from < last);
            undo ? menu_undo() : menu_redo();
            EXPECT_EQ(stepNow(), undo ? from - 1 : from + 1);
            EXPECT_EQ(states.at(stepNow()).differenceFromOpen(), "");
        }
    }
}

// The wire name dialog opened on either name of a potential of two names renames both; the
// ribbon's undo takes both back and its redo renames both again, with no question asked.
TEST_F(UndoSequencesTest, UndoOfARenameOfEitherWireNameOfAPotentialTakesBackBothNames)
{
    for (const bool renameFirst : { false, true }) {
        SCOPED_TRACE(renameFirst ? "the first renamed" : "the second renamed");
        restart();
        ScopedMessageWindows messages;
        int first = 0, second = 0;
        ASSERT_NO_FATAL_FAILURE(placeSecondNameOnL12(first, second));
        const ProjectRecords placed = ProjectRecords::current();
        const int entry = wireNameEntry(renameFirst ? first : second);
        ASSERT_GT(entry, 0);
        renameWireNameFromPopup(entry, QStringLiteral("L55"));
        ASSERT_EQ(get_pageWire(first).wireNumber, QStringLiteral("L55"));
        ASSERT_EQ(get_pageWire(second).wireNumber, QStringLiteral("L55"));
        const ProjectRecords renamedRecords = ProjectRecords::current();
        set_undo_captions();
        menu_undo();
        EXPECT_EQ(get_pageWire(first).wireNumber, QStringLiteral("L12"));
        EXPECT_EQ(get_pageWire(second).wireNumber, QStringLiteral("L12"));
        EXPECT_EQ(placed.differenceFromOpen(), "");
        EXPECT_TRUE(messages.questions.isEmpty());
        set_undo_captions();
        menu_redo();
        EXPECT_EQ(renamedRecords.differenceFromOpen(), "");
        EXPECT_TRUE(messages.questions.isEmpty());
    }
}

// A name the example keeps offline on a wire, linked to none, renamed in its dialog goes onto
// the wire's potential; undo takes it back offline and linked to no wire, as the page opened,
// and redo renames it again.
TEST_F(UndoSequencesTest, UndoOfARenameOfAnOfflineWireNameTakesItBackOfflineAndUnlinked)
{
    restart();
    int offline = 0;
    ASSERT_NO_FATAL_FAILURE(placeOfflineNameOnAWire(offline));
    const ProjectRecords opened = ProjectRecords::current();
    const int entry = wireNameEntry(offline);
    ASSERT_GT(entry, 0);
    renameWireNameFromPopup(entry, get_pageWire(offline).wireNumber + QStringLiteral("7"));
    ASSERT_FALSE(get_pageWire(offline).offline);
    ASSERT_GT(get_pageWire(offline).logic_back, 0);
    const ProjectRecords renamed = ProjectRecords::current();
    set_undo_captions();
    menu_undo();
    EXPECT_TRUE(get_pageWire(offline).offline);
    EXPECT_EQ(opened.differenceFromOpen(), "");
    set_undo_captions();
    menu_redo();
    EXPECT_EQ(renamed.differenceFromOpen(), "");
}

// Wire specifications given a wire type in their dialog that once differed after undo or redo: two
// placed one after the other, whose redo brought the second back in the first one's row; copies of
// a potential's specification whose change by the analysis undo took back as new copies with new
// GUIDs; and specifications turned or regrouped by the analysis, which undo and redo placed again
// by their wire (turned otherwise) or, moved where another object stands, did not place at all.
TEST_F(UndoSequencesTest, TypedWireSpecificationsThatOnceDifferedAfterUndoOrRedo)
{
    const std::vector<Edit> kinds = editKinds(Edit::PlaceSymbol, Edit::PlaceCablePart);
    const std::pair<unsigned, int> sequences[] = { { 142, 46 }, { 6, 96 }, { 249, 96 }, { 641, 96 } };
    for (const auto& [seed, length] : sequences) {
        const std::string failure = runSequence(seed, length, kinds);
        EXPECT_TRUE(failure.empty()) << failure;
    }
    // With renames: a specification moved off its wire, which redo placed again upright where it
    // had kept the way it stood.
    std::vector<Edit> withRenames = editKinds(Edit::PlaceSymbol, Edit::RenameDesignation);
    std::erase(withRenames, Edit::CableProperties);
    const std::string failure = runSequence(333, 96, withRenames);
    EXPECT_TRUE(failure.empty()) << failure;
}

// A cable part's cable renamed in the rename dialog to the designation of another cable that has
// no part placed online merges that cable into it: the other cable's offline parts move to it and
// its record goes. Undo gives back both cables and the parts as they stood, redo the merge.
TEST_F(UndoSequencesTest, ACableRenamedOntoAnotherCableUndoesAndRedoesTheMerge)
{
    const OpenPageState& p = doc().openPage;
    int entry = -1;
    for (int i = 1; i < p.objektNasta && entry < 0; ++i)
        if (isAnchor(i) && p.e_gfx[i].typ == 144)
            entry = i;
    ASSERT_GE(entry, 0);
    const pageKabelPart part = get_pageKabelPart(p.e_gfx[entry].filID);
    // The other cable, of the part's cable's name with a 9 more, with an offline part on another
    // page.
    daraCable other = get_daraCable(part.cable_Ref);
    ASSERT_TRUE(other.aktiv);
    other.symbolID += QStringLiteral("9");
    const int otherRow = add_daraCable(other);
    pageKabelPart offlinePart = part;
    offlinePart.offline = true;
    offlinePart.cable_Ref = otherRow;
    for (int row = 1; row < familyRowCount<pageSummary>(); ++row)
        if (const pageSummary page = get_pageSummary(row);
            page.aktiv && page.typ == 1 && row != doc().pageSetting.ref_nuSida)
            offlinePart.page_Ref = row;
    ASSERT_GT(offlinePart.page_Ref, 0);
    offlinePart.symbolUndoID = get_pageKabelPart(0).symbolUndoID + 1;
    const int offlineRow = add_pageKabelPart(offlinePart);
    reset_undoList();
    const ProjectRecords before = ProjectRecords::current();
    renameFromPopup(entry, QStringLiteral("9"));
    ASSERT_FALSE(get_daraCable(otherRow).aktiv);
    ASSERT_EQ(get_pageKabelPart(offlineRow).cable_Ref, part.cable_Ref);
    ASSERT_EQ(get_daraCable(part.cable_Ref).symbolID, other.symbolID);
    const ProjectRecords merged = ProjectRecords::current();
    set_undo_captions();
    menu_undo();
    EXPECT_EQ(before.differenceFromOpen(), "");
    set_undo_captions();
    menu_redo();
    EXPECT_EQ(merged.differenceFromOpen(), "");
}
