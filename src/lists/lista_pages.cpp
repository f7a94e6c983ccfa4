// The table of pages: the texts of its template cells, from one page's or list sheet's row.
#include "lists/lista_pages.h"

#include "lists/lista_cell_rules.h"
#include "lists/lista_generate.h"
#include "model/page_settings.h"
#include "model/project_document.h"

namespace
{

// The page part after a designation: the page sign and the page text, or the page text alone
// when there is no designation.
QString withPage(const QString& designation, const QString& page)
{
    if (designation.isEmpty())
        return page;
    return designation + doc().projectSetting.sign_page + page;
}

QString fullDesignation(const type7300& r)
{
    const projectSetting_Memory& ps = doc().projectSetting;
    QString text;
    if (!r.t7300.isEmpty())
        text += ps.sign_inst + r.t7300;
    if (!r.t7301.isEmpty())
        text += ps.sign_loc + r.t7301;
    if (!r.t7302.isEmpty())
        text += ps.sign_func + r.t7302;
    return withPage(text, r.t7303);
}

// Only the parts that differ from the open list page's own designation; once one part is shown,
// every further non-empty part is shown too.
QString relativeDesignation(const type7300& r)
{
    const projectSetting_Memory& ps = doc().projectSetting;
    const pageSetting_Memory& open = doc().pageSetting;
    QString text;
    if (!r.t7300.isEmpty() && r.t7300 != open.nuInstallation)
        text += ps.sign_inst + r.t7300;
    if (!r.t7301.isEmpty() && (r.t7301 != open.nuLocation || !text.isEmpty()))
        text += ps.sign_loc + r.t7301;
    if (!r.t7302.isEmpty() && (r.t7302 != open.nuFunction || !text.isEmpty()))
        text += ps.sign_func + r.t7302;
    return withPage(text, r.t7303);
}

} // namespace

QString lista73_cellText(qint32 code, const type7300& r)
{
    switch (code) {
    case 7300:
        return r.t7300;
    case 7301:
        return r.t7301;
    case 7302:
        return r.t7302;
    case 7303:
        return r.t7303;
    case 7304:
        return fullDesignation(r);
    case 7305:
        return relativeDesignation(r);
    case 7306: {
        const QString first = lista_slot_text_or_base(r.t7307);
        return first.isEmpty() ? lista_slot_text_or_base(r.t7308)
                               : first + QLatin1Char(' ') + lista_slot_text_or_base(r.t7308);
    }
    case 7307:
        return lista_slot_text_or_base(r.t7307);
    case 7308:
        return lista_slot_text_or_base(r.t7308);
    case 7309:
        return lista_stamp_date_text(r.t7309);
    case 7310:
        return lista_stamp_date_text(r.t7310);
    case 7311:
        return is_lista_type(r.sidTyp) ? lista_stamp_date_text(r.t7311) : QString();
    case 7312:
        return r.t7312;
    case 7313:
        return r.t7313;
    case 7314:
        return r.t7314;
    }
    return QString();
}
