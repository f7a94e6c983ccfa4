// The drawing header row shared by the page dialogs.
#include "ui/pages/page_header_row.h"

#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/program_settings.h"
#include "ui/library/search_symbib_form.h"
#include "ui/ui_text_table.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

// Every widget is made as a child of `parent`, which owns and deletes it; the name edit is display
// only and takes no focus.
PageHeaderRow make_page_header_row(QWidget* parent, UiTextTable& texts)
{
    PageHeaderRow row;
    row.ph_bibIDcap = new QLineEdit(parent);
    row.ph_bibIDcap->setObjectName(QStringLiteral("ph_bibIDcap"));
    row.ph_bibIDcap->setReadOnly(true);
    row.ph_bibIDcap->setFocusPolicy(Qt::NoFocus);
    row.bb0 = new QToolButton(parent);
    row.bb0->setObjectName(QStringLiteral("bb0"));
    row.bb0->setText(QStringLiteral("..."));
    texts.hint(row.bb0, 1684);
    row.bb1 = new QToolButton(parent);
    row.bb1->setObjectName(QStringLiteral("bb1"));
    row.bb1->setText(QStringLiteral("X"));
    texts.hint(row.bb1, 1685);
    // The layout has no parent here, so the caller must add it to a layout of its own, which then
    // takes it over.
    row.layout = new QHBoxLayout;
    row.layout->addWidget(row.ph_bibIDcap, 1);
    row.layout->addWidget(row.bb0);
    row.layout->addWidget(row.bb1);
    return row;
}

qint32 show_page_header(QLineEdit* caption, qint32 bibID)
{
    QString name;
    // A bibID of 0 or below skips the lookup, so the name stays empty, the caption is cleared and
    // 0 is returned.
    if (bibID > 0) {
        qint32 pageType = 0;
        ritHuvud_get_name(1, bibID, pageType, name);
    }
    caption->setText(name);
    return name.isEmpty() ? 0 : bibID;
}

bool pick_page_header(int pageType, qint32 current, qint32& picked)
{
    // The library search window's drawing-header category lists the heads of one page type.
    constexpr int kHeadSearch = 8;
    TsearchSymbib& search = searchSymbib();
    // The page type and the OK button are set before pick() runs the search; on any result but 1,
    // `picked` is left untouched.
    search.ritningsHuvudTyp = pageType;
    search.visaOK = true;
    if (search.pick(kHeadSearch, current) != 1)
        return false;
    picked = search.bibID;
    return true;
}
