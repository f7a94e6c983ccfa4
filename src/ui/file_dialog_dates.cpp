// The file dialogs' date column in the program's own form of dates.
#include "ui/file_dialog_dates.h"

#include "model/time_stamps.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QTreeView>
#include <algorithm>

namespace
{

// The column of QFileSystemModel that holds the modification date.
constexpr int kDateColumn = 3;
// Room beside a cell's text, each side.
constexpr int kDateColumnMargin = 8;

// Passes the file system model through unchanged but for the text of its date column.
class InterfaceDates final : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole && index.column() == kDateColumn) {
            if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel()))
                return date_time_text(files->lastModified(mapToSource(index)));
        }
        return QIdentityProxyModel::data(index, role);
    }
};

} // namespace

void show_interface_dates(QFileDialog& dialog)
{
    if (!dialog.proxyModel())
        dialog.setProxyModel(new InterfaceDates(&dialog));
    // The detail view opens its date column as wide as Qt's own short dates need; the
    // program's dates are longer, and shown whole.
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        const QString widest = date_time_text(QDateTime(QDate(2000, 12, 28), QTime(20, 58, 58)));
        const int width = details->fontMetrics().horizontalAdvance(widest) + 2 * kDateColumnMargin;
        QHeaderView* header = details->header();
        header->resizeSection(kDateColumn, std::max(header->sectionSize(kDateColumn), width));
    }
}
