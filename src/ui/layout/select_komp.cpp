// The component picker of layout symbols, as the shell reaches it.
#include "ui/layout/select_komp.h"

#include "formats/library/symbib_search_lists.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "ui/form_base.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace
{

class TselectKomp : public FormBase
{
public:
    QListWidget* list = new QListWidget(this);
    TselectKomp()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(list);
        layout->addLayout(buttonRow());
    }
};

} // namespace

void reset_symbib_all()
{
    // Not built yet: the component picker of layout symbols keeps no component lists yet; there is
    // no cache to invalidate.
}

qint32 selectKomp_pick(qint32 current)
{
    // Not built yet: the picker's filter grid, sorting and its symbol and layout filters; the
    // components of the open libraries are offered as one list.
    TselectKomp dialog;
    // The lists are built again with the components: a revision of -1 (a library never saved)
    // would let the revision mark alone keep lists built without them.
    searchSymbib_invalidate_lists();
    searchSymbib_reset_lists();
    searchSymbib_fill_lists(0, true, false);
    dialog.setObjectName(QStringLiteral("TselectKomp"));
    dialog.helpContext = 5400;
    dialog.applyButtonTexts();
    dialog.setWindowTitle(lang_get_text(218, programSettings().languageIndex));
    QListWidget* list = dialog.list;
    list->setObjectName(QStringLiteral("kompList"));
    for (const SymbibSearchEntry& e : symbib_search_lists().entries) {
        if (e.columns[0] != QStringLiteral("16"))
            continue;
        auto* item = new QListWidgetItem(
            e.columns[2] + QStringLiteral("  ") + e.columns[1] + QStringLiteral("  ") + e.columns[4], list);
        item->setData(Qt::UserRole, e.bibID);
        if (e.bibID == current)
            list->setCurrentItem(item);
    }
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, [&dialog] { dialog.okClick(); });
    dialog.resize(480, 360);
    if (dialog.showCentred() != 1 || !list->currentItem())
        return 0;
    return list->currentItem()->data(Qt::UserRole).toInt();
}
