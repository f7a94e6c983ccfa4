// The file dialogs show each file's modification date as the program writes dates, in the
// interface language's pattern, not in the desktop's format.
#include "model/e_global.h"
#include "model/time_stamps.h"
#include "ui/modal_runner.h"
#include "ui/shell/project_commands.h"

#include <QAbstractProxyModel>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

namespace
{

// The text the dialog's detail view shows in the date column of `path`, and whether the
// column is wide enough to show it whole.
QString shownDate(QFileDialog& dialog, const QString& path, bool& whole)
{
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return QStringLiteral("<no detail view>");
    auto* proxy = qobject_cast<QAbstractProxyModel*>(view->model());
    auto* files = qobject_cast<QFileSystemModel*>(proxy ? proxy->sourceModel() : view->model());
    if (!files)
        return QStringLiteral("<no file model>");
    const QModelIndex source = files->index(path, 3);
    const QModelIndex shown = proxy ? proxy->mapFromSource(source) : source;
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    whole = view->header()->sectionSize(3) >= view->itemDelegate()->sizeHint(option, shown).width();
    return shown.data().toString();
}

} // namespace

TEST(FileDialogDates, TheDateColumnFollowsTheInterfaceLanguage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Pump.qlp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(
        file.setFileTime(QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9)), QFileDevice::FileModificationTime));
    file.close();

    const QString pattern = text5;
    struct Case {
        const char* pattern; // the interface language's date pattern
        const char* shown;
    };
    const Case cases[]
        = { { "0##3/##2/##1", "07/03/2026 14:05:09" }, { "0##1-##2-##3", "2026-03-07 14:05:09" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        text5 = QString::fromLatin1(c.pattern);
        QString shown;
        bool whole = false;
        ScopedModalHandler handler([&](QDialog& d) {
            if (auto* dialog = qobject_cast<QFileDialog*>(&d))
                shown = shownDate(*dialog, path, whole);
            return 0;
        });
        QFileDialog dialog(nullptr, QString(), folder.path());
        // As narrow as Qt's own short dates, or a state Qt kept from an earlier run, may leave it.
        auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(details, nullptr);
        details->header()->resizeSection(3, 40);
        run_file_dialog(dialog);
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
        EXPECT_TRUE(whole);
    }
    text5 = pattern;
}
