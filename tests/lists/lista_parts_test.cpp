// The parts list: quantities summed per component under their supplier, priced through the
// rate of the component's currency; a cancelled generation keeps the previous list file.
#include "formats/library/symbib_slot.h"
#include "formats/library_fixture.h"
#include "formats/list_page_file.h"
#include "lists/lista_generate.h"
#include "lists/lista_parts.h"
#include "lists/lista_rows.h"
#include "model/bib_id.h"
#include "model/column_store.h"
#include "model/lista_table.h"
#include "model/program_settings.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/symbib_types.h"
#include "render/project_tree.h"
#include "support/file_bytes.h"
#include "support/page_rows.h"
#include "support/recorded_messages.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

constexpr qint32 kProject = 2718;

class CancellingWindow : public ProgressWindowView
{
public:
    void setTitle(const QString&) override { }
    void setCancellable(bool) override { }
    void showForm(qint32, bool) override { }
    void hideForm() override { }
    bool isFormVisible() const override { return false; }
    void showBar(ProgressBar, qint32, qint32, bool) override { utskriftProgress().avbrytClick(); }
};

class ListaPartsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        reset();
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Data")));
        add_project_header_rows(kProject);
        doc().projectSetting.nuBibliotek = m_dir.path() + QLatin1Char('/');
        doc().projectSetting.projID = kProject;
        m_drawing = addTestPage({ 0, 0, 0, 1, 1 });
        m_list = addTestPage({ 0, 0, 0, 2, 17 });
        makeLibrary(1);
        // Euro, the library's default currency, and a currency worth 1.5 of it.
        m_euro = addObject(1, newHeader(symbibTyp_currency, QStringLiteral("EUR")));
        symbolBib_v200 sek = newHeader(symbibTyp_currency, QStringLiteral("SEK"));
        sek.info_connections = 150;
        sek.info_symID = 100;
        m_sek = addObject(1, sek);
        symbibSlot(1).index[0].start_E1[1] = m_euro;
        symbolBib_v200 company = newHeader(symbibTyp_company, QStringLiteral("Acme"));
        symbibObjectExtras extras;
        extras.texts.foretagText_fax[0] = QStringLiteral("555-1234");
        m_acme = addObject(1, company, extras);
    }
    void TearDown() override
    {
        utskriftProgress().installWindow(nullptr);
        reset();
        symbib_reset_state();
        QLocale::setDefault(QLocale::system());
    }
    static void reset()
    {
        clear_projektMMTree();
        clear_project_lists();
        listaTables() = ListaTables {};
        doc().projectSetting = {};
        doc().pageSetting = {};
        programSettings().computerSetting = {};
    }
    // A component at `price` hundredths per pack of `pack`, in `currency`, from `supplier`.
    qint32 addComponent(const QString& name, qint32 price, qint32 pack, qint32 currency, qint32 supplier)
    {
        symbolBib_v200 h = newHeader(symbibTyp_component, name);
        h.info_groupAntal[1] = price;
        h.info_groupAntal[3] = pack;
        h.info_editable = currency;
        h.info_connections = supplier;
        return bibID_make(1, addObject(1, h));
    }
    void addSymbol(qint32 typ, std::initializer_list<std::pair<qint32, qint32>> slots)
    {
        pageSymbol_Memory s;
        s.aktiv = true;
        s.typ = typ;
        s.page_Ref = m_drawing;
        s.symbolID = QStringLiteral("K%1").arg(++m_symbols);
        int k = 0;
        for (auto [component, quantity] : slots) {
            s.kompLista[size_t(k)] = component;
            s.kompAntal[size_t(k)] = quantity;
            ++k;
        }
        add_pageSymbol_Memory(s);
    }

    QTemporaryDir m_dir;
    int m_drawing = 0, m_list = 0, m_symbols = 0;
    qint32 m_euro = 0, m_sek = 0, m_acme = 0;
};

} // namespace

TEST_F(ListaPartsTest, SumsQuantitiesPerComponentAndPricesThemInTheDefaultCurrency)
{
    // 10.00 SEK a pack of 10 at a rate of 1.5: 1.50 EUR a piece.
    const qint32 relay = addComponent(QStringLiteral("Relay"), 1000, 10, m_sek, m_acme);
    const qint32 fuse = addComponent(QStringLiteral("Fuse"), 200, 0, m_euro, 0);
    addSymbol(10, { { relay, 3 } });
    addSymbol(140, { { relay, 3 }, { fuse, 2 } });
    addSymbol(1, { { relay, 50 } }); // a kind that carries no components

    ASSERT_EQ(generate_lista(0, m_list, false, false, false, false), 17);
    EXPECT_EQ(get_pageSummary(m_list).lista_Antal, 2); // two suppliers
    clear_listaTable();
    qint32 magic = 0;
    ASSERT_EQ(read_lista_file(m_list, 17, magic), 2);
    ASSERT_EQ(listaTable().rowCount(), 4);

    const type1700a acme = get_type1700a_row(0);
    const type1700a none = get_type1700a_row(1);
    EXPECT_EQ(acme.foretag_bibID, bibID_make(1, m_acme));
    EXPECT_EQ(acme.t00_10[0][0], QStringLiteral("Acme description"));
    EXPECT_EQ(acme.t00_10[1][0], QStringLiteral("Acme")); // the phone is the company's name field
    EXPECT_EQ(acme.t00_10[2][0], QStringLiteral("555-1234"));
    EXPECT_EQ(acme.t11, 1);
    EXPECT_EQ(acme.t12, QStringLiteral("9.00")); // 6 needed
    EXPECT_EQ(acme.t13, QStringLiteral("15.00")); // one pack of 10 ordered
    EXPECT_EQ(acme.t14, QStringLiteral("6.00")); // the price of the 4 extra pieces
    EXPECT_EQ(acme.t18, QStringLiteral("EUR"));
    EXPECT_EQ(none.foretag_bibID, 0);
    EXPECT_TRUE(none.t00_10[0][0].isEmpty());
    EXPECT_EQ(none.t11, 1);

    const type1700b relayRow = get_type1700b_row(2);
    EXPECT_EQ(relayRow.komp_bibID, relay);
    EXPECT_EQ(relayRow.t1720, 6);
    EXPECT_DOUBLE_EQ(relayRow.valuta_faktor, 1.5);
    EXPECT_EQ(relayRow.t1744, 1);
    EXPECT_EQ(relayRow.t1737, QStringLiteral("1.50 EUR"));
    EXPECT_EQ(relayRow.t1738, QStringLiteral("9.00 EUR"));
    EXPECT_EQ(relayRow.t1745, QStringLiteral("15.00 EUR"));
    // Pack size 0: no price, no packs.
    const type1700b fuseRow = get_type1700b_row(3);
    EXPECT_EQ(fuseRow.t1720, 2);
    EXPECT_EQ(fuseRow.t1744, 0);
    EXPECT_EQ(fuseRow.t1737, QStringLiteral("? EUR"));
    EXPECT_EQ(fuseRow.t1738, QStringLiteral("? EUR"));
    EXPECT_EQ(none.t12, QStringLiteral("0.00"));
}

TEST_F(ListaPartsTest, ACancelledPartsListKeepsThePreviousFileByteIdentical)
{
    const qint32 relay = addComponent(QStringLiteral("Relay"), 1000, 10, m_euro, m_acme);
    addSymbol(10, { { relay, 3 } });
    ASSERT_EQ(generate_lista(17, m_list, false, false, false, false), 17);
    const QString file = lista_file_name(m_list, 17);
    const QByteArray before = readAll(file);
    ASSERT_FALSE(before.isEmpty());
    const pageSummary pageBefore = get_pageSummary(m_list);
    addSymbol(10, { { relay, 4 }, { addComponent(QStringLiteral("Fuse"), 100, 1, m_euro, 0), 1 } });

    CancellingWindow window;
    utskriftProgress().installWindow(&window);
    ScopedMessageWindows messages;
    EXPECT_EQ(generate_lista_outcome(17, m_list, false, false, false, true), ListaOutcome::cancelled);
    EXPECT_EQ(readAll(file), before);
    EXPECT_EQ(get_pageSummary(m_list).lista_Antal, pageBefore.lista_Antal);
    EXPECT_EQ(get_pageSummary(m_list).list_created, pageBefore.list_created);
}

TEST_F(ListaPartsTest, ALayoutSymbolOfAPlacedSymbolAddsNothingAndAFreeOneAddsOne)
{
    const qint32 relay = addComponent(QStringLiteral("Relay"), 100, 1, m_euro, 0);
    const int layout = addTestPage({ 0, 0, 0, 3, 2 });
    for (const qint32 owner : { 0, 5 }) {
        pageMacroLayoutTyp l;
        l.aktiv = true;
        l.typ = 200;
        l.komp_till_lista = true;
        l.page_Ref = layout;
        l.filID_EDS = owner;
        l.komp_Ref = relay;
        add_pageMacroLayoutTyp(l);
    }
    ASSERT_EQ(generate_lista(17, m_list, false, false, false, false), 17);
    ASSERT_EQ(listaTable().rowCount(), 2);
    EXPECT_EQ(get_type1700b_row(1).t1720, 1);
}
