// The library picture picker and the picture's viewing page as the user reaches them: the grid
// of the library's pictures with a preview, the choice handed back only when there is one, the
// tree's double click on a picture, a stored edit shown again, and a new picture's file and
// page format chosen.
#include "editor/library_picture_view.h"
#include "editor/library_pictures.h"
#include "editor/property_dialog_view.h"
#include "formats/library/symbib_picture_objects.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library_objects_fixture.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "model/undo_list.h"
#include "render/library_tree.h"
#include "render/picture_cache.h"
#include "support/shipped_language.h"
#include "support/symbol_editor_fixture.h"
#include "ui/dialogs/property_dialogs_ui.h"
#include "ui/library/library_commands.h"
#include "ui/library/picture_form.h"
#include "ui/library/select_e1bitmap_form.h"
#include "ui/modal_runner.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

class SelectE1bitmapFormTest : public SymbolEditorLibraryTest
{
protected:
    void SetUp() override
    {
        SymbolEditorLibraryTest::SetUp();
        m_savedSettings = programSettings();
        languageFilePath = shippedLanguageFile();
        programSettings().languageIndex = 2;
        ASSERT_TRUE(lang_test_file(languageFilePath));
        installSymbibSlotAccess();
        programSettings().tempFolder = m_temp.path() + QLatin1Char('/');
        programSettings().computerSetting.color32_preview_background = 0xFFFFFF;
        doc().projectSetting.symbolDatabas_A1[1] = QStringLiteral("/libs/Plant.qld");
        clear_bitmap_cache();
        symbolBib_v200 a4 = newHeader(189, QStringLiteral("A4"));
        a4.edit_XSize = 2970000;
        a4.edit_ySize = 2100000;
        pageFormat = addObject(1, a4);
    }
    void TearDown() override
    {
        destroySelectE1bitmapForm();
        clear_bitmap_cache();
        libraryTree().sel = {};
        languageFilePath.clear();
        programSettings() = m_savedSettings;
        SymbolEditorLibraryTest::TearDown();
    }

    // A picture object whose file is a black picture of `size` pixels.
    qint32 storePicture(const QString& name, QSize size)
    {
        const QString file = m_temp.filePath(name + QStringLiteral(".png"));
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::black);
        EXPECT_TRUE(image.save(file, "PNG"));
        bitmapRecord r;
        r.name = name;
        r.description = name + QStringLiteral(" drawing");
        r.pageFormat = pageFormat;
        r.file = file;
        int error = 0;
        const qint32 id = bitmap_spara(1, 0, r, true, fixedNow(), error);
        EXPECT_GT(id, 1) << error;
        return id;
    }
    static QString cell(const TselectE1bitmap& form, int row, int column)
    {
        const QTableWidgetItem* item = form.grid()->item(row, column);
        return item ? item->text() : QString();
    }

    qint32 pageFormat = 0;

private:
    QTemporaryDir m_temp;
    ProgramSettings m_savedSettings;
};

} // namespace

TEST_F(SelectE1bitmapFormTest, ChoosesAPictureAndRotationWithAPreview)
{
    storePicture(QStringLiteral("LOGO"), { 10, 10 });
    const qint32 wide = storePicture(QStringLiteral("WIDE"), { 400, 100 });
    TselectE1bitmapModel model;
    model.res_bibID = wide;
    model.rotationItem = 1;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto& form = static_cast<TselectE1bitmap&>(dialog);
        EXPECT_EQ(form.grid()->rowCount(), 2);
        EXPECT_EQ(cell(form, 1, 1), QStringLiteral("WIDE"));
        EXPECT_EQ(cell(form, 1, 2), QStringLiteral("WIDE drawing"));
        EXPECT_EQ(form.grid()->currentRow(), 1) << "the picture given is preselected";
        EXPECT_EQ(form.rotationCombo()->currentIndex(), 1);
        // The wide picture fills the preview's width less one pixel, a quarter of its height.
        const QImage& preview = form.previewImage();
        EXPECT_EQ(preview.size(), QSize(200, 200));
        EXPECT_EQ(preview.pixel(198, 49), qRgb(0, 0, 0));
        EXPECT_EQ(preview.pixel(199, 10), qRgb(255, 255, 255));
        EXPECT_EQ(preview.pixel(10, 51), qRgb(255, 255, 255));
        form.rotationCombo()->setCurrentIndex(3);
        form.okClick();
        return dialog.result();
    });
    EXPECT_EQ(propertyDialogsUi().showSelectE1bitmap(model), 1);
    EXPECT_EQ(model.res_bibID, wide);
    EXPECT_EQ(model.res_rotation, 270);
}

TEST_F(SelectE1bitmapFormTest, ALibraryWithoutPicturesOffersNothingToConfirm)
{
    TselectE1bitmapModel model;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto& form = static_cast<TselectE1bitmap&>(dialog);
        EXPECT_EQ(form.grid()->rowCount(), 1);
        EXPECT_EQ(cell(form, 0, 0), QStringLiteral("0"));
        EXPECT_EQ(cell(form, 0, 1), QStringLiteral("The library has no pictures"));
        form.okClick();
        EXPECT_EQ(dialog.result(), 0) << "OK does not close";
        return 2;
    });
    EXPECT_EQ(propertyDialogsUi().showSelectE1bitmap(model), 2);
    EXPECT_EQ(model.res_bibID, 0);
}

TEST_F(SelectE1bitmapFormTest, TheTreeShowsAPictureAndItsEditIsShownAgain)
{
    const qint32 id = storePicture(QStringLiteral("LOGO"), { 30, 30 });
    libraryTree().sel = SymbibTreeSelection { nullptr, 45, id, -1, 0 };
    symbib_tree_open_selected();
    ASSERT_EQ(openSymbibObjectType, symbibTyp_picture);
    EXPECT_EQ(symbolEditor().openSymbibObjekt, id);
    EXPECT_EQ(doc().openPage.e_txt[0].Text[0], QStringLiteral("LOGO"));

    ScopedModalHandler handler([](QDialog& dialog) {
        auto& form = static_cast<TeditSymbibBitmap&>(dialog);
        form.nameEdit()->setText(QStringLiteral("BRAND"));
        form.okClick();
        return dialog.result();
    });
    EXPECT_EQ(bitmap_edit(id), id);
    EXPECT_EQ(openSymbibObjectType, symbibTyp_picture);
    EXPECT_EQ(doc().openPage.e_txt[0].Text[0], QStringLiteral("BRAND"));
    EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.value(0);
}

// The picture dialog's "Choose file..." opens the program's own file dialog (the one the modal
// runner shows, with the interface language's dates); the file chosen there names the new picture.
TEST_F(SelectE1bitmapFormTest, ANewPicturesFileIsChosenInTheProgramsFileDialog)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("PUMP.png"));
    QImage image(QSize(20, 10), QImage::Format_RGB32);
    image.fill(Qt::black);
    ASSERT_TRUE(image.save(file, "PNG"));
    // A dialog the runner never sees would wait for a user: close it so the test fails instead.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    guard.start(2000);
    int fileDialogs = 0;
    ScopedModalHandler handler([&](QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            ++fileDialogs;
            files->selectFile(file);
            return 1;
        }
        auto& form = static_cast<TeditSymbibBitmap&>(dialog);
        form.setPageFormat(pageFormat);
        form.findChild<QPushButton*>(QStringLiteral("cabtyp"))->click();
        form.okClick();
        return dialog.result();
    });
    const qint32 id = bitmap_ny();
    EXPECT_EQ(fileDialogs, 1);
    EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.value(0);
    ASSERT_GT(id, 1);
    bitmapRecord stored;
    ASSERT_TRUE(bitmap_load(1, id, stored));
    EXPECT_EQ(stored.name, QStringLiteral("PUMP"));
}

// The size of the picture's page format reads as every number the program shows, with the
// desktop's decimal separator: a comma under a German desktop, like the width and height fields.
TEST_F(SelectE1bitmapFormTest, ThePageFormatSizeUsesTheDesktopsDecimalSeparator)
{
    symbolBib_v200 letter = newHeader(189, QStringLiteral("LETTER"));
    letter.edit_XSize = 2159000;
    letter.edit_ySize = 2794000;
    const qint32 id = addObject(1, letter);
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TeditSymbibBitmap& form = editSymbibBitmap();
    form.setPageFormat(id);
    const QString shown = form.findChild<QLabel*>(QStringLiteral("st1"))->text() + QStringLiteral(" x ")
        + form.findChild<QLabel*>(QStringLiteral("st2"))->text();
    QLocale::setDefault(before);
    EXPECT_EQ(shown, QStringLiteral("215,9 x 279,4"));
}

// The picture's width and height and its page format's width and height each show the library's
// length unit beside them, "?" when the library names none.
TEST_F(SelectE1bitmapFormTest, EveryLengthOfThePictureDialogShowsTheLibrarysLengthUnit)
{
    struct Case {
        const char* name;
        bool unit;
        QString shown;
    };
    const Case cases[] = {
        { "a library with a length unit", true, QStringLiteral("mm") },
        { "a library without one", false, QStringLiteral("?") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        symbibSlot(1).index[0].start_E1[2]
            = c.unit ? addUnit(1, QStringLiteral("mm"), QStringLiteral("millimetre")) : 0;
        QStringList shown;
        ScopedModalHandler look([&](QDialog& dialog) {
            for (const char* name : { "m1", "m1b", "m2", "m3" }) {
                const QLabel* unit = dialog.findChild<QLabel*>(QLatin1String(name));
                shown << (unit ? unit->text() : QStringLiteral("(none)"));
            }
            return 2;
        });
        EXPECT_EQ(bitmap_ny(), 0);
        EXPECT_EQ(shown, QStringList(4, c.shown));
    }
}

// A picture opened from the tree while the undo list holds the steps of the object shown before:
// none of them is offered on the picture, nor could be run there.
TEST_F(SelectE1bitmapFormTest, APictureOpensWithNothingToUndo)
{
    const qint32 id = storePicture(QStringLiteral("LOGO"), { 30, 30 });
    reset_undoList();
    undoList().resize(4); // a step of the layout symbol shown before
    libraryTree().sel = SymbibTreeSelection { nullptr, 45, id, -1, 0 };

    symbib_tree_open_selected();

    ASSERT_EQ(openSymbibObjectType, symbibTyp_picture);
    EXPECT_EQ(undoRecordCount(), 1) << "the list holds its header alone";
}
