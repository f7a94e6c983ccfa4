// The library search window over a library built in the test: filtering and sorting what it
// lists, picking modally, and stepping aside while another dialog is shown.
#include "formats/library/symbib_container.h"
#include "formats/library_objects_fixture.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "session/standard_library_link.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"
#include "support/standing_main_window.h"
#include "support/wait_for.h"
#include "ui/library/library_commands.h"
#include "ui/library/preview_form.h"
#include "ui/library/search_symbib_form.h"
#include "ui/modal_runner.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Types the text into the field key by key, as a user would.
void typeText(QLineEdit* edit, const QString& text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(edit, &press);
    }
}

class SearchSymbibTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reset();
        // The library open for editing in slot 1, which has no file yet.
        makeLibrary(1);
        openSymbibPath = QStringLiteral("lib1.qld");
        doc().projectSetting.symbolDatabas_A1[1] = openSymbibPath;
        for (const char* name : { "Motor", "Lamp", "Mains", "Relay" })
            addObject(1, newHeader(140, QLatin1String(name)));
        addObject(1, newHeader(196, QStringLiteral("Volt")));
    }
    void TearDown() override
    {
        languageFilePath.clear();
        programSettings().languageIndex = kLanguageIndexUnset;
        destroySearchSymbib();
        destroyPreviewForm();
        reset();
    }
    static void reset()
    {
        symbib_reset_state();
        doc().projectSetting = projectSetting_Memory {};
        doc().projectFolder.clear();
        openSymbibPath.clear();
        searchSymbib_reset_lists();
        searchSymbib_invalidate_lists();
        symbib_search_lists().entries.clear();
    }
    static QStringList listed(TsearchSymbib& form)
    {
        QStringList out;
        const QAbstractItemModel* model = form.dataGrid()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r, 0).data().toString();
        return out;
    }
    static QString current(TsearchSymbib& form)
    {
        return form.dataGrid()->currentIndex().siblingAtColumn(0).data().toString();
    }
    // The row the window marks when an opener of objects to place asks for `kind` (0: any),
    // naming `named` (0: none), in the window kept open or the modal one; the window goes again.
    static QString markedWhenOpened(bool keptOpen, qint32 named, qint32 kind)
    {
        programSettings().computerSetting.keep_searchSymbib_opened = keptOpen;
        QString marked;
        ScopedModalHandler handler([&](QDialog&) {
            marked = current(searchSymbib());
            return 2;
        });
        searchSymbib_pick_to_place(11, named, kind);
        if (keptOpen) {
            EXPECT_TRUE(searchSymbib().isVisible());
            marked = current(searchSymbib());
            searchSymbib().hide();
        }
        return marked;
    }
};

} // namespace

TEST_F(SearchSymbibTest, FiltersAsTheUserTypesAndSortsByTheClickedColumn)
{
    TsearchSymbib& form = searchSymbib();
    form.showModeless(11);
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(listed(form), (QStringList { "Lamp", "Mains", "Motor", "Relay" }));

    struct Case {
        const char* typed;
        QStringList shown;
    };
    const Case cases[] = {
        { "m*", { "Mains", "Motor" } },
        { "*a*", { "Lamp", "Mains", "Relay" } },
        { "x*", {} },
        { "*", { "Lamp", "Mains", "Motor", "Relay" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* name = form.filterEdit(0);
        ASSERT_NE(name, nullptr);
        name->clear();
        typeText(name, QLatin1String(c.typed));
        // The list follows half a second after the last key.
        EXPECT_TRUE(waitFor([&] { return listed(form) == c.shown; }));
    }

    // The same header twice: ascending, then descending; a typed filter sorts ascending again.
    form.sortColumn(1);
    EXPECT_EQ(listed(form), (QStringList { "Relay", "Motor", "Mains", "Lamp" }));
    form.sortColumn(1);
    EXPECT_EQ(listed(form), (QStringList { "Lamp", "Mains", "Motor", "Relay" }));
    form.sortColumn(1);
    form.refilter();
    EXPECT_EQ(listed(form), (QStringList { "Lamp", "Mains", "Motor", "Relay" }));
}

// The Standard library the build ships: a symbol's description holds its Swedish name as well,
// so that a Swedish user's search in the description column finds the symbol.
TEST_F(SearchSymbibTest, TheStandardSymbolsAreFoundByTheirSwedishNames)
{
    reset();
    QTemporaryDir folder;
    const QString path = folder.filePath(kStandardLibraryFile);
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUELT_PROGRAM_DIR "/Database/") + kStandardLibraryFile, path));
    ASSERT_TRUE(symbib_open_slot(1, path, true));
    openSymbibPath = path;
    doc().projectSetting.symbolDatabas_A1[1] = path;
    TsearchSymbib& form = searchSymbib();
    form.showModeless(11);
    struct Case {
        const char* typed;
        const char* found;
    };
    const Case cases[] = {
        { "*kontaktor*", "CONTACTOR_COIL" },
        { "*motorskydd*", "MOTOR_PROTECTIVE_BREAKER" },
        { "*signallampa*", "INDICATOR_LIGHT" },
        { "*frekvensomriktare*", "FREQUENCY_CONVERTER" },
        { "*contactor*", "CONTACTOR_COIL" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* description = form.filterEdit(2);
        ASSERT_NE(description, nullptr);
        description->clear();
        typeText(description, QString::fromUtf8(c.typed));
        EXPECT_TRUE(waitFor([&] { return listed(form).contains(QLatin1String(c.found)); }))
            << listed(form).join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(SearchSymbibTest, PicksModallyAndIgnoresOKWithoutARow)
{
    ScopedMessageWindows messages;
    TsearchSymbib& form = searchSymbib();
    struct Case {
        const char* name;
        int category;
        qint32 preselect;
        int result;
        qint32 bibID;
    };
    // Objects from entry 2: Motor 2, Lamp 3, Mains 4, Relay 5, Volt 6.
    const Case cases[] = {
        { "preselected symbol", 11, 4, 1, 4 },
        { "first row without preselection", 11, -1, 1, 3 },
        { "units", 4, 6, 1, 6 },
        { "empty category: OK does nothing", 1, -1, 2, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedModalHandler handler([&](QDialog&) {
            if (!form.dataGrid()->currentIndex().isValid() && form.model().rowCount() > 0)
                form.dataGrid()->selectRow(0);
            form.okClick();
            if (form.result() == 1)
                return 1;
            form.cancelClick();
            return form.result();
        });
        EXPECT_EQ(form.pick(c.category, c.preselect), c.result);
        EXPECT_EQ(form.bibID, c.bibID);
    }
    EXPECT_TRUE(messages.errors.isEmpty());

    // A preselected object that is not listed is reported when the window shows.
    ScopedModalHandler cancel([&](QDialog&) { return 2; });
    form.pick(11, 99);
    EXPECT_EQ(messages.errors, QList<int> { 620 });
}

// An opener that names an object (Insert revision mark names the project's default) finds it
// marked, whether the window closes after the pick or is kept open: not the first row.
TEST_F(SearchSymbibTest, TheObjectTheOpenerNamesIsMarkedInTheWindowKeptOpenToo)
{
    doc().projectFolder = QStringLiteral("/tmp/project/");
    const qint32 named = 5; // Relay, the last row by name
    // Kept open first: a modal pick leaves its preselection behind for the next opener.
    for (const bool keptOpen : { true, false }) {
        SCOPED_TRACE(keptOpen ? "kept open" : "modal");
        EXPECT_EQ(markedWhenOpened(keptOpen, named, 0), QStringLiteral("Relay"));
    }
    programSettings().computerSetting.keep_searchSymbib_opened = false;
}

// The object picked last is not marked where the next opener's type hides it: Insert revision
// mark after a symbol was picked opens without a message, in the window kept open as in the
// modal one.
TEST_F(SearchSymbibTest, TheObjectPickedLastOfAnotherTypeIsNotReportedMissing)
{
    ScopedMessageWindows messages;
    doc().projectFolder = QStringLiteral("/tmp/project/");
    for (const bool keptOpen : { true, false }) {
        SCOPED_TRACE(keptOpen ? "kept open" : "modal");
        {
            ScopedModalHandler picked([](QDialog&) { return 2; });
            searchSymbib_pick_modal(11, 4, 0); // Mains, picked last
        }
        EXPECT_NE(markedWhenOpened(keptOpen, 0, 196), QStringLiteral("Mains"));
        EXPECT_EQ(messages.errors, QList<int> {});
    }
    programSettings().computerSetting.keep_searchSymbib_opened = false;
}

// The special-symbol choosers open the window on one type; Insert symbol after them lists every
// type again.
TEST_F(SearchSymbibTest, ATypeFilterAnOpenerSetIsNotKeptForTheNextOpener)
{
    QString typeFilter;
    ScopedModalHandler handler([&](QDialog&) {
        QLineEdit* type = searchSymbib().filterEdit(1);
        typeFilter = type ? type->text() : QStringLiteral("none");
        return 2;
    });
    searchSymbib_pick_modal(11, 0, 196);
    EXPECT_NE(typeFilter, QStringLiteral("*"));
    EXPECT_FALSE(typeFilter.isEmpty());
    searchSymbib_pick_modal(11, 0, 0);
    EXPECT_EQ(typeFilter, QStringLiteral("*"));
}

TEST_F(SearchSymbibTest, AnotherDialogHidesItAndItComesBackWithItsFiltersAndRow)
{
    TsearchSymbib& form = searchSymbib();
    form.showModeless(11);
    form.filterEdit(0)->setText(QStringLiteral("m*"));
    form.refilter();
    form.dataGrid()->selectRow(1);
    ASSERT_EQ(current(form), QStringLiteral("Motor"));

    FormBase other;
    bool hiddenMeanwhile = false;
    {
        ScopedModalHandler handler([&](QDialog&) {
            hiddenMeanwhile = !form.isVisible();
            return 2;
        });
        other.showCentred();
    }
    EXPECT_TRUE(hiddenMeanwhile);
    EXPECT_FALSE(form.isVisible());
    // Back 100 ms later, with the same filter and row.
    EXPECT_TRUE(waitFor([&] { return form.isVisible(); }));
    EXPECT_EQ(form.filterEdit(0)->text(), QStringLiteral("m*"));
    EXPECT_EQ(listed(form), (QStringList { "Mains", "Motor" }));
    EXPECT_EQ(current(form), QStringLiteral("Motor"));

    // A window that was not on screen stays hidden.
    form.hide();
    {
        ScopedModalHandler handler([](QDialog&) { return 2; });
        other.showCentred();
    }
    waitPast(200);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(SearchSymbibTest, PreviewShowsTheSymbolOfTheCurrentRowWhileTheWindowIsOpen)
{
    ScopedMessageWindows messages;
    programSettings().computerSetting.color32_preview_background = 0xffffff;
    programSettings().computerSetting.color32_preview_foreground = 0x0000ff;
    const qint32 valve = addSymbol(1, newHeader(140, QStringLiteral("Valve")), 1);
    TsearchSymbib& form = searchSymbib();
    form.showModeless(11);
    ASSERT_TRUE(form.isVisible());
    auto selectRow = [&](const QString& name) {
        const int row = int(listed(form).indexOf(name));
        ASSERT_GE(row, 0);
        form.dataGrid()->setCurrentIndex(form.dataGrid()->model()->index(row, 0));
    };
    auto inkPixels = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == 0xff0000ffu;
        return n;
    };

    // Selecting a row alone shows no preview; the preview button does.
    selectRow(QStringLiteral("Valve"));
    EXPECT_EQ(previewFormIfCreated() == nullptr || !previewFormIfCreated()->isVisible(), true);
    form.previewButton()->click();
    TPreview* preview = previewFormIfCreated();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->symbolBibID, valve);
    EXPECT_EQ(preview->symbolBibID_ID, 1);
    EXPECT_GT(inkPixels(preview->previewImage()), 20);

    // While it is shown it follows the current row; a symbol without graphics is reported and
    // leaves an empty picture.
    const qint32 motor
        = symbib_search_lists()
              .entries[size_t(form.model().rows()[size_t(listed(form).indexOf(QStringLiteral("Motor")))])]
              .bibID;
    selectRow(QStringLiteral("Motor"));
    EXPECT_EQ(preview->symbolBibID, motor);
    EXPECT_EQ(messages.errors, QList<int> { 24 });
    EXPECT_EQ(inkPixels(preview->previewImage()), 0);

    // It goes with the search window that showed it, and forgets what it showed.
    form.hide();
    EXPECT_FALSE(preview->isVisible());
    EXPECT_EQ(preview->symbolBibID, 0);
}

TEST_F(SearchSymbibTest, TheLibraryDialogsChooseThroughTheModalWindow)
{
    ScopedMessageWindows messages;
    struct Case {
        const char* name;
        int answer; // 1 OK, 2 cancel
        qint32 chosen;
    };
    const Case cases[] = {
        { "OK on the preselected symbol", 1, 4 },
        { "cancelled", 2, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedModalHandler handler([&](QDialog&) {
            if (c.answer == 1)
                searchSymbib().okClick();
            else
                searchSymbib().cancelClick();
            return searchSymbib().result();
        });
        EXPECT_EQ(searchSymbib_choose(11, 4, 0), c.chosen);
    }
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(SearchSymbibTest, FiltersStandOverTheirColumnsAndARowIsCurrentFromTheStart)
{
    TsearchSymbib& form = searchSymbib();
    form.resize(508, 516);
    // Shown twice with another category between: the filters of the earlier showing are gone
    // and the new ones line up with the columns again.
    for (int category : { 11, 4, 11 }) {
        SCOPED_TRACE(category);
        form.showModeless(category);
        QApplication::processEvents();
        ASSERT_TRUE(form.isVisible());
        ASSERT_GT(form.model().rowCount(), 0);
        EXPECT_EQ(form.dataGrid()->currentIndex().row(), 0);
        const QHeaderView* header = form.dataGrid()->horizontalHeader();
        ASSERT_EQ(form.filterCount(), header->count());
        for (int k = 0; k < form.filterCount(); ++k) {
            SCOPED_TRACE(k);
            const QLineEdit* filter = form.filterEdit(k);
            const int columnLeft = header->mapTo(&form, QPoint(header->sectionViewportPosition(k), 0)).x();
            EXPECT_NEAR(filter->mapTo(&form, QPoint(0, 0)).x(), columnLeft, 2);
            EXPECT_NEAR(filter->width(), header->sectionSize(k), 2);
        }
    }
}

// Opened again after it was closed, the window kept open stands centred over the main window,
// wherever an earlier opening left it.
TEST_F(SearchSymbibTest, TheWindowKeptOpenOpensCentredOverTheMainWindow)
{
    StandingMainWindow main;
    // The main window fills the screen, as a maximised one does: a window centred over it is on
    // the screen.
    main.window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    {
        TsearchSymbib& form = searchSymbib();
        for (int opening = 0; opening < 2; ++opening) {
            SCOPED_TRACE(opening);
            form.showModeless(11);
            QApplication::processEvents();
            ASSERT_TRUE(form.isVisible());
            EXPECT_LE(
                (form.frameGeometry().center() - main.window.frameGeometry().center()).manhattanLength(), 2);
            form.move(20, 30); // the user puts it aside, then closes it
            QApplication::processEvents();
            form.cancelClick();
        }
    }
    destroySearchSymbib();
}

// The cable type picker shows a row's earth and screen in the interface language's yes and no.
TEST_F(SearchSymbibTest, TheCableTypePickerShowsEarthAndScreenInTheInterfaceLanguage)
{
    const qint32 mm = addUnit(1, QStringLiteral("mm2"), QStringLiteral("square millimetres"));
    symbibObjectExtras cable;
    cable.cableRows = { cableRow(3, 3, true, false, 150, mm), cableRow(7, 4, false, true, 250, mm) };
    addTypeObject(1, 195, QStringLiteral("EKK"), 0, 0, 0, cable, true);
    languageFilePath = shippedLanguageFile();
    ASSERT_TRUE(lang_test_file(languageFilePath));
    struct Case {
        int language;
        QString yes;
        QString no;
    };
    const Case cases[] = { { 2, QStringLiteral("Yes"), QStringLiteral("No") },
        { 1, QStringLiteral("Ja"), QStringLiteral("Nej") } };
    TsearchSymbib& form = searchSymbib();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        programSettings().languageIndex = c.language;
        searchSymbib_invalidate_lists();
        form.showModeless(5);
        QApplication::processEvents();
        const QAbstractItemModel* model = form.dataGrid()->model();
        const auto column = [&](int textNr) {
            for (int k = 0; k < model->columnCount(); ++k) {
                if (model->headerData(k, Qt::Horizontal).toString() == lang_get_text(textNr, c.language))
                    return k;
            }
            return -1;
        };
        const int earth = column(1582);
        const int screen = column(1583);
        ASSERT_GE(earth, 0);
        ASSERT_GE(screen, 0);
        QStringList shown;
        for (int r = 0; r < model->rowCount(); ++r)
            shown << model->index(r, earth).data().toString() + QLatin1Char('/')
                    + model->index(r, screen).data().toString();
        QStringList expected { c.yes + QLatin1Char('/') + c.no, c.no + QLatin1Char('/') + c.yes };
        shown.sort();
        expected.sort();
        EXPECT_EQ(shown, expected);
        form.close();
    }
}
