// The library properties dialog: what each mode shows, the font choice, the OK check that keeps
// the dialog open, and the new-library and library-settings commands it serves.
#include "editor/symbol_editor_open.h"
#include "formats/library/symbib_header_object.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_search_lists.h"
#include "formats/library_fixture.h"
#include "formats/library_objects_fixture.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "model/translation_slots.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"
#include "support/ui_session_services.h"
#include "ui/library/library_commands.h"
#include "ui/library/library_properties_form.h"
#include "ui/library/search_symbib_form.h"
#include "ui/modal_runner.h"
#include "ui/projectsetup/translation_languages.h"
#include "ui/ui_text_table.h"

#include <QComboBox>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace
{

class LibraryPropertiesForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reset();
        translation_fill_languages_mem();
        translation_send_memCodes_to_comboBoxes();
    }
    void TearDown() override { reset(); }
    static void reset()
    {
        symbib_reset_state();
        doc().replaceWithFresh();
        openSymbibPath.clear();
        openSymbibObjectType = 0;
        // No object of an earlier library is open in the editor: the settings command would
        // open it again in this test's library.
        symbolEditor() = {};
        untitledSymbibName = QStringLiteral("Untitled");
    }
    static QString text(int n) { return lang_get_text(n, programSettings().languageIndex); }
    ScopedMessageWindows messages;
};

} // namespace

// A new library asks for its languages but for no references, and has no dates yet; the
// settings of a library show everything.
TEST_F(LibraryPropertiesForm, ANewLibraryAsksNoReferencesAndHasNoDatesYet)
{
    TsymBibProp& form = symBibProp();
    // An earlier test may have made the form in another language: it shows the texts of the
    // language in use now, as after a language pass.
    form.uiTexts().apply();
    for (const int mode : { 0, 1 }) {
        SCOPED_TRACE(mode);
        form.symbib_prop_set_mode(mode);
        EXPECT_EQ(form.windowTitle(),
            lang_get_text_params(mode == 0 ? 1200 : 1202, programSettings().languageIndex, text(54)));
        QStringList shownTabs;
        for (int t = 0; t < form.pages()->count(); ++t)
            if (form.pages()->isTabVisible(t))
                shownTabs << form.pages()->tabText(t);
        QStringList expected { text(2380), text(2381), text(11124), text(11092) };
        if (mode == 1)
            expected << text(1284);
        EXPECT_EQ(shownTabs, expected);
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(!form.referenceEdit(k)->isHidden(), mode == 1);
        EXPECT_FALSE(form.fontEdit()->isHidden());
    }
}

TEST_F(LibraryPropertiesForm, AFontThatIsNotInstalledIsRefused)
{
    TsymBibProp& form = symBibProp();
    form.fontEdit()->setText(QStringLiteral("Tahoma"));
    form.takeFont(QStringLiteral("No Such Family 4711"));
    EXPECT_EQ(messages.errors, QList<int> { 547 });
    EXPECT_EQ(errorMsg().text1, QStringLiteral("No Such Family 4711"));
    EXPECT_EQ(form.fontEdit()->text(), QStringLiteral("Tahoma"));
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    form.takeFont(families.first());
    EXPECT_EQ(messages.errors.size(), 1);
    EXPECT_EQ(form.fontEdit()->text(), families.first());
    EXPECT_EQ(form.fontEdit()->font().family(), families.first());
}

TEST_F(LibraryPropertiesForm, TheNewLibraryCommandBuildsTheLibraryFromTheDialog)
{
    int shows = 0;
    QString firstLineType;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto& form = dynamic_cast<TsymBibProp&>(dialog);
        ++shows;
        EXPECT_EQ(form.focusWidget(), form.descriptionEdit()) << "typing starts in the description";
        firstLineType = form.lineTextEdit(1)->text();
        // A line type without its gap keeps the dialog open with the trimmed texts.
        form.descriptionEdit()->setPlainText(QStringLiteral("  Motor symbols  "));
        form.lineTextEdit(5)->setText(QStringLiteral(" Long dash "));
        form.lineEdit(5, 0)->setValue(8);
        form.okClick();
        EXPECT_EQ(form.result(), 0);
        EXPECT_EQ(form.descriptionEdit()->toPlainText(), QStringLiteral("Motor symbols"));
        EXPECT_EQ(form.lineTextEdit(5)->text(), QStringLiteral("Long dash"));
        form.lineEdit(5, 1)->setValue(2);
        form.okClick();
        return form.result();
    });
    menu_new_symBibClick();

    EXPECT_EQ(shows, 1);
    EXPECT_EQ(firstLineType, symbib_standard_line_types()[1].name)
        << "a new library offers the standard line types";
    EXPECT_EQ(messages.errors, QList<int> { 581 });
    EXPECT_EQ(openSymbibPath, QStringLiteral("Untitled"));
    symbibHeaderObject header;
    ASSERT_TRUE(symbib_read_slot_header(1, header));
    EXPECT_EQ(header.description, QStringLiteral("Motor symbols"));
    EXPECT_EQ(header.lineTypes[5], (symbibLineType { QStringLiteral("Long dash"), 80000, 20000, 0 }));
    EXPECT_EQ(symbibSlot(1).symbib_lineTypes, header.lineTypes);
    EXPECT_EQ(symbibSlot(1).entryCount(), 8);
}

// While the new library is built the busy cursor shows; it is gone when the library is open.
TEST_F(LibraryPropertiesForm, TheNewLibraryIsBuiltUnderTheBusyCursor)
{
    ScopedModalHandler accept([](QDialog& dialog) {
        auto& form = dynamic_cast<TsymBibProp&>(dialog);
        form.okClick();
        return form.result();
    });
    std::optional<Qt::CursorShape> whileOpening;
    const QMetaObject::Connection watch = QObject::connect(&doc(), &ProjectDocument::opened, [&] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        whileOpening = cursor ? cursor->shape() : Qt::ArrowCursor;
    });
    menu_new_symBibClick();
    QObject::disconnect(watch);
    EXPECT_EQ(whileOpening, Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(LibraryPropertiesForm, TheSettingsCommandRewritesTheHeaderOrChangesNothing)
{
    {
        ScopedModalHandler accept([](QDialog& dialog) {
            auto& form = dynamic_cast<TsymBibProp&>(dialog);
            form.okClick();
            return form.result();
        });
        menu_new_symBibClick();
    }
    ASSERT_FALSE(openSymbibPath.isEmpty());
    doc().setModified(false);
    const QByteArray before = symbibSlot(1).stream;

    // Cancelled: nothing changes.
    {
        ScopedModalHandler cancel([](QDialog&) { return 2; });
        mnu_bibInst();
    }
    EXPECT_EQ(symbibSlot(1).stream, before);
    EXPECT_FALSE(doc().modified);

    QString shownCurrency;
    {
        ScopedModalHandler change([&](QDialog& dialog) {
            auto& form = dynamic_cast<TsymBibProp&>(dialog);
            shownCurrency = form.referenceEdit(0)->text();
            form.descriptionEdit()->setPlainText(QStringLiteral("Renamed"));
            translation_combo_select(*form.translationBox(0), 1);
            translation_combo_select(*form.translationBox(3), 2);
            form.okClick();
            return form.result();
        });
        mnu_bibInst();
    }
    EXPECT_EQ(shownCurrency, symbib_get_symbolBib(1, 2).symbolNamn);
    EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.first();
    EXPECT_TRUE(doc().modified);
    symbibHeaderObject header;
    ASSERT_TRUE(symbib_read_slot_header(1, header));
    EXPECT_EQ(header.description, QStringLiteral("Renamed"));
    EXPECT_EQ(header.translationLang[0], 1);
    EXPECT_EQ(header.translationLang[3], 2);
    EXPECT_EQ(header.trans_counter, 1);
    EXPECT_EQ(symbibLang[1][3], 2);
    for (int id = 2; id <= 7; ++id)
        EXPECT_GT(symbib_get_symbolBib(1, id).typ, 0) << id;
}

// A symbol open in the editor when a new library is made goes with its library: the new
// library's settings, opened and cancelled, open nothing (its id would name another object, or
// none, in the new library).
TEST_F(LibraryPropertiesForm, ANewLibraryForgetsTheObjectTheEditorShowed)
{
    const ScopedUiSessionServices services;
    makeLibrary(1);
    openSymbibPath = QStringLiteral("/tmp/editing.qld");
    for (int n = 0; n < 8; ++n)
        addObject(1, newHeader(190, QStringLiteral("MAKER %1").arg(n)));
    const qint32 relay = addSymbol(1, newHeader(140, QStringLiteral("RELAY")), 2);
    ASSERT_TRUE(symbib_oppnaSymbol(false, true, relay, 2));
    {
        ScopedModalHandler accept([](QDialog& dialog) {
            auto& form = dynamic_cast<TsymBibProp&>(dialog);
            form.okClick();
            return form.result();
        });
        menu_new_symBibClick();
    }
    ASSERT_EQ(openSymbibPath, QStringLiteral("Untitled"));
    EXPECT_EQ(symbolEditor().openSymbibObjekt, 0);
    EXPECT_EQ(symbolEditor().openSymbibVariant, 0);
    EXPECT_EQ(openSymbibObjectType, 0);

    {
        ScopedModalHandler cancel([](QDialog&) { return 2; });
        mnu_bibInst();
    }
    EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.first();
    EXPECT_EQ(symbolEditor().openSymbibObjekt, 0);
}

// The rates were entered against the first default currency; when another becomes the default,
// they are re-based on it, so that a price keeps its value: a cable type priced 100.00 in the new
// default shows 100.00, not 100.00 times its old rate.
TEST_F(LibraryPropertiesForm, ANewDefaultCurrencyKeepsEveryPriceItsValue)
{
    {
        ScopedModalHandler accept([](QDialog& dialog) {
            auto& form = dynamic_cast<TsymBibProp&>(dialog);
            form.okClick();
            return form.result();
        });
        menu_new_symBibClick();
    }
    const qint32 euro = symbib_get_default_valuta(1);
    ASSERT_GT(euro, 0);
    const qint32 krona = addCurrency(1, QStringLiteral("SEK"), 10000, 900); // 1 SEK = 0.09 EUR
    const qint32 dollar = addCurrency(1, QStringLiteral("USD"), 20000, 18000); // 2 USD = 1.80 EUR
    // Rates kept as the smallest amounts: the new rate keeps its digits all the same.
    const qint32 franc = addCurrency(1, QStringLiteral("CHF"), 1, 1); // 0.0001 CHF = 0.0001 EUR
    cableRowRecord row = cableRow(1, 3, true, false, 150, 0);
    row.c8_value = 1; // pack
    row.c10_x100 = 10000; // 100.00 SEK
    symbibObjectExtras extras;
    extras.cableRows = { row };
    addTypeObject(1, symbibTyp_cableType, QStringLiteral("KABEL"), 0, 0, krona, extras);
    // A cable type priced in the default currency after the change.
    const auto shownPrice = [] {
        searchSymbib_invalidate_lists();
        searchSymbib_fill_lists(9, true, false);
        for (const SymbibSearchEntry& e : symbib_search_lists().entries)
            if (e.columns[1] == QStringLiteral("KABEL"))
                return e.columns[10];
        return QString();
    };
    // Prices are shown with the locale's decimal point.
    const QString point = QLocale().decimalPoint();
    ASSERT_EQ(shownPrice(),
        QStringLiteral("9") + point + QStringLiteral("00 ") + symbib_get_symbolBib(1, euro).symbolNamn);

    ScopedModalHandler makeKronaTheDefault([&](QDialog& dialog) {
        if (auto* search = qobject_cast<TsearchSymbib*>(&dialog)) {
            const std::vector<int>& rows = search->model().rows();
            for (int r = 0; r < int(rows.size()); ++r)
                if (symbib_search_lists().entries[size_t(rows[size_t(r)])].columns[1]
                    == QStringLiteral("SEK"))
                    search->dataGrid()->selectRow(r);
            search->okClick();
            return search->result();
        }
        auto& form = dynamic_cast<TsymBibProp&>(dialog);
        form.referenceClick(0);
        form.okClick();
        return form.result();
    });
    mnu_bibInst();

    EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.value(0);
    ASSERT_EQ(symbib_get_default_valuta(1), krona);
    EXPECT_EQ(valuta_get_rate(1, krona), 1.0);
    EXPECT_NEAR(valuta_get_rate(1, euro), 1 / 0.09, 1e-4);
    EXPECT_NEAR(valuta_get_rate(1, dollar), 0.9 / 0.09, 1e-4);
    EXPECT_NEAR(valuta_get_rate(1, franc), 1 / 0.09, 1e-4);
    EXPECT_EQ(shownPrice(), QStringLiteral("100") + point + QStringLiteral("00 SEK"));
}

// In Swedish an object's caption names its noun in lower case, and a neuter noun takes "Nytt":
// the new-library dialog is "Nytt symbolbibliotek", and every new object is "Ny" or "Nytt"
// alike. English captions keep the noun as it is.
TEST_F(LibraryPropertiesForm, CaptionsNameTheirObjectAsTheLanguageSpellsIt)
{
    struct Case {
        int caption;
        int language;
        int noun;
        const char* expected;
    };
    const Case cases[] = {
        { 1200, 1, 54, "Nytt symbolbibliotek" },
        { 1202, 1, 54, "Redigera symbolbibliotek" },
        { 1200, 1, 200, "Ny symbol" },
        { 1200, 1, 218, "Ny komponent" },
        { 1200, 1, 227, "Nytt layoutobjekt" },
        { 1203, 1, 217, "Nytt företag" },
        { 1203, 1, 230, "Nytt kretsschema" },
        { 1203, 1, 222, "Ny kabeltyp" }, // beside "Ny ledartyp" and "Ny valuta"
        { 1203, 2, 222, "New Cable type" },
        { 1201, 1, 228, "Klistra in DIN-skena" },
        { 1370, 1, 216, "Nytt sidformat" },
        { 1200, 2, 54, "New Symbol library" },
        { 2233, 1, 225, "Välj ritningshuvud" }, // the library search window's caption
        { 2233, 2, 225, "Select Drawing head" },
    };
    const QString languageFile = languageFilePath;
    languageFilePath = shippedLanguageFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(lang_get_text_params(c.caption, c.language, lang_get_text(c.noun, c.language)),
            QString::fromUtf8(c.expected));
    }

    const int language = programSettings().languageIndex;
    programSettings().languageIndex = 1;
    TsymBibProp& form = symBibProp();
    form.symbib_prop_set_mode(0);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Nytt symbolbibliotek"));
    programSettings().languageIndex = language;
    languageFilePath = languageFile;
}

// The translations tab names its rows as the project settings name theirs: the base language,
// then the numbered translation slots.
// The font button's dialog offers only the family: the style and size columns and the writing
// system are hidden; the family chosen there is the library's font.
TEST_F(LibraryPropertiesForm, TheFontDialogOffersOnlyTheFamily)
{
    TsymBibProp& form = symBibProp();
    int lists = -1, combos = -1;
    QString chosen;
    ScopedModalHandler choose([&](QDialog& dialog) {
        const auto shown = [](const QWidget* widget) { return !widget->isHidden(); };
        const auto count = [&](const auto& children) { return int(std::count_if(children.begin(), children.end(), shown)); };
        lists = count(dialog.findChildren<QListView*>());
        combos = count(dialog.findChildren<QComboBox*>());
        // The last family of the dialog's own list.
        for (QListView* list : dialog.findChildren<QListView*>()) {
            if (shown(list) && list->model()->rowCount() > 0)
                list->setCurrentIndex(list->model()->index(list->model()->rowCount() - 1, 0));
        }
        chosen = static_cast<QFontDialog&>(dialog).currentFont().family();
        dialog.accept();
        return dialog.result();
    });
    auto* button = form.findChild<QPushButton*>(QStringLiteral("bbFont"));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(combos, 0);
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_EQ(form.fontEdit()->text(), chosen);
}

TEST_F(LibraryPropertiesForm, TheTranslationRowsAreNumberedSlots)
{
    struct Case {
        int language;
        const char* label;
        const char* expected;
    };
    const Case cases[] = {
        { 1, "translate1", "Grundspråk" },
        { 1, "translate2", "Översättningsplats 1" },
        { 1, "translate16", "Översättningsplats 15" },
        { 2, "translate2", "Translation slot 1" },
    };
    const QString languageFile = languageFilePath;
    const int language = programSettings().languageIndex;
    languageFilePath = shippedLanguageFile();
    TsymBibProp& form = symBibProp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        programSettings().languageIndex = c.language;
        form.uiTexts().apply();
        const auto* label = form.findChild<QLabel*>(QString::fromLatin1(c.label));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(c.expected));
    }
    programSettings().languageIndex = language;
    form.uiTexts().apply();
    languageFilePath = languageFile;
}
