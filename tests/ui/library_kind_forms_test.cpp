// The dialogs of companies, currencies, component groups, units, page formats, DIN rails, cable
// ducts and engravings, driven as a user fills them: objects created and stored, invalid entries refused with
// their messages, and a new page format found by the look-ups that page frames use.
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library_objects_fixture.h"
#include "model/library_lookups.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "render/library_tree.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"
#include "support/translation_languages.h"
#include "ui/library/library_commands.h"
#include "ui/library/library_kind_forms.h"
#include "ui/library/preview_form.h"
#include "ui/modal_runner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace
{

class LibraryKindForms : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        symbib_reset_state();
        installSymbibSlotAccess();
        symbib_useTranslation = 0;
        makeLibrary(1, { { 0, 1 } });
    }
    void TearDown() override
    {
        destroyLibraryObjectForms();
        symbib_reset_state();
        ShippedLanguage::TearDown();
    }

    // Answers the dialog as a user: fills it, presses OK, and gives what the dialog closed
    // with (1 = stored; 0 = still open after an error, which the test then cancels).
    static ModalRunner::Handler user(std::function<void(LibraryObjectForm&)> fill)
    {
        return [fill](QDialog& dialog) {
            auto& form = static_cast<LibraryObjectForm&>(dialog);
            fill(form);
            form.okClick();
            return form.result();
        };
    }

    static void type(LibraryObjectForm& form, int field, const QString& text)
    {
        form.setFieldText(field, text);
    }

    // The rail's two default lines were each reported outside the width, by their labels.
    void expectBothDefaultLinesReported() const
    {
        EXPECT_EQ(messages.errors, (QList<int> { 292, 292 }));
        ASSERT_EQ(messages.errorBodies.size(), 2);
        EXPECT_TRUE(messages.errorBodies[0].contains(QStringLiteral("Line 1")));
        EXPECT_TRUE(messages.errorBodies[1].contains(QStringLiteral("Line 2")));
    }
    ScopedMessageWindows messages;
};

struct KindCase {
    const char* name;
    qint32 typ;
    std::vector<std::pair<int, QString>> texts; // field, typed text
    std::vector<std::pair<int, double>> values; // number, typed value
    std::vector<qint32> storedValues;
};

const std::vector<KindCase>& kindCases()
{
    static const std::vector<KindCase> cases = {
        { "company", symbibTyp_company,
            { { companyField::name, QStringLiteral("Acme AB") },
                { companyField::phone, QStringLiteral("+46 8 1") },
                { companyField::email, QStringLiteral("info@acme.example") },
                { companyField::other, QStringLiteral("line one\nline two") } },
            {}, {} },
        { "currency", symbibTyp_currency,
            { { currencyField::shortName, QStringLiteral("EUR") },
                { currencyField::name, QStringLiteral("Euro") } },
            { { currencyField::amount, 1.0 }, { currencyField::defaultAmount, 11.25 } }, { 10000, 112500 } },
        { "component group", symbibTyp_componentGroup,
            { { groupField::shortName, QStringLiteral("RLY") },
                { groupField::description, QStringLiteral("Relays") } },
            {}, {} },
        { "unit", symbibTyp_unit,
            { { unitField::shortName, QStringLiteral("mm") },
                { unitField::description, QStringLiteral("Millimetre") } },
            {}, {} },
        { "page format", symbibTyp_pageFormat,
            { { pageFormatField::shortName, QStringLiteral("A4") },
                { pageFormatField::description, QStringLiteral("A4 landscape") } },
            { { pageFormatField::width, 297.0 }, { pageFormatField::height, 210.0 } }, { 2970000, 2100000 } },
        // Rail and duct names are stored upper case; the dialogs' defaults make valid objects.
        { "DIN rail", symbibTyp_dinRail,
            { { dinRailField::name, QStringLiteral("TS35") },
                { dinRailField::description, QStringLiteral("Top hat rail") } },
            { { dinRailField::width, 35.0 }, { dinRailField::length, 1000.0 } },
            { 10000000, 350000, 50000, 300000, 0, 0, 0, 0, 0 } },
        { "cable duct", symbibTyp_cableDuct,
            { { cableDuctField::name, QStringLiteral("K60X40") },
                { cableDuctField::description, QStringLiteral("Slotted duct") } },
            { { cableDuctField::height, 60.0 }, { cableDuctField::textHeight, 3.5 } },
            { 4000000, 600000, 400000, 35000, 0, 0, 0 } },
        { "engraving", symbibTyp_engraving,
            { { engravingField::name, QStringLiteral("MAIN SWITCH") },
                { engravingField::plateColour, QStringLiteral("Red") },
                { engravingField::textFont, QStringLiteral("Arial") } },
            { { engravingField::plateWidth, 50.0 } },
            { 500000, 400000, 1000000, 1000000, 25000, 1, 0, 0, 0, 0 } },
    };
    return cases;
}

} // namespace

TEST_F(LibraryKindForms, EachKindIsCreatedThroughItsDialogAndStored)
{
    for (const KindCase& c : kindCases()) {
        SCOPED_TRACE(c.name);
        const symbibObjectKind& kind = *symbib_object_kind(c.typ);
        QString title;
        ScopedModalHandler handler(user([&](LibraryObjectForm& form) {
            title = form.windowTitle();
            for (const auto& [field, text] : c.texts)
                type(form, field, QStringLiteral("  ") + text); // the check trims
            for (const auto& [value, shown] : c.values)
                form.valueEdit(value)->setValue(shown);
        }));
        const qint32 id = symbibPop_addClick(kind.treeGroup);
        ASSERT_GT(id, 1);
        EXPECT_TRUE(messages.errors.isEmpty());
        EXPECT_TRUE(title.contains(lang_get_text(kind.nameTextNr, programSettings().languageIndex)));
        symbibObjectRecord stored;
        ASSERT_TRUE(symbib_object_load(1, c.typ, id, stored));
        EXPECT_EQ(stored.status, 0);
        for (const auto& [field, text] : c.texts)
            EXPECT_EQ(stored.texts[size_t(field)][0], text) << field;
        EXPECT_EQ(
            stored.values, c.storedValues.empty() ? std::vector<qint32>(kind.values.size()) : c.storedValues);
    }
}

// A company typed while the library shows its second language gets that name in the base
// language too, where lookups by name and the imports find it.
TEST_F(LibraryKindForms, ANameTypedInAnotherLanguageStandsInTheBaseLanguageToo)
{
    makeLibrary(1, { { 0, 1 }, { 1, 2 } });
    symbib_useTranslation = 1;
    ScopedModalHandler handler(
        user([](LibraryObjectForm& form) { type(form, companyField::name, "Acme GmbH"); }));
    const qint32 id = symbibPop_addClick(symbib_object_kind(symbibTyp_company)->treeGroup);
    symbib_useTranslation = 0;
    ASSERT_GT(id, 1);
    symbibObjectRecord stored;
    ASSERT_TRUE(symbib_object_load(1, symbibTyp_company, id, stored));
    EXPECT_EQ(stored.texts[size_t(companyField::name)][1], QStringLiteral("Acme GmbH"));
    EXPECT_EQ(stored.texts[size_t(companyField::name)][0], QStringLiteral("Acme GmbH"));
}

// A new object's dialog opens with the cursor in its first field, so that what the user types
// at once is the name and is not lost.
TEST_F(LibraryKindForms, ANewObjectsDialogOpensWithTheCursorInItsFirstField)
{
    const std::pair<qint32, int> firstFields[]
        = { { symbibTyp_company, companyField::name }, { symbibTyp_currency, currencyField::shortName } };
    for (const auto& [typ, field] : firstFields) {
        SCOPED_TRACE(typ);
        QWidget* focused = nullptr;
        QWidget* expected = nullptr;
        ScopedModalHandler handler([&](QDialog& dialog) {
            auto& form = static_cast<LibraryObjectForm&>(dialog);
            focused = form.focusWidget();
            expected = form.textWidget(field);
            return 0;
        });
        symbibPop_addClick(symbib_object_kind(typ)->treeGroup);
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(focused, expected);
    }
}

// A text kept per language of the library carries the translation mark, and the mark follows
// the library's languages, not those of a project that happens to be open.
TEST_F(LibraryKindForms, TheTranslatedTextsAreMarkedWhileTheLibraryHasLanguages)
{
    struct Kind {
        qint32 typ;
        size_t marks; // the translated texts of the kind
    };
    const Kind kinds[] = { { symbibTyp_company, 11 }, { symbibTyp_currency, 0 }, { symbibTyp_dinRail, 1 },
        { symbibTyp_cableDuct, 1 }, { symbibTyp_engraving, 4 } };
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> libraryLanguages;
        bool projectLanguages;
        bool shown;
    };
    const Case cases[] = {
        { "the library has two languages, no project is open", { { 0, 1 }, { 1, 2 } }, false, true },
        { "only the open project has languages", {}, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeLibrary(1, c.libraryLanguages);
        doc().projectFolder = c.projectLanguages ? QStringLiteral("/projects/Plant/") : QString();
        setProjectLanguages(c.projectLanguages);
        for (const Kind& k : kinds) {
            SCOPED_TRACE(k.typ);
            std::vector<bool> shown;
            ScopedModalHandler handler([&](QDialog& dialog) {
                for (QLabel* mark : static_cast<LibraryObjectForm&>(dialog).translationMarks())
                    shown.push_back(mark->isVisibleTo(&dialog));
                return 2;
            });
            symbibPop_addClick(symbib_object_kind(k.typ)->treeGroup);
            EXPECT_EQ(shown, std::vector<bool>(k.marks, c.shown));
        }
    }
    doc().replaceWithFresh();
}

TEST_F(LibraryKindForms, EachKindShowsItsOwnNameInTheTitle)
{
    // Every kind's name text is a different word: none shows another kind's name.
    const int language = programSettings().languageIndex;
    QStringList names;
    for (const KindCase& c : kindCases())
        names.append(lang_get_text(symbib_object_kind(c.typ)->nameTextNr, language));
    EXPECT_EQ(names,
        (QStringList { QStringLiteral("Company"), QStringLiteral("Currency"),
            QStringLiteral("Component group"), QStringLiteral("Unit"), QStringLiteral("Page format"),
            QStringLiteral("DIN rail"), QStringLiteral("Cable duct"), QStringLiteral("Engraving") }));
}

TEST_F(LibraryKindForms, AnInvalidEntryIsRefusedWithItsMessageAndNothingIsStored)
{
    addUnit(1, QStringLiteral("MM"), QStringLiteral("Millimetre"));
    struct Case {
        const char* name;
        qint32 typ;
        std::function<void(LibraryObjectForm&)> fill;
        int error;
    };
    const Case cases[] = {
        { "company without a name", symbibTyp_company,
            [](LibraryObjectForm& f) { type(f, companyField::name, QStringLiteral("   ")); }, 240 },
        { "currency without a short name", symbibTyp_currency,
            [](LibraryObjectForm& f) { type(f, currencyField::shortName, QString()); }, 261 },
        { "group without a short name", symbibTyp_componentGroup,
            [](LibraryObjectForm& f) { type(f, groupField::shortName, QString()); }, 243 },
        // The comparison of names ignores case.
        { "unit named like another", symbibTyp_unit,
            [](LibraryObjectForm& f) { type(f, unitField::shortName, QStringLiteral("mm")); }, 239 },
        { "new page format of status 2", symbibTyp_pageFormat,
            [](LibraryObjectForm& f) {
                type(f, pageFormatField::shortName, QStringLiteral("A3"));
                f.statusBox()->setCurrentIndex(2);
            },
            251 },
        { "page format wider than can be stored", symbibTyp_pageFormat,
            [](LibraryObjectForm& f) {
                type(f, pageFormatField::shortName, QStringLiteral("A0"));
                f.valueEdit(pageFormatField::width)->setValue(300000);
            },
            994 },
        { "rail without a name", symbibTyp_dinRail,
            [](LibraryObjectForm& f) { type(f, dinRailField::name, QStringLiteral(" ")); }, 293 },
        { "rail longer than can be stored", symbibTyp_dinRail,
            [](LibraryObjectForm& f) {
                type(f, dinRailField::name, QStringLiteral("TS35"));
                f.valueEdit(dinRailField::length)->setValue(300000);
            },
            996 },
        { "rail line outside the width", symbibTyp_dinRail,
            [](LibraryObjectForm& f) {
                type(f, dinRailField::name, QStringLiteral("TS15"));
                f.valueEdit(dinRailField::length)->setValue(400); // the dialog kept the last length
                f.valueEdit(dinRailField::width)->setValue(15);
            },
            292 },
        { "duct without a name", symbibTyp_cableDuct,
            [](LibraryObjectForm& f) { type(f, cableDuctField::name, QString()); }, 274 },
        // A plate as wide as its drawing area is accepted; a wider one is not.
        { "plate wider than its drawing area", symbibTyp_engraving,
            [](LibraryObjectForm& f) {
                type(f, engravingField::name, QStringLiteral("WIDE"));
                f.valueEdit(engravingField::plateWidth)->setValue(101);
            },
            627 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.errors.clear();
        const qint64 entries = symbibSlot(1).entryCount();
        int closedWith = -1;
        ScopedModalHandler handler([&](QDialog& dialog) {
            auto& form = static_cast<LibraryObjectForm&>(dialog);
            c.fill(form);
            form.okClick();
            closedWith = form.result();
            return 2; // the user gives up
        });
        EXPECT_EQ(symbibPop_addClick(symbib_object_kind(c.typ)->treeGroup), 0);
        EXPECT_EQ(messages.errors, QList<int> { c.error });
        EXPECT_NE(closedWith, 1); // the dialog stayed open
        EXPECT_EQ(symbibSlot(1).entryCount(), entries);
    }
}

TEST_F(LibraryKindForms, APageFormatCreatedInTheDialogIsFoundByThePageFrameLookups)
{
    ScopedModalHandler handler(user([](LibraryObjectForm& form) {
        type(form, pageFormatField::shortName, QStringLiteral("A3"));
        form.valueEdit(pageFormatField::width)->setValue(420);
        form.valueEdit(pageFormatField::height)->setValue(297);
    }));
    const qint32 id = symbibPop_addClick(symbib_object_kind(symbibTyp_pageFormat)->treeGroup);
    ASSERT_GT(id, 1);
    EXPECT_EQ(pappersformat_find_by_name(1, QStringLiteral("A3")), id);
    qint32 width = 0, height = 0;
    EXPECT_EQ(pappersformat_get_name_size(1, id, width, height), QStringLiteral("A3"));
    EXPECT_EQ(width, 4200000);
    EXPECT_EQ(height, 2970000);
}

TEST_F(LibraryKindForms, EditingShowsTheObjectAndWithdrawingACompanyIsConfirmed)
{
    const qint32 id = addCompany(1, QStringLiteral("Acme AB"));
    struct Case {
        const char* name;
        int answer;
        bool stored;
    };
    const Case cases[] = { { "withdrawal declined", 2, false }, { "withdrawal confirmed", 1, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.questions.clear();
        messages.answer = c.answer;
        QString shownName;
        bool faxEnabled = true;
        ScopedModalHandler handler(user([&](LibraryObjectForm& form) {
            shownName = form.fieldText(companyField::name);
            form.statusBox()->setCurrentIndex(2);
            faxEnabled = form.textWidget(companyField::fax)->isEnabled();
        }));
        EXPECT_EQ(symbib_object_edit_command(symbibTyp_company, id), c.stored ? id : 0);
        EXPECT_EQ(shownName, QStringLiteral("Acme AB"));
        EXPECT_FALSE(faxEnabled); // a withdrawn company keeps its name and phone only
        EXPECT_EQ(messages.questions, QList<int> { 18 });
        EXPECT_EQ(symbib_get_symbolBib(1, id).status, c.stored ? 2 : 0);
    }
}

TEST_F(LibraryKindForms, CopiedObjectsArePastedThroughTheirDialog)
{
    const qint32 unit = addUnit(1, QStringLiteral("kg"), QStringLiteral("Kilogram"));
    ASSERT_TRUE(symbib_object_copy_command(symbibTyp_unit, unit));
    QString title, shown;
    ScopedModalHandler handler(user([&](LibraryObjectForm& form) {
        title = form.windowTitle();
        shown = form.fieldText(unitField::shortName);
        // The superscript buttons append to the short name.
        static_cast<TeditEnhet&>(form).squareButton()->click();
    }));
    const qint32 id = symbib_object_paste_command();
    ASSERT_GT(id, unit);
    EXPECT_EQ(shown, QStringLiteral("kg"));
    EXPECT_EQ(title,
        lang_get_text_params(1201, programSettings().languageIndex,
            lang_get_text(symbib_object_kind(symbibTyp_unit)->nameTextNr, programSettings().languageIndex)));
    EXPECT_EQ(symbib_get_symbolBib(1, id).symbolNamn, QStringLiteral("kg²"));
}

TEST_F(LibraryKindForms, ANewObjectOfAnotherStatusIsToldWhatIsWrong)
{
    // Each kind's refusal of a new object that is not of status "new" says so.
    for (const KindCase& c : kindCases()) {
        SCOPED_TRACE(c.name);
        messages.errors.clear();
        messages.errorBodies.clear();
        ScopedModalHandler handler([&](QDialog& dialog) {
            auto& form = static_cast<LibraryObjectForm&>(dialog);
            for (const auto& [field, text] : c.texts)
                type(form, field, text + QStringLiteral(" 2"));
            form.statusBox()->setCurrentIndex(1);
            form.okClick();
            return 2;
        });
        symbibPop_addClick(symbib_object_kind(c.typ)->treeGroup);
        EXPECT_EQ(messages.errors, QList<int> { symbib_object_kind(c.typ)->errorNewNotStatus0 });
        ASSERT_EQ(messages.errorBodies.size(), 1);
        EXPECT_TRUE(messages.errorBodies[0].contains(QStringLiteral("status")))
            << messages.errorBodies[0].toStdString();
    }
}

TEST_F(LibraryKindForms, RailAndDuctDialogsNameWhatIsWrongAndStoreTheirListChoices)
{
    // A rail whose width leaves both default lines outside reports each line by its label.
    messages.errors.clear();
    messages.errorBodies.clear();
    {
        ScopedModalHandler handler([&](QDialog& dialog) {
            auto& form = static_cast<LibraryObjectForm&>(dialog);
            type(form, dinRailField::name, QStringLiteral("TS7"));
            form.valueEdit(dinRailField::width)->setValue(5);
            form.okClick();
            return 2;
        });
        EXPECT_EQ(symbibPop_addClick(symbib_object_kind(symbibTyp_dinRail)->treeGroup), 0);
    }
    expectBothDefaultLinesReported();

    // A duct named like another is refused with the name in the message.
    ScopedModalHandler first(user([](LibraryObjectForm& form) {
        type(form, cableDuctField::name, QStringLiteral("k40"));
        form.choiceBox(cableDuctField::ductLook)->setCurrentIndex(1);
        form.choiceBox(cableDuctField::textLook)->setCurrentIndex(4);
        form.choiceBox(cableDuctField::rotation)->setCurrentIndex(2);
    }));
    const qint32 duct = symbibPop_addClick(symbib_object_kind(symbibTyp_cableDuct)->treeGroup);
    ASSERT_GT(duct, 1);
    const symbolBib_v200 h = symbib_get_symbolBib(1, duct);
    EXPECT_EQ(h.symbolNamn, QStringLiteral("K40"));
    EXPECT_EQ(h.origoX, 2); // the second appearance is stored as code 2
    EXPECT_EQ(h.origoY, 5);
    EXPECT_EQ(h.start_E1[3], 2);

    messages.errors.clear();
    messages.errorBodies.clear();
    int shownLook = -1;
    ScopedModalHandler again([&](QDialog& dialog) {
        auto& form = static_cast<LibraryObjectForm&>(dialog);
        shownLook = form.choiceBox(cableDuctField::ductLook)->currentIndex();
        type(form, cableDuctField::name, QStringLiteral("K40 "));
        form.okClick();
        return 2;
    });
    EXPECT_EQ(symbibPop_addClick(symbib_object_kind(symbibTyp_cableDuct)->treeGroup), 0);
    EXPECT_EQ(shownLook, 0); // a new duct starts from the first appearance
    EXPECT_EQ(messages.errors, QList<int> { 852 });
    ASSERT_EQ(messages.errorBodies.size(), 1);
    EXPECT_TRUE(messages.errorBodies[0].contains(QStringLiteral("K40")));
}

// Leaving a line field for another checks the lines once: the error window taking the focus ends
// the other field's editing too, and each bad line still has its own window with its own name.
TEST_F(LibraryKindForms, ALineFieldLeftForAnotherReportsEachBadLineOnce)
{
    messages.errors.clear();
    messages.errorBodies.clear();
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto& form = static_cast<TskenaEgenskaper&>(dialog);
        form.show();
        form.valueEdit(dinRailField::width)->setValue(5); // both default lines lie outside
        bool focusMoved = false;
        messages.onError = [&](qint32) {
            if (!std::exchange(focusMoved, true))
                Q_EMIT form.valueEdit(dinRailField::line2)->editingFinished();
        };
        Q_EMIT form.valueEdit(dinRailField::line1)->editingFinished();
        messages.onError = {};
        form.hide();
        return 2;
    });
    EXPECT_EQ(symbibPop_addClick(symbib_object_kind(symbibTyp_dinRail)->treeGroup), 0);
    expectBothDefaultLinesReported();
}

// A new rail or duct starts from the dialog's defaults, not from what the dialog held before
// (an object edited, or one typed and cancelled).
TEST_F(LibraryKindForms, ANewRailOrDuctStartsFromTheDefaults)
{
    struct Case {
        const char* name;
        qint32 typ;
        int field; // a number typed before, and its default
        double typed;
        double initial;
        int choice; // a list typed before; its default is the first item
    };
    const Case cases[] = {
        { "DIN rail", symbibTyp_dinRail, dinRailField::width, 20.0, 35.0, dinRailField::rotation },
        { "cable duct", symbibTyp_cableDuct, cableDuctField::width, 60.0, 40.0, cableDuctField::ductLook },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint32 group = symbib_object_kind(c.typ)->treeGroup;
        {
            ScopedModalHandler typeAndCancel([&](QDialog& dialog) {
                auto& form = static_cast<LibraryObjectForm&>(dialog);
                type(form, 0, QStringLiteral("TS35")); // the name, field 0 of both kinds
                form.valueEdit(c.field)->setValue(c.typed);
                form.choiceBox(c.choice)->setCurrentIndex(2);
                return 2;
            });
            EXPECT_EQ(symbibPop_addClick(group), 0);
        }
        QString name;
        double number = 0;
        int item = -1;
        ScopedModalHandler look([&](QDialog& dialog) {
            auto& form = static_cast<LibraryObjectForm&>(dialog);
            name = form.fieldText(0);
            number = form.valueEdit(c.field)->value();
            item = form.choiceBox(c.choice)->currentIndex();
            return 2;
        });
        EXPECT_EQ(symbibPop_addClick(group), 0);
        EXPECT_EQ(name, QString());
        EXPECT_DOUBLE_EQ(number, c.initial);
        EXPECT_EQ(item, 0);
    }
}

// A rail line outside the width is reported when its field is left, but not again when the
// field is left on the way out: Cancel taking the focus, or the dialog closing.
TEST_F(LibraryKindForms, LeavingARailLineOnTheWayOutReportsNothing)
{
    auto* rail = static_cast<TskenaEgenskaper*>(library_object_form(symbibTyp_dinRail));
    QDoubleSpinBox* line = rail->valueEdit(dinRailField::line2);
    rail->valueEdit(dinRailField::width)->setValue(20); // line 2 at 30 lies outside
    rail->show();
    rail->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(rail));
    line->setFocus(Qt::TabFocusReason);
    messages.errors.clear();
    rail->valueEdit(dinRailField::line3)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(messages.errors, QList<int> { 292 }); // left for another field
    line->setFocus(Qt::TabFocusReason);
    messages.errors.clear();
    rail->cancelButton()->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(messages.errors.isEmpty()); // left for Cancel
    line->setFocus(Qt::TabFocusReason);
    rail->hide(); // the dialog closes while the field has the focus
    Q_EMIT line->editingFinished(); // and once more, as a late focus change would
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(LibraryKindForms, ARailsAlternativeIsCheckedAndItsPreviewShowsTheRailBeingDefined)
{
    const auto newRail = [this](const QString& name) {
        ScopedModalHandler handler(
            user([&](LibraryObjectForm& form) { type(form, dinRailField::name, name); }));
        return symbibPop_addClick(symbib_object_kind(symbibTyp_dinRail)->treeGroup);
    };
    const qint32 old = newRail(QStringLiteral("OLD"));
    const qint32 replacement = newRail(QStringLiteral("NEW"));
    ASSERT_GT(old, 1);
    ASSERT_GT(replacement, old);

    struct Case {
        const char* name;
        int status;
        QString alternative;
        QList<int> errors;
        qint32 stored; // the alternative stored, -1 when the dialog stays open
    };
    const Case cases[] = {
        { "unknown alternative", 2, QStringLiteral("nope"), { 610, 613 }, -1 },
        { "the rail itself", 2, QStringLiteral(" old "), { 614 }, -1 },
        { "status 0 ignores the field", 0, QStringLiteral("new"), {}, 0 },
        { "withdrawn with its replacement", 2, QStringLiteral(" new "), {}, replacement },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.errors.clear();
        bool enabledForStatus = false;
        ScopedModalHandler handler([&](QDialog& dialog) {
            auto& form = static_cast<LibraryObjectForm&>(dialog);
            form.statusBox()->setCurrentIndex(c.status);
            enabledForStatus = form.alternativeEdit()->isEnabled();
            form.alternativeEdit()->setText(c.alternative);
            form.setResult(0);
            form.okClick();
            return form.result() == 1 ? 1 : 2;
        });
        const qint32 edited = symbib_object_edit_command(symbibTyp_dinRail, old);
        EXPECT_EQ(enabledForStatus, c.status != 0);
        EXPECT_EQ(messages.errors, c.errors);
        EXPECT_EQ(edited, c.stored < 0 ? 0 : old);
        if (c.stored >= 0) {
            EXPECT_EQ(symbib_get_symbolBib(1, old).alternativ, c.stored);
        }
    }

    // The preview takes whole millimetres of length and width and every line as typed, and a
    // line outside the width keeps it from showing.
    auto* rail = static_cast<TskenaEgenskaper*>(library_object_form(symbibTyp_dinRail));
    rail->valueEdit(dinRailField::length)->setValue(400.4);
    rail->valueEdit(dinRailField::width)->setValue(35.6);
    rail->valueEdit(dinRailField::line1)->setValue(5);
    rail->valueEdit(dinRailField::line2)->setValue(30.25);
    rail->valueEdit(dinRailField::line3)->setValue(0);
    const PreviewRail shown = rail->previewRail();
    EXPECT_EQ(shown.length, 4000000);
    EXPECT_EQ(shown.width, 360000);
    EXPECT_EQ(shown.lines[0], 50000);
    EXPECT_EQ(shown.lines[1], 302500);
    EXPECT_TRUE(shown.drawZeroLines);
    EXPECT_EQ(rail->getLinje(7), 0);
    messages.errors.clear();
    rail->previewButton()->click();
    EXPECT_TRUE(previewForm().isVisible());
    EXPECT_EQ(previewForm().selectSkenaEgenskaperID, 1);
    previewForm().hide();
    rail->valueEdit(dinRailField::line4)->setValue(40);
    rail->previewButton()->click();
    EXPECT_EQ(messages.errors, QList<int> { 292 });
    EXPECT_FALSE(previewForm().isVisible());
    rail->valueEdit(dinRailField::line4)->setValue(0);

    // A duct is drawn on a page: none of its sizes goes past 21 metres.
    LibraryObjectForm* duct = library_object_form(symbibTyp_cableDuct);
    for (int value : { cableDuctField::width, cableDuctField::height, cableDuctField::length,
             cableDuctField::textHeight }) {
        EXPECT_DOUBLE_EQ(duct->valueEdit(value)->maximum(), 210000.0);
        EXPECT_DOUBLE_EQ(duct->valueEdit(value)->minimum(), 0.1);
    }
    destroyPreviewForm();
}

// A library editor puts the one node of its object into the tree, without building the tree
// again: the node the user selected stays selected, also when it is the one edited.
TEST_F(LibraryKindForms, AnEditorPutsItsOneNodeIntoTheTreeAndKeepsTheSelection)
{
    const qint32 acme = addCompany(1, QStringLiteral("Acme"));
    symbib_tree_rebuild();
    LibraryTree& tree = libraryTree();
    SymbibTreeNode* companyNode = tree.nodes.root(3)->child(acme);
    ASSERT_NE(companyNode, nullptr);
    tree.selectNode(companyNode);
    symbib_tree_decode(companyNode);

    // A new unit: the company stays selected, its node untouched; the unit has its node.
    ScopedModalHandler newUnit(user([&](LibraryObjectForm& form) {
        type(form, unitField::shortName, QStringLiteral("mm"));
        type(form, unitField::description, QStringLiteral("Millimetre"));
    }));
    const qint32 unit = symbibPop_addClick(symbib_object_kind(symbibTyp_unit)->treeGroup);
    ASSERT_GT(unit, 1);
    EXPECT_EQ(tree.selected, companyNode);
    ASSERT_NE(tree.nodes.root(11)->child(unit), nullptr);
    EXPECT_TRUE(tree.nodes.root(11)->child(unit)->text.startsWith(QStringLiteral("mm")));

    // The selected company renamed: the selection stays on its node, which shows the new name.
    ScopedModalHandler rename(
        user([&](LibraryObjectForm& form) { type(form, companyField::name, QStringLiteral("Zeta")); }));
    ASSERT_EQ(symbib_object_edit_command(symbibTyp_company, acme), acme);
    ASSERT_NE(tree.selected, nullptr);
    EXPECT_EQ(tree.selected->data, acme);
    EXPECT_EQ(tree.selected, tree.nodes.root(3)->child(acme));
    EXPECT_EQ(tree.sel.node, tree.selected);
    EXPECT_TRUE(tree.selected->text.contains(QStringLiteral("Zeta"))) << tree.selected->text.toStdString();
    symbib_tree_clear();
}

// A company renamed in its dialog: its maker nodes under the components, the cable types and
// the wire types show the new name at once, as its own node does.
TEST_F(LibraryKindForms, ARenamedCompanysMakerNodesShowTheNewName)
{
    const qint32 maker = addCompany(1, QStringLiteral("Example Electric"));
    for (const qint32 typ : { symbibTyp_component, symbibTyp_cableType, symbibTyp_wireType }) {
        symbolBib_v200 made = newHeader(typ, QStringLiteral("K-%1").arg(typ));
        made.info_symID = maker;
        ASSERT_GT(addObject(1, made), 1);
    }
    symbib_tree_rebuild();
    LibraryTree& tree = libraryTree();

    ScopedModalHandler rename(user([&](LibraryObjectForm& form) {
        type(form, companyField::name, QStringLiteral("Example Electric AB"));
    }));
    ASSERT_EQ(symbib_object_edit_command(symbibTyp_company, maker), maker);

    for (const int group : { 2, 10, 12 }) {
        SCOPED_TRACE(group);
        const SymbibTreeNode* makerNode = tree.nodes.root(group)->child(maker);
        ASSERT_NE(makerNode, nullptr);
        EXPECT_EQ(makerNode->text, QStringLiteral("Example Electric AB"));
    }
    symbib_tree_clear();
}

// An engraving's dialog shows the status, alternative and date rows for a stored engraving only:
// a new or pasted one has none yet.
// The DIN rail, cable duct and engraving dialogs lay their fields out on four pages. The status,
// the alternative and the dates are on pages that show only for a stored object; an edited rail
// or duct opens on its dimensions.
TEST_F(LibraryKindForms, RailDuctAndEngravingShowTheirPagesAndTheStatusOnlyForAStoredOne)
{
    struct Kind {
        qint32 typ;
        const char* name; // the names given, numbered
        QStringList pages;
        int editPage;
    };
    const Kind kinds[] = {
        { symbibTyp_dinRail, "TS%1", { "DIN rail", "Dimensions", "Status", "Dates" }, 1 },
        { symbibTyp_cableDuct, "K%1", { "Cable duct", "Dimensions", "Status", "Dates" }, 1 },
        { symbibTyp_engraving, "PLATE %1", { "Plate", "Drawing area", "Status", "Dates" }, 0 },
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        const symbibObjectKind& kind = *symbib_object_kind(k.typ);
        qint32 stored = 0;
        struct Case {
            const char* name;
            std::function<qint32()> open;
            bool stored;
        };
        const Case cases[] = {
            { "new", [&] { return stored = symbibPop_addClick(kind.treeGroup); }, false },
            { "edited", [&] { return symbib_object_edit_command(k.typ, stored); }, true },
            { "pasted",
                [&] {
                    EXPECT_TRUE(symbib_object_copy_command(k.typ, stored));
                    return symbib_object_paste_command();
                },
                false },
            { "new again", [&] { return symbibPop_addClick(kind.treeGroup); }, false },
        };
        int copy = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            QStringList captions;
            std::vector<bool> statusAndDatesShown;
            int current = -1;
            ScopedModalHandler handler(user([&](LibraryObjectForm& form) {
                QTabWidget* pages = form.pages();
                ASSERT_NE(pages, nullptr);
                for (int i = 0; i < pages->count(); ++i)
                    captions << pages->tabText(i);
                // Each of the fields sits on a page that shows only for a stored object.
                for (QWidget* w : std::initializer_list<QWidget*> { form.statusBox(), form.alternativeEdit(),
                         form.createdLabel(), form.modifiedLabel() }) {
                    int page = 0;
                    while (page < pages->count() && !pages->widget(page)->isAncestorOf(w))
                        ++page;
                    statusAndDatesShown.push_back(page >= 2 && pages->isTabVisible(page));
                }
                current = pages->currentIndex();
                type(form, kind.keyField, QString::fromLatin1(k.name).arg(++copy));
            }));
            EXPECT_GT(c.open(), 1);
            EXPECT_EQ(captions, k.pages);
            EXPECT_EQ(statusAndDatesShown, std::vector<bool>(4, c.stored));
            EXPECT_EQ(current, c.stored ? k.editPage : 0);
        }
    }
}

// The engraving's outline and grid boxes are stored with it, its alternative is checked, and a
// copy pasted through the dialog keeps every number, those its drawing set included.
TEST_F(LibraryKindForms, AnEngravingsBoxesAndAlternativeAreStoredAndACopyKeepsThem)
{
    namespace F = engravingField;
    const auto newEngraving = [&](const QString& name, bool outline, bool grid) {
        ScopedModalHandler handler(user([&](LibraryObjectForm& form) {
            type(form, F::name, name);
            form.checkBox(F::plateOutline)->setChecked(outline);
            form.checkBox(F::gridShown)->setChecked(grid);
        }));
        return symbibPop_addClick(symbib_object_kind(symbibTyp_engraving)->treeGroup);
    };
    const qint32 plain = newEngraving(QStringLiteral("PLAIN"), false, false);
    const qint32 framed = newEngraving(QStringLiteral("FRAMED"), true, true);
    ASSERT_GT(plain, 1);
    ASSERT_GT(framed, plain);
    // The outline is stored as 0 when it is drawn.
    EXPECT_EQ(symbib_get_symbolBib(1, plain).start_E1[2], 1);
    EXPECT_FALSE(symbib_get_symbolBib(1, plain).edit_gridOn);
    EXPECT_EQ(symbib_get_symbolBib(1, framed).start_E1[2], 0);
    EXPECT_TRUE(symbib_get_symbolBib(1, framed).edit_gridOn);
    // What storing the plain plate's drawing sets: its text lines and where the plate lies.
    auto& entry = symbibSlot(1).index[size_t(plain)].start_E1;
    entry[3] = 4;
    entry[5] = 20000;
    entry[6] = 30000;

    // Withdrawn in favour of another engraving: the alternative must name another engraving.
    struct Case {
        QString alternative;
        QList<int> errors;
    };
    const Case cases[] = {
        { QStringLiteral("nope"), { 610, 613 } },
        { QStringLiteral("plain"), { 614 } },
        { QStringLiteral(" framed "), {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alternative.toStdString());
        messages.errors.clear();
        ScopedModalHandler handler([&](QDialog& dialog) {
            auto& form = static_cast<LibraryObjectForm&>(dialog);
            EXPECT_FALSE(form.checkBox(F::plateOutline)->isChecked());
            EXPECT_FALSE(form.checkBox(F::gridShown)->isChecked());
            form.statusBox()->setCurrentIndex(1);
            form.alternativeEdit()->setText(c.alternative);
            form.setResult(0);
            form.okClick();
            return form.result() == 1 ? 1 : 2;
        });
        EXPECT_EQ(symbib_object_edit_command(symbibTyp_engraving, plain), c.errors.isEmpty() ? plain : 0);
        EXPECT_EQ(messages.errors, c.errors);
    }
    const symbolBib_v200 edited = symbib_get_symbolBib(1, plain);
    EXPECT_EQ(edited.alternativ, framed);
    EXPECT_EQ(edited.start_E1[3], 4);
    EXPECT_EQ(edited.info_DIPswitchar, 20000);
    EXPECT_EQ(edited.info_ioPunkter2, 30000);

    ASSERT_TRUE(symbib_object_copy_command(symbibTyp_engraving, plain));
    bool outlineShown = true;
    ScopedModalHandler paste(user([&](LibraryObjectForm& form) {
        outlineShown = form.checkBox(F::plateOutline)->isChecked();
        type(form, F::name, QStringLiteral("PLAIN 2"));
    }));
    const qint32 pasted = symbib_object_paste_command();
    ASSERT_GT(pasted, framed);
    EXPECT_FALSE(outlineShown);
    symbibObjectRecord original;
    symbibObjectRecord copy;
    ASSERT_TRUE(symbib_object_load(1, symbibTyp_engraving, plain, original));
    ASSERT_TRUE(symbib_object_load(1, symbibTyp_engraving, pasted, copy));
    EXPECT_EQ(copy.values, original.values);
    EXPECT_EQ(copy.status, 0);
}

// A new engraving opens with an empty name whatever the dialog showed before. Choosing the status
// "removed" empties the colour and font fields and disables them; choosing another status again
// gives them back. A removed engraving opens with its status fixed and without colours or font.
TEST_F(LibraryKindForms, AnEngravingsColoursFollowItsStatusAndANewOneStartsWithoutAName)
{
    namespace F = engravingField;
    const int look[] = { F::plateColour, F::textColour, F::textFont };
    const QStringList typed = { QStringLiteral("Red"), QStringLiteral("White"), QStringLiteral("Arial") };
    const QString off = QStringLiteral(" (off)");
    const QStringList removed = { off, off, off };
    const auto lookShown = [&](const LibraryObjectForm& form) {
        QStringList shown;
        for (const int field : look)
            shown << form.fieldText(field) + (form.textWidget(field)->isEnabled() ? QString() : off);
        return shown;
    };
    const int group = symbib_object_kind(symbibTyp_engraving)->treeGroup;
    QStringList nameShown;
    const auto newEngraving = [&](const QString& name) {
        ScopedModalHandler handler(user([&](LibraryObjectForm& form) {
            nameShown << form.fieldText(F::name);
            EXPECT_EQ(form.statusBox()->currentIndex(), 0);
            EXPECT_TRUE(form.alternativeEdit()->text().isEmpty());
            type(form, F::name, name);
            for (size_t k = 0; k < std::size(look); ++k)
                type(form, look[k], typed[qsizetype(k)]);
        }));
        return symbibPop_addClick(group);
    };
    const qint32 first = newEngraving(QStringLiteral("FIRST"));
    ASSERT_GT(first, 1);
    ASSERT_GT(newEngraving(QStringLiteral("SECOND")), first);
    EXPECT_EQ(nameShown, QStringList({ QString(), QString() }));

    messages.answer = 1; // the removal confirmed
    ScopedModalHandler remove([&](QDialog& dialog) {
        auto& form = static_cast<LibraryObjectForm&>(dialog);
        form.show();
        EXPECT_TRUE(form.statusBox()->isEnabled());
        EXPECT_EQ(lookShown(form), typed);
        form.statusBox()->setCurrentIndex(2);
        EXPECT_EQ(lookShown(form), removed);
        form.statusBox()->setCurrentIndex(1);
        EXPECT_EQ(lookShown(form), typed);
        form.statusBox()->setCurrentIndex(2);
        form.okClick();
        return form.result();
    });
    EXPECT_EQ(symbib_object_edit_command(symbibTyp_engraving, first), first);
    EXPECT_EQ(symbib_get_symbolBib(1, first).status, 2);

    bool statusEnabled = true;
    QStringList removedLook;
    ScopedModalHandler reopen([&](QDialog& dialog) {
        auto& form = static_cast<LibraryObjectForm&>(dialog);
        statusEnabled = form.statusBox()->isEnabled();
        removedLook = lookShown(form);
        return 2;
    });
    EXPECT_EQ(symbib_object_edit_command(symbibTyp_engraving, first), 0);
    EXPECT_FALSE(statusEnabled);
    EXPECT_EQ(removedLook, removed);
}
