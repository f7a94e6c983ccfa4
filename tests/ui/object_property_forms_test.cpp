// The windows of the cross-reference, cable, wire name and specification and black-box connection
// dialogs: the model shows on the controls, OK stores what the user entered and closes only on
// success, the keys and the tab order.
#include "editor/black_box_connection_model.h"
#include "editor/edit_cable_model.h"
#include "editor/edit_crossref_model.h"
#include "editor/object_popups.h"
#include "editor/symbol_dialog_fixture.h"
#include "editor/symbol_new.h"
#include "editor/wire_edit_spec_model.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library_objects_fixture.h"
#include "support/shipped_language.h"
#include "support/shown_numbers.h"
#include "ui/dialogs/edit_symbol_form.h"
#include "ui/dialogs/object_property_forms.h"
#include "ui/dialogs/symbol_id_search_form.h"
#include "ui/modal_runner.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace
{

class ObjectPropertyFormsTest : public SymbolDialogTest
{
protected:
    void SetUp() override
    {
        SymbolDialogTest::SetUp();
        doc().projectSetting.useInstLocCrossRef = true;
        doc().projectSetting.useInstLocWirename = false;
        editCrossRef() = TeditCrossRefModel();
        editCable() = TeditCableModel();
        wireEditSpec() = TwireEditSpecModel();
        blackBoxAnslutning() = TblackBoxAnslutningModel();
    }
    void TearDown() override
    {
        destroyObjectPropertyForms();
        editCrossRef() = TeditCrossRefModel();
        editCable() = TeditCableModel();
        wireEditSpec() = TwireEditSpecModel();
        blackBoxAnslutning() = TblackBoxAnslutningModel();
        SymbolDialogTest::TearDown();
    }

    // A new part of cable `id` at x on the test page, of a numbered three-core cable type with an
    // earth conductor (the project calls it PE); the library objects are made on the first call.
    TeditCableModel& newCablePart(const QString& id, qint32 x = 0)
    {
        if (m_cableType == 0) {
            pageKabelPart header;
            header.symbolUndoID = 1;
            add_pageKabelPart(header);
            symbibObjectExtras extras;
            extras.cableRows = { cableRow(7, 3, true, false, 150, 0) };
            m_cableType = bibID_make(kSymbolLibrary,
                addTypeObject(kSymbolLibrary, 195, QStringLiteral("CAB"), 0, 0, 0, extras, true));
            m_cableSymbol = addLibrarySymbol(144, {});
            doc().projectSetting.namn_Proj_Ground = QStringLiteral("PE");
        }
        TeditCableModel& d = editCable();
        d = TeditCableModel();
        d.symbol_bibID = m_cableSymbol;
        d.kabelPartX = x;
        d.kabelPart_SidaFilID = kTestPageRow;
        d.kabelID = id;
        d.vald_kabel_bibID = m_cableType;
        d.vald_kabel_bibID_ID = 7;
        d.on_Activate();
        return d;
    }

    static void ctrlEnter(QWidget* w)
    {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
        QApplication::sendEvent(w, &key);
    }

private:
    qint32 m_cableType = 0;
    qint32 m_cableSymbol = 0;
};

} // namespace

TEST_F(ObjectPropertyFormsTest, CrossReferenceFormStoresWhatTheUserTyped)
{
    const qint32 bib = addLibrarySymbol(158, {});
    TeditCrossRefModel& d = editCrossRef();
    d.x1 = 10000;
    d.symbolTyp = 158;
    d.symbol_bibID = bib;
    d.on_Activate();
    d.symbolID = QStringLiteral("X1");
    int shown = 0;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto* form = dynamic_cast<TeditCrossRef*>(&dialog);
        if (!form)
            return 2;
        ++shown;
        EXPECT_EQ(form->symbolID->text(), QStringLiteral("X1"));
        EXPECT_TRUE(form->rk->isEnabled()); // the generic symbol chooses its arrow
        EXPECT_TRUE(form->arrows[3]->isChecked()); // right, outgoing
        EXPECT_FALSE(form->symBibEdit->text().isEmpty());
        // The tab order: arrows, installation, location, the ID and its buttons, the symbol.
        const QList<QWidget*> order { form->installation, form->location, form->symbolID,
            form->clearSymbolID };
        for (qsizetype k = 0; k + 1 < order.size(); ++k) {
            QWidget* next = order[k]->nextInFocusChain();
            while (next && (next->focusPolicy() == Qt::NoFocus || order[k]->isAncestorOf(next)))
                next = next->nextInFocusChain();
            EXPECT_TRUE(next == order[k + 1] || order[k + 1]->isAncestorOf(next)) << k;
        }
        // An empty ID keeps the dialog open; the left incoming arrow and a typed ID are stored.
        form->symbolID->setText(QStringLiteral(" "));
        form->okClick();
        EXPECT_EQ(editCrossRef().filID_EDV, 0);
        form->symbolID->setText(QStringLiteral("X7"));
        form->arrows[5]->setChecked(true);
        form->okClick();
        return form->result();
    });
    EXPECT_EQ(objectDialogsUi().showEditCrossRef(), 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(messages.errors, QList<int> { 711 });
    const crossRefSymbol r = get_crossRefSymbol(editCrossRef().filID_EDV);
    EXPECT_EQ(r.symbolID, QStringLiteral("X7"));
    EXPECT_EQ(r.typ, 155);
}

TEST_F(ObjectPropertyFormsTest, EnterStoresEvenWhileADesignationButtonHasTheFocus)
{
    const qint32 bib = addLibrarySymbol(153, {});
    TeditCrossRefModel& d = editCrossRef();
    d.symbolTyp = 153;
    d.symbol_bibID = bib;
    d.on_Activate();
    d.symbolID = QStringLiteral("X3");
    TeditCrossRef& form = editCrossRefForm();
    form.loadFromModel(d);
    form.show();
    form.lastID->setFocus();
    QTest::keyClick(form.lastID, Qt::Key_Return);
    EXPECT_GT(editCrossRef().filID_EDV, 0);
    EXPECT_EQ(get_crossRefSymbol(editCrossRef().filID_EDV).symbolID, QStringLiteral("X3"));
}

TEST_F(ObjectPropertyFormsTest, CableFormShowsTheCoresAndStoresTheChosenOne)
{
    newCablePart(QStringLiteral("W3"));
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto* form = dynamic_cast<TeditCable*>(&dialog);
        if (!form)
            return 2;
        EXPECT_EQ(form->kabelID->currentText(), QStringLiteral("W3"));
        EXPECT_EQ(form->partSelekt->rowCount(), 4);
        EXPECT_EQ(form->partSelekt->item(3, 0)->text(), QStringLiteral("PE"));
        EXPECT_TRUE(form->partSelekt->isColumnHidden(1)); // numbered cores have no marking
        EXPECT_EQ(form->partSelekt->currentRow(), 0);
        // Ctrl+Enter in the comment puts the line-break marker.
        form->beskrivning->setText(QStringLiteral("a"));
        ctrlEnter(form->beskrivning);
        EXPECT_EQ(form->beskrivning->text(), QStringLiteral("a") + QChar(0x00A4));
        form->partSelekt->selectRow(1);
        form->cabLength->setValue(2.5);
        form->okClick();
        return form->result();
    });
    ASSERT_EQ(objectDialogsUi().showEditCable(), 1);
    const pageKabelPart p = get_pageKabelPart(editCable().kabelPartID);
    EXPECT_EQ(p.core, 2);
    EXPECT_EQ(get_daraCable(p.cable_Ref).length, 25);
    EXPECT_EQ(get_daraCable(p.cable_Ref).kommentar[0], QStringLiteral("a") + QChar(0x00A4));
}

// A length is typed in the unit its cable or wire type is sold in, and a unit price is in the
// type's currency: both dialogs say which. The unit price converted into the library's default
// currency has a row only where a conversion took place: the type's currency is another one.
TEST_F(ObjectPropertyFormsTest, CableAndWireFormsShowTheLengthUnitAndTheUnitPriceCurrency)
{
    const qint32 euro = addCurrency(kSymbolLibrary, QStringLiteral("EUR"), 1, 1);
    const qint32 crown = addCurrency(kSymbolLibrary, QStringLiteral("SEK"), 1, 1);
    const qint32 metre = addUnit(kSymbolLibrary, QStringLiteral("m"), QStringLiteral("metre"));
    symbibObjectExtras cables;
    cableRowRecord c = cableRow(7, 3, true, false, 150, 0);
    c.c8_value = 100;
    c.c9_unit = metre;
    c.c10_x100 = 12000;
    cables.cableRows = { c };
    const qint32 cableType = bibID_make(
        kSymbolLibrary, addTypeObject(kSymbolLibrary, 195, QStringLiteral("CAB"), 0, 0, euro, cables, true));
    symbibObjectExtras wires;
    wireRowRecord w = wireRow(3, 150, 0);
    w.c6_value = 100;
    w.c7_unit = metre;
    w.c8_x100 = 12000;
    wires.wireRows = { w };
    const qint32 wireType = bibID_make(
        kSymbolLibrary, addTypeObject(kSymbolLibrary, 197, QStringLiteral("WIRE"), 0, 0, euro, wires));
    const qint32 cableSymbol = addLibrarySymbol(144, {});
    const qint32 wireSymbol = addLibrarySymbol(162, {});

    const struct Case {
        const char* name;
        qint32 defaultCurrency;
        const char* converted; // whether each dialog shows the converted row
    } cases[] = {
        { "the type's currency is the library's default", euro, "no" },
        { "the library's default is another currency", crown, "yes" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        symbibSlot(kSymbolLibrary).index[0].start_E1[1] = k.defaultCurrency;
        symbib_reset_caches();
        TeditCableModel& cable = editCable();
        cable = TeditCableModel();
        cable.symbol_bibID = cableSymbol;
        cable.kabelPart_SidaFilID = kTestPageRow;
        cable.kabelID = QStringLiteral("W3");
        cable.vald_kabel_bibID = cableType;
        cable.vald_kabel_bibID_ID = 7;
        cable.on_Activate();
        TwireEditSpecModel& wire = wireEditSpec();
        wire = TwireEditSpecModel();
        wire.wireSpecNy = true;
        wire.symbol_bibID = wireSymbol;
        wire.symbol_bibID_typ = 162;
        wire.FormShow();
        ASSERT_TRUE(wire.takeWireType(wireType, 3));

        QStringList shown;
        ScopedModalHandler handler([&](QDialog& dialog) {
            QLabel* unit = nullptr;
            if (auto* form = dynamic_cast<TeditCable*>(&dialog))
                unit = form->enhet2;
            else if (auto* form = dynamic_cast<TwireEditSpec*>(&dialog))
                unit = form->enhet2;
            shown << (unit ? unit->text() : QString());
            const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
            shown << QString::number(std::count_if(labels.begin(), labels.end(), [](const QLabel* l) {
                return l->text() == shown_decimals(QStringLiteral("1.20")) + QStringLiteral(" EUR");
            }));
            const auto* converted = dialog.findChild<QLabel*>(QStringLiteral("styckprisSek"));
            shown << QString::fromLatin1(converted && converted->isVisibleTo(converted->parentWidget()) ? "yes" : "no");
            return 2;
        });
        objectDialogsUi().showEditCable();
        objectDialogsUi().showWireEditSpec();
        // The length unit, the one label with the unit price in its currency, the converted row.
        const QString converted = QString::fromLatin1(k.converted);
        EXPECT_EQ(shown, QStringList({ "m", "1", converted, "m", "1", converted }));
    }
}

// A cable picked in the object ID search window by one of its conductors: the dialog takes the
// cable and selects that conductor in its core grid.
TEST_F(ObjectPropertyFormsTest, ACablePickedByItsConductorSelectsThatCore)
{
    ASSERT_TRUE(newCablePart(QStringLiteral("W7"), 100000).tryckOK(0, 101, false, false));
    newCablePart(QStringLiteral("W3"), 300000);

    int selected = -1;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto* form = dynamic_cast<TeditCable*>(&dialog);
        if (!form)
            return 2;
        form->openDB->click();
        TsymbolIDsearch& search = symbolIDsearch();
        for (int r = 0; r < search.dataGrid->rowCount(); ++r)
            if (search.dataGrid->item(r, 4)->text() == QStringLiteral("PE"))
                search.activateRow(r, 3);
        EXPECT_EQ(form->kabelID->currentText(), QStringLiteral("W7"));
        selected = form->partSelekt->currentRow();
        return 2;
    });
    objectDialogsUi().showEditCable();
    destroySymbolIDsearch();
    EXPECT_EQ(selected, 3); // cores 1, 2, 3, then PE
}

// The installation, location and cable ID stand after the project's signs of their kinds, as
// the project settings give them when the dialog shows.
TEST_F(ObjectPropertyFormsTest, CableFormShowsTheProjectsDesignationSigns)
{
    projectSetting_Memory& p = doc().projectSetting;
    p.sign_inst = QStringLiteral("§");
    p.sign_loc = QStringLiteral("@");
    p.sign_sID = QStringLiteral("%");
    p.sign_func = QStringLiteral("&");
    QStringList signs;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto& form = dynamic_cast<TeditCable&>(dialog);
        for (const QLabel* sign : { form.A1, form.A2, form.A3 })
            signs << (sign && !sign->isHidden() ? sign->text() : QStringLiteral("<hidden>"));
        return 2;
    });
    objectDialogsUi().showEditCable();
    EXPECT_EQ(signs, QStringList({ "§", "@", "%" }));
}

TEST_F(ObjectPropertyFormsTest, WireFormShowsTheSideItWasOpenedFor)
{
    const qint32 bib = addLibrarySymbol(160, {});
    TwireEditSpecModel& d = wireEditSpec();
    d.wireNameNy = true;
    d.symbol_bibID = bib;
    d.symbol_bibID_typ = 160;
    d.FormShow();
    d.wireNameDefEditChange(2);
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto* form = dynamic_cast<TwireEditSpec*>(&dialog);
        if (!form)
            return 2;
        EXPECT_TRUE(form->pc1->isTabVisible(0));
        EXPECT_FALSE(form->pc1->isTabVisible(1));
        EXPECT_FALSE(form->installation->isVisibleTo(form)); // the project does not use them
        EXPECT_EQ(form->wireNameDefEdit->currentIndex(), 2);
        // Typing a number makes the numbering manual.
        form->wireNameEdit->setFocus();
        QTest::keyClick(form->wireNameEdit, Qt::Key_5);
        EXPECT_EQ(form->wireNameDefEdit->currentIndex(), 0);
        form->wireNameEdit->setText(QStringLiteral("55"));
        form->okClick();
        return form->result();
    });
    EXPECT_EQ(objectDialogsUi().showWireEditSpec(), 1);
    EXPECT_EQ(wireEditSpec().wireNameEdit, QStringLiteral("55"));
    EXPECT_EQ(wireEditSpec().wireNameDefEdit, 0);
}

// The symbol, cable and wire dialogs mark the texts they keep per translation language while
// the project has translation languages.
TEST_F(ObjectPropertyFormsTest, TranslatedTextsAreMarkedWhenTheProjectHasTranslationLanguages)
{
    struct Dialog {
        const char* name;
        std::function<std::vector<QLabel*>()> show; // fills the dialog; its marks
    };
    const Dialog dialogs[] = {
        { "symbol",
            [] {
                TeditSymbol& form = editSymbolForm();
                form.loadFromModel(TeditSymbolModel());
                return std::vector<QLabel*>(form.translationMarks.begin(), form.translationMarks.end());
            } },
        { "cable",
            [] {
                editCableForm().loadFromModel(TeditCableModel());
                return std::vector<QLabel*> { editCableForm().sh_t1 };
            } },
        { "wire",
            [] {
                wireEditSpecForm().loadFromModel(TwireEditSpecModel());
                return std::vector<QLabel*> { wireEditSpecForm().sh_t1 };
            } },
    };
    const QString folder = doc().projectFolder;
    doc().projectFolder = QStringLiteral("/tmp/Plant");
    for (const bool translated : { false, true }) {
        SCOPED_TRACE(translated);
        doc().projectSetting.translationLang[1] = translated ? 46 : 0;
        for (const Dialog& dialog : dialogs) {
            SCOPED_TRACE(dialog.name);
            for (QLabel* mark : dialog.show()) {
                ASSERT_NE(mark, nullptr);
                EXPECT_EQ(!mark->isHidden(), translated) << mark->objectName().toStdString();
                EXPECT_FALSE(mark->toolTip().isEmpty());
            }
        }
    }
    doc().projectSetting.translationLang[1] = 0;
    doc().projectFolder = folder;
    destroyEditSymbolForm();
}

TEST_F(ObjectPropertyFormsTest, BlackBoxConnectionFormHasTwoModes)
{
    TblackBoxAnslutningModel& d = blackBoxAnslutning();
    d.typ = 126;
    d.FormShow();
    TblackBoxAnslutning& form = blackBoxAnslutningForm();
    form.loadFromModel(d);
    EXPECT_FALSE(form.anslutning->isVisibleTo(&form));
    EXPECT_TRUE(form.directions[2]->isChecked());
    ScopedModalHandler handler([](QDialog& dialog) {
        auto* f = dynamic_cast<TblackBoxAnslutning*>(&dialog);
        if (!f)
            return 2;
        f->okClick();
        return f->result();
    });
    // The connection mode: OK with the right button gives its kind.
    d.checked = 125;
    EXPECT_EQ(objectDialogsUi().showBlackBoxAnslutning(std::nullopt), 1);
    EXPECT_EQ(d.typ, 125);
    // The black-box mode shows the name, which takes at most 20 characters.
    d.typ = 80;
    d.FormShow();
    form.loadFromModel(d);
    EXPECT_TRUE(form.anslutning->isVisibleTo(&form));
    EXPECT_EQ(form.anslutning->maxLength(), TblackBoxAnslutningModel::kNameLength);
}

// The eight cross-reference variants as a new cross-reference symbol draws them: each is named,
// in the turn menu and in the dialog, by the way its arrow points; an outgoing arrow points away
// from the side its wire connects on, an incoming one towards it.
TEST_F(ShippedLanguage, EachCrossReferenceIsNamedByTheArrowItDraws)
{
    const std::vector<std::vector<symbolFil>> variants = symbib_new_symbol_variants(158);
    ASSERT_EQ(variants.size(), 8u);
    // Directions in the order down, left, up, right, as in the texts and the glyphs.
    const char* const words[] = { "down", "left", "up", "right" };
    const QChar glyphs[] = { QChar(0x2193), QChar(0x2190), QChar(0x2191), QChar(0x2192) };
    const auto direction = [](qint32 dx, qint32 dy) {
        if (std::abs(dy) > std::abs(dx))
            return dy > 0 ? 0 : 2;
        return dx < 0 ? 1 : 3;
    };
    TeditCrossRef& dialog = editCrossRefForm();
    for (int v = 1; v <= 8; ++v) {
        SCOPED_TRACE(v);
        const std::vector<symbolFil>& elements = variants[size_t(v - 1)];
        const auto find = [&](qint32 typ) {
            return *std::find_if(
                elements.begin(), elements.end(), [typ](const symbolFil& e) { return e.typ == typ; });
        };
        const symbolFil arrow = find(7); // tip (x1, y1), corner (x2, y2)
        const int drawn = direction(arrow.x1 - arrow.x2, arrow.y1 - arrow.y2);
        const QString caption = lang_get_text(kTurnCaptionCrossRef + v - 1, 2);
        EXPECT_TRUE(caption.endsWith(QStringLiteral("arrow ") + QLatin1String(words[drawn])))
            << caption.toStdString();
        EXPECT_EQ(caption.startsWith(QStringLiteral("Incoming")), v >= 5);
        EXPECT_EQ(dialog.arrows[size_t(v - 1)]->text(), QString(glyphs[drawn]));
        // The side the connection point lies on, from the symbol's origin.
        const symbolFil connection = find(149 + v);
        const int side = direction(connection.x1, connection.y1);
        EXPECT_EQ(side == drawn, v >= 5);
    }
    destroyObjectPropertyForms();
}
