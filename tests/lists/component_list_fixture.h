// A project with a drawing page, a list page and a library of components, currencies and a
// supplier, for the tests of the lists built from components.
#pragma once

#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_slot.h"
#include "formats/library_fixture.h"
#include "lists/lista_generate.h"
#include "model/bib_id.h"
#include "model/column_store.h"
#include "model/lista_table.h"
#include "model/program_settings.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/symbib_types.h"
#include "render/page_frame.h"
#include "render/project_tree.h"
#include "support/cancelling_window.h"
#include "support/page_rows.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A placed symbol's component slot: component, installed and spare quantity.
struct TestSlot {
    qint32 component = 0;
    qint32 installed = 0;
    qint32 spare = 0;
};

class ComponentListFixture : public ::testing::Test
{
protected:
    static constexpr qint32 kProject = 2718;

    explicit ComponentListFixture(qint32 listType)
        : m_listType(listType)
    {
    }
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
        m_list = addTestPage({ 0, 0, 0, 2, m_listType });
        m_layout = addTestPage({ 0, 0, 0, 3, 2 });
        makeLibrary(1);
        // Euro, the library's default currency, and a currency worth 1.5 of it.
        m_euro = addObject(1, newHeader(symbibTyp_currency, QStringLiteral("EUR")));
        m_sek = addCurrency(QStringLiteral("SEK"), 150, 100);
        symbibSlot(1).index[0].start_E1[1] = m_euro;
        symbibObjectExtras extras;
        extras.texts.foretagText_fax[0] = QStringLiteral("555-1234");
        m_acme = addObject(1, newHeader(symbibTyp_company, QStringLiteral("Acme")), extras);
    }
    void TearDown() override
    {
        utskriftProgress().installWindow(nullptr);
        reset();
        symbib_reset_caches();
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
        doc().openPage = {};
        pageFrameState().lastFrameHeader = {};
        programSettings().computerSetting = {};
    }
    // A currency of library 1 of which `units` are worth `worth` of the default currency.
    static qint32 addCurrency(const QString& name, qint32 worth, qint32 units)
    {
        symbolBib_v200 h = newHeader(symbibTyp_currency, name);
        h.info_connections = worth;
        h.info_symID = units;
        return addObject(1, h);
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
    // A placed symbol of kind `typ` on the drawing page; `id` empty numbers it K1, K2, ...
    int addSymbol(qint32 typ, std::initializer_list<TestSlot> slots, const QString& id = QString())
    {
        pageSymbol_Memory s;
        s.aktiv = true;
        s.typ = typ;
        s.page_Ref = m_drawing;
        s.x1 = 10000 * ++m_symbols;
        s.y1 = 20000;
        s.symbolID = id.isEmpty() ? QStringLiteral("K%1").arg(m_symbols) : id;
        int k = 0;
        for (const TestSlot& slot : slots) {
            s.kompLista[size_t(k)] = slot.component;
            s.kompAntal[size_t(k)] = slot.installed;
            s.spareAntal[size_t(k)] = slot.spare;
            ++k;
        }
        return add_pageSymbol_Memory(s);
    }
    // A layout symbol on the layout page with a component; `owner` a placed symbol or 0.
    void addLayoutSymbol(qint32 component, bool installed, bool spare, qint32 owner = 0)
    {
        pageMacroLayoutTyp l;
        l.aktiv = true;
        l.typ = 200;
        l.komp_till_lista = installed;
        l.komp_till_spare2 = spare;
        l.page_Ref = m_layout;
        l.filID_EDS = owner;
        l.komp_Ref = component;
        add_pageMacroLayoutTyp(l);
    }
    bool generate() { return generate_lista(m_listType, m_list, false, false, false, false) == m_listType; }

    qint32 m_listType;
    QTemporaryDir m_dir;
    int m_drawing = 0, m_list = 0, m_layout = 0, m_symbols = 0;
    qint32 m_euro = 0, m_sek = 0, m_acme = 0;
};
