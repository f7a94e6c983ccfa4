// The file dialogs' date column in the program's own form of dates.
#include "ui/file_dialog_dates.h"

#include "model/time_stamps.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>

namespace
{

// The column of QFileSystemModel that holds the modification date.
constexpr int kDateColumn = 3;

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
}
