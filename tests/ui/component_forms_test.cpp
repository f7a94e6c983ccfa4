// The component dialog and the component table driven as a user does: a component created with
// its price and unit price, the dialog keeping its fields for the next new component, a price
// beyond what can be stored refused, a table cell whose edit Esc abandons leaving shown and
// stored value alike, and the table's export.
#include "components/component_dialog_check.h"
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library_objects_fixture.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"
#include "support/translation_languages.h"
#include "ui/library/component_form.h"
#include "ui/library/component_table_form.h"
#include "ui/library/library_object_form.h"
#include "ui/library/search_symbib_form.h"
#include "ui/modal_runner.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>

namespace
{

class ComponentForms : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        symbib_reset_state();
        installSymbibSlotAccess();
        symbib_useTranslation = 0;
        makeLibrary(1, { { 0, 1 } });
        euro = addCurrency(1, QStringLiteral("EUR"), 1, 1);
        sek = addCurrency(1, QStringLiteral("SEK"), 20000, 10000); // rate 0.5
    }
    void TearDown() override
    {
        // The pickers' search window goes before the application does.
        destroySearchSymbib();
        destroyLibraryObjectForms();
        symbib_reset_state();
        ShippedLanguage::TearDown();
    }
    ScopedMessageWindows messages;
    qint32 euro = 0, sek = 0;
};

} // namespace

TEST_F(ComponentForms, ANewComponentIsStoredAndTheDialogKeepsItsFieldsForTheNext)
{
    QString unitPrice;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto& form = static_cast<TeditKomponent&>(dialog);
        form.descriptionEdit()->setText(QStringLiteral("  Contactor "));
        form.orderEdit()->setText(QStringLiteral("K-1"));
        form.priceEdit()->setText(QStringLiteral("123.45"));
        form.discountEdit()->setText(QStringLiteral("10"));
        form.packEdit()->setText(QStringLiteral("10"));
        form.setCurrency(sek);
        unitPrice = komponent_unit_price_text(
            form.priceEdit()->text(), form.discountEdit()->text(), form.packEdit()->text(), 1);
        form.okClick();
        return form.result();
    });
    const qint32 id = komponent_ny(0);
    ASSERT_GT(id, 1);
    EXPECT_TRUE(messages.errors.isEmpty());
    EXPECT_EQ(unitPrice, QLocale().toString(11.11, 'f', 2));
    komponentRecord stored;
    ASSERT_TRUE(komponent_load(1, id, stored));
    EXPECT_EQ(stored.description[0], "Contactor");
    EXPECT_EQ(stored.price, 12345);
    EXPECT_EQ(stored.discount, 1000);
    EXPECT_EQ(stored.pack, 10);
    EXPECT_EQ(stored.currency, sek);

    // The next new component starts from what the dialog showed.
    QString shownDescription, shownPrice;
    ScopedModalHandler next([&](QDialog& dialog) {
        auto& form = static_cast<TeditKomponent&>(dialog);
        shownDescription = form.descriptionEdit()->text();
        shownPrice = form.priceEdit()->text();
        return 2;
    });
    EXPECT_EQ(komponent_ny(0), 0);
    EXPECT_EQ(shownDescription, "Contactor");
    EXPECT_EQ(shownPrice, "123.45");
}

// The fifth page shows the component's dates, created, modified and price date, which the
// user reads but cannot change.
TEST_F(ComponentForms, TheDatesPageShowsTheStoredDatesReadOnly)
{
    qint32 id = 0;
    {
        ScopedModalHandler create([](QDialog& dialog) {
            auto& form = static_cast<TeditKomponent&>(dialog);
            form.orderEdit()->setText(QStringLiteral("K-2"));
            form.priceEdit()->setText(QStringLiteral("5"));
            form.okClick();
            return form.result();
        });
        id = komponent_ny(0);
    }
    ASSERT_GT(id, 1);
    komponentRecord stored;
    ASSERT_TRUE(komponent_load(1, id, stored));
    QString tab, page;
    QStringList shown;
    std::vector<bool> readOnly;
    ScopedModalHandler look([&](QDialog& dialog) {
        QTabWidget* pages = static_cast<TeditKomponent&>(dialog).pages();
        const int last = pages->count() - 1;
        tab = pages->tabText(last);
        page = pages->widget(last)->objectName();
        for (const char* name : { "created", "modified", "priceMod" }) {
            auto* date = pages->widget(last)->findChild<QLineEdit*>(QLatin1String(name));
            shown << (date ? date->text() : QStringLiteral("(none)"));
            readOnly.push_back(date && date->isReadOnly());
        }
        return 2;
    });
    EXPECT_EQ(komponent_edit(id), 0);
    EXPECT_EQ(tab, lang_get_text(1284, programSettings().languageIndex));
    EXPECT_EQ(page, QStringLiteral("ts5"));
    EXPECT_EQ(shown,
        (QStringList { library_date_text(stored.created), library_date_text(stored.modified),
            library_date_text(stored.extra_datum) }));
    EXPECT_FALSE(shown.front().isEmpty());
    EXPECT_EQ(readOnly, std::vector<bool>(3, true));
}

// The description and the two technical texts are kept per language of the library: their marks
// show while the library has languages, whatever languages the open project has.
TEST_F(ComponentForms, TheTranslatedTextsAreMarkedWhileTheLibraryHasLanguages)
{
    doc().projectFolder = QStringLiteral("/projects/Plant/");
    setProjectLanguages(true);
    for (const bool libraryLanguages : { true, false }) {
        SCOPED_TRACE(libraryLanguages);
        setLibraryLanguages(libraryLanguages);
        std::vector<bool> shown;
        ScopedModalHandler handler([&](QDialog& dialog) {
            for (QLabel* mark : static_cast<TeditKomponent&>(dialog).translationMarks())
                shown.push_back(mark->isVisibleTo(&dialog));
            return 2;
        });
        EXPECT_EQ(komponent_ny(0), 0);
        EXPECT_EQ(shown, std::vector<bool>(3, libraryLanguages));
    }
    doc().replaceWithFresh();
}

// A new component starts in the library's default currency, also after the dialog showed a
// component in another one; the price page shows that one's unit price in the default currency
// whichever page is in front.
TEST_F(ComponentForms, ANewComponentStartsInTheLibrarysDefaultCurrency)
{
    symbibSlot(1).index[0].start_E1[1] = sek;
    komponentRecord r;
    r.orderNumber = QStringLiteral("K-1");
    r.currency = euro;
    r.price = 3800;
    r.pack = 1;
    const qint32 id = komponent_spara(1, 0, r, false, true, fixedNow());
    ASSERT_GT(id, 1);
    QString inDefault;
    {
        ScopedModalHandler look([&](QDialog& dialog) {
            auto& form = static_cast<TeditKomponent&>(dialog);
            EXPECT_EQ(form.currency(), euro);
            form.show(); // the general page in front
            inDefault = form.findChild<QLabel*>(QStringLiteral("styckpris2"))->text();
            form.hide();
            return 2;
        });
        EXPECT_EQ(komponent_edit(id), 0);
    }
    EXPECT_EQ(inDefault, QLocale().toString(38.0, 'f', 2)); // the euro counts 1 : 1
    qint32 shown = 0;
    ScopedModalHandler next([&](QDialog& dialog) {
        auto& form = static_cast<TeditKomponent&>(dialog);
        shown = form.currency();
        form.orderEdit()->setText(QStringLiteral("K-2"));
        form.okClick();
        return form.result();
    });
    const qint32 added = komponent_ny(0);
    ASSERT_GT(added, 1);
    EXPECT_EQ(shown, sek);
    komponentRecord stored;
    ASSERT_TRUE(komponent_load(1, added, stored));
    EXPECT_EQ(stored.currency, sek);
}

// A picker or new-company dialog closed with Cancel keeps the reference the dialog showed.
TEST_F(ComponentForms, ACancelledPickerKeepsTheReference)
{
    const qint32 acme = addCompany(1, QStringLiteral("Acme"));
    int pickersShown = 0;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto* form = qobject_cast<TeditKomponent*>(&dialog);
        if (!form) {
            ++pickersShown;
            return 0; // the picker or the new-company dialog, cancelled
        }
        form->descriptionEdit()->setText(QStringLiteral("Relay"));
        form->orderEdit()->setText(QStringLiteral("R-1"));
        form->setCurrency(euro);
        form->setMaker(acme);
        form->setSupplier(acme);
        for (const char* button : { "tillvBB", "levMb", "BitBtn4", "BitBtn5" })
            if (auto* b = form->findChild<QPushButton*>(QString::fromLatin1(button)))
                b->click();
        form->okClick();
        return form->result();
    });
    const qint32 id = komponent_ny(0);
    ASSERT_GT(id, 1);
    EXPECT_GE(pickersShown, 2);
    komponentRecord stored;
    ASSERT_TRUE(komponent_load(1, id, stored));
    EXPECT_EQ(stored.maker, acme);
    EXPECT_EQ(stored.supplier, acme);
}

TEST_F(ComponentForms, APriceBeyondWhatCanBeStoredKeepsTheDialogOpen)
{
    int result = -1;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto& form = static_cast<TeditKomponent&>(dialog);
        form.orderEdit()->setText(QStringLiteral("K-2"));
        form.priceEdit()->setText(QStringLiteral("99999999"));
        form.packEdit()->setText(QStringLiteral("1"));
        form.setCurrency(euro);
        form.okClick();
        result = form.result();
        return 2;
    });
    EXPECT_EQ(komponent_ny(0), 0);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(messages.errors, QList<int> { 888 });
}

TEST_F(ComponentForms, EscInATableCellLeavesShownAndStoredValueAlike)
{
    komponentRecord r;
    r.orderNumber = QStringLiteral("K-1");
    r.currency = euro;
    const qint32 id = komponent_spara(1, 0, r, false, true, fixedNow());
    ComponentTable table;
    table.show();
    ComponentTableModel model(table);
    QTableView view;
    view.setModel(&model);
    view.show();
    const QModelIndex order = model.index(0, 2);
    auto typeInto = [&](const QString& text, Qt::Key key) {
        view.setCurrentIndex(order);
        view.edit(order);
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : view.findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e;
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QTest::keyClick(editor, key);
        // The closed editor goes before the next one opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    };
    typeInto(QStringLiteral("K-99"), Qt::Key_Escape);
    EXPECT_EQ(model.data(order, Qt::DisplayRole).toString(), "K-1");
    komponentRecord stored;
    ASSERT_TRUE(komponent_load(1, id, stored));
    EXPECT_EQ(stored.orderNumber, "K-1");

    typeInto(QStringLiteral("K-2"), Qt::Key_Return);
    EXPECT_EQ(model.data(order, Qt::DisplayRole).toString(), "K-2");
    ASSERT_TRUE(komponent_load(1, id, stored));
    EXPECT_EQ(stored.orderNumber, "K-2");

    // An empty order number is refused and the stored one shown again.
    typeInto(QStringLiteral("  "), Qt::Key_Return);
    EXPECT_EQ(messages.errors, QList<int> { 248 });
    EXPECT_EQ(model.data(order, Qt::DisplayRole).toString(), "K-2");
}

// Copy and paste of a whole component from the top panel; the popup offers the paste only once
// a component was copied, and shows the keys of its items.
TEST_F(ComponentForms, AComponentIsCopiedAndPastedFromTheTopPanel)
{
    komponentRecord r;
    r.orderNumber = QStringLiteral("K-1");
    r.currency = euro;
    ASSERT_GT(komponent_spara(1, 0, r, false, true, fixedNow()), 1);
    // The popup's items by caption, with the keys they show; the popup closed again.
    const auto popupItems = [](TeditExtDBcomp& form) {
        std::map<QString, QString> items;
        QTimer::singleShot(0, [&items] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                if (!action->isSeparator())
                    items[action->text().section(QStringLiteral(" ("), 0, 0)]
                        = action->shortcut().toString(QKeySequence::PortableText);
            menu->close();
        });
        QTableView* view = form.view();
        Q_EMIT view->customContextMenuRequested(view->visualRect(view->model()->index(0, 2)).center());
        return items;
    };
    const QString copyValue = lang_get_text(4482, 2), pasteComponent = lang_get_text(4485, 2);
    std::map<QString, QString> before, after;
    int rowsAfterPaste = 0;
    bool pasteEnabledBefore = true, pasteEnabledAfter = false;
    ScopedModalHandler handler([&](QDialog& dialog) {
        auto& form = dynamic_cast<TeditExtDBcomp&>(dialog);
        form.show();
        form.view()->setCurrentIndex(form.model()->index(0, 2));
        auto* pasK = form.findChild<QPushButton*>(QStringLiteral("pasK"));
        pasteEnabledBefore = pasK->isEnabled();
        before = popupItems(form);
        form.findChild<QPushButton*>(QStringLiteral("kopB"))->click();
        pasteEnabledAfter = pasK->isEnabled();
        pasK->click();
        rowsAfterPaste = form.model()->rowCount();
        after = popupItems(form);
        return 1;
    });
    editExtDBcomp().run();
    EXPECT_FALSE(pasteEnabledBefore);
    EXPECT_TRUE(pasteEnabledAfter);
    EXPECT_EQ(rowsAfterPaste, 2);
    EXPECT_EQ(before.count(pasteComponent), 0u) << "offered with nothing copied";
    EXPECT_EQ(before[copyValue], QStringLiteral("Ctrl+C"));
    EXPECT_EQ(after[pasteComponent], QStringLiteral("Ctrl+P"));
    destroyComponentTableForm();
}

// The export button asks for the file in the program's own file dialog (the one the modal runner
// shows, with the interface language's dates), writes the spreadsheet there and says so.
TEST_F(ComponentForms, TheExportAsksForItsFileInTheProgramsFileDialog)
{
    komponentRecord r;
    r.orderNumber = QStringLiteral("K-1");
    r.currency = euro;
    ASSERT_GT(komponent_spara(1, 0, r, false, true, fixedNow()), 1);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString chosen = folder.filePath(QStringLiteral("parts"));
    // A dialog the runner never sees would wait for a user: close it so the test fails instead.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    guard.start(2000);
    QString title;
    ScopedModalHandler handler([&](QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            title = files->windowTitle();
            files->selectFile(chosen);
            return 1;
        }
        dialog.findChild<QPushButton*>(QStringLiteral("expExcel"))->click();
        return 1;
    });
    editExtDBcomp().run();
    EXPECT_EQ(title, lang_get_text(47, 2));
    EXPECT_TRUE(QFileInfo::exists(chosen + QStringLiteral(".xls")));
    EXPECT_EQ(messages.errors, QList<int> { 113 });
    destroyComponentTableForm();
}
