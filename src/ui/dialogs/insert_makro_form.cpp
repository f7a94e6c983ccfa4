// The macro picker: the listing of a folder's macro files by their headers, the preview of the
// selected one and the choice that the insert-macro command pastes.
#include "ui/dialogs/insert_makro_form.h"

#include "formats/copy_record_files.h"
#include "formats/settings_file.h"
#include "model/e_global.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/time_stamps.h"
#include "ui/column_widths.h"
#include "ui/dialog_keys.h"
#include "ui/first_use_form.h"
#include "ui/form_base.h"
#include "ui/library/preview_form.h"
#include "ui/shell/macro_file_command.h"
#include "ui/shell/menu_commands.h"
#include "ui/shell/ui_language.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace
{

constexpr int kCaption = 1555;
constexpr int kFolderLabel = 1550;
constexpr int kInsertButton = 1206;
// Column 0 holds the library slot; columns 1 to 4 hold name, description, date and further text.
// `hamtaFiler` fills them in this order, and `previewRow` and `iBClick` read columns 0 and 1 back.
constexpr int kColumns = 5;
constexpr int kSmallestWidth = 450;
constexpr int kSmallestHeight = 250;
constexpr int kDesignedWidth = 823;
constexpr int kDesignedHeight = 446;

QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// The macro files of a folder in file-name order; the extension in any letter case.
QStringList macroFiles(const QString& folder)
{
    QStringList files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        if (name.endsWith(macroExtension, Qt::CaseInsensitive))
            files.push_back(name);
    }
    return files;
}

// A header whose creation time isn't valid is listed with the date text it carries instead.
QString listedDate(const macroListing& l)
{
    return l.created.isValid() ? date_time_text(l.created) : l.dateText;
}

// The holder is a local static, so it comes into being at the first call and not during program
// start.
FirstUseForm<TinsertMakro>& holder()
{
    static FirstUseForm<TinsertMakro> form;
    return form;
}

} // namespace

// Finds the project's place for a library: 0 for id 0, the index of the first matching entry from
// 1 up, or -1 when the project doesn't have it. Entries with an empty `symbolDatabas_A1` are
// passed over even if their id matches. With id 7 in entries 2 and 3 and entry 2 empty, the result
// is 3.
qint32 makro_library_slot(qint32 libraryId)
{
    if (libraryId == 0)
        return 0;
    const projectSetting_Memory& ps = doc().projectSetting;
    // The two lists are indexed together, so the loop ends with the shorter one.
    for (size_t i = 1; i < ps.symbolDatabas_A1.size() && i < ps.symbolDatabas_ID1.size(); ++i) {
        if (!ps.symbolDatabas_A1[i].isEmpty() && ps.symbolDatabas_ID1[i] == libraryId)
            return qint32(i);
    }
    return -1;
}

// Lists the macros that fit a page of type `pageType`, in file-name order. Files whose header
// can't be read, whose library the project lacks or whose page type differs are left out without a
// message.
std::vector<MakroListRow> makro_list_folder(const QString& folder, qint32 pageType)
{
    std::vector<MakroListRow> rows;
    for (const QString& file : macroFiles(folder)) {
        macroListing l;
        if (!read_makro_listing(QDir(folder).filePath(file), l))
            continue;
        const qint32 slot = makro_library_slot(l.libraryId);
        if (slot < 0 || l.pageType != pageType)
            continue;
        MakroListRow row;
        row.slot = slot;
        // Cut at the last point, so a name with points of its own keeps them: "pump.v2" plus the
        // extension is listed as "pump.v2". `makro_row_path` needs exactly this form to find the
        // file again.
        row.name = file.left(file.lastIndexOf(QLatin1Char('.')));
        row.description = l.description;
        row.date = listedDate(l);
        row.further = l.further;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Turns a listed name back into a file path by searching the folder again. The comparison of
// lengths keeps "pump" from matching the file of "pump2", which starts with the same letters.
QString makro_row_path(const QString& folder, const QString& name)
{
    // The file as the folder holds it: its extension may be written in capitals.
    for (const QString& file : macroFiles(folder))
        if (file.size() == name.size() + macroExtension.size() && file.startsWith(name))
            return QDir(folder).filePath(file);
    // When the folder no longer holds the file, the path is put together with the usual extension,
    // so the caller gets a path that may not exist.
    return QDir(folder).filePath(name + macroExtension);
}

TinsertMakro::TinsertMakro(QWidget* parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("TinsertMakro"));
    setSizeGripEnabled(true);
    setMinimumSize(kSmallestWidth, kSmallestHeight);
    resize(kDesignedWidth, kDesignedHeight);

    drive = new QComboBox(this);
    drive->setObjectName(QStringLiteral("drive"));
    for (const QFileInfo& d : QDir::drives())
        drive->addItem(d.absolutePath());
    auto* folderLabel = new QLabel(this);
    folderLabel->setObjectName(QStringLiteral("m0"));
    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    bibliotek = new QTreeView(this);
    bibliotek->setObjectName(QStringLiteral("bibliotek"));
    bibliotek->setModel(m_folders);
    // The folder model also has columns for size, type and date; only the name is of use in the
    // tree.
    for (int c = 1; c < m_folders->columnCount(); ++c)
        bibliotek->hideColumn(c);
    bibliotek->setHeaderHidden(true);

    filerGrid = new QTableWidget(2, kColumns, this);
    keep_column_widths(
        filerGrid, 1, settingsFileState.windowLayout.columns.filerGrid, kDefaultGridColumnWidths.filerGrid);
    filerGrid->setObjectName(QStringLiteral("filerGrid"));
    filerGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    filerGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    filerGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    filerGrid->verticalHeader()->hide();
    filerGrid->verticalHeader()->setDefaultSectionSize(18);
    // The slot travels with its row in this hidden column, so no separate list has to be kept in
    // step with the grid.
    filerGrid->setColumnHidden(0, true);

    iB = new QPushButton(this);
    iB->setObjectName(QStringLiteral("iB"));
    hlp = new QPushButton(this);
    hlp->setObjectName(QStringLiteral("hlp"));
    fB = new QPushButton(this);
    fB->setObjectName(QStringLiteral("fB"));
    av = new QPushButton(this);
    av->setObjectName(QStringLiteral("av"));
    // Enter is the form's own key: no button is the default one.
    for (QPushButton* b : { iB, hlp, fB, av })
        b->setAutoDefault(false);

    auto* left = new QVBoxLayout;
    left->addWidget(drive);
    left->addWidget(folderLabel);
    left->addWidget(bibliotek);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(filerGrid, 3);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(iB);
    bottom->addStretch();
    bottom->addWidget(hlp);
    bottom->addStretch();
    bottom->addWidget(fB);
    bottom->addStretch();
    bottom->addWidget(av);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);

    connect(iB, &QPushButton::clicked, this, &TinsertMakro::iBClick);
    connect(hlp, &QPushButton::clicked, this, &TinsertMakro::hlpClick);
    connect(fB, &QPushButton::clicked, this, &TinsertMakro::fBClick);
    connect(av, &QPushButton::clicked, this, &TinsertMakro::avClick);
    // `activated` comes only from the user's choice, so `driveChange` can set the combo back to
    // the previous drive without being called again.
    connect(drive, &QComboBox::activated, this, [this] { driveChange(); });
    // The folder model reads the folders on the way to the one listed in the background and
    // sorts each after it arrived: the tree scrolls to the folder again after every such change.
    connect(m_folders, &QFileSystemModel::directoryLoaded, this, [this] { revealFolderLater(); });
    connect(m_folders, &QAbstractItemModel::rowsInserted, this, [this] { revealFolderLater(); });
    connect(m_folders, &QAbstractItemModel::layoutChanged, this, [this] { revealFolderLater(); });
    // The user's own scrolling, clicking or keying in the tree ends the following.
    connect(bibliotek->verticalScrollBar(), &QScrollBar::actionTriggered, this,
        [this] { m_followFolder = false; });
    // Keys arrive at the tree itself, mouse and wheel events at its viewport, so both are watched.
    bibliotek->installEventFilter(this);
    bibliotek->viewport()->installEventFilter(this);
    connect(bibliotek, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        setFolder(m_folders->filePath(index));
        // `setFolder` turns the following on, so it has to be turned off after that call. The
        // clicked folder is already in view, and the tree shouldn't jump under the user's hand.
        m_followFolder = false;
    });
    connect(filerGrid, &QTableWidget::cellDoubleClicked, this, [this] { iBClick(); });
    connect(filerGrid, &QTableWidget::currentCellChanged, this, [this](int row) {
        // A selection previews only while the preview is shown and no listing runs.
        const TPreview* preview = previewFormIfCreated();
        if (!hamtaFiler_inProgress && preview && preview->isVisible())
            previewRow(row);
    });
    applyTexts();
    register_ui_language_window(
        QStringLiteral("TinsertMakro"), this, [this](const UiTexts&) { applyTexts(); });
    emptyGrid();
}

void TinsertMakro::applyTexts()
{
    setWindowTitle(text(kCaption));
    // The label is found by its object name, the one the constructor gives it. Renaming it in one
    // place only would make this a null pointer.
    findChild<QLabel*>(QStringLiteral("m0"))->setText(text(kFolderLabel));
    iB->setText(text(kInsertButton));
    hlp->setText(text(1102));
    fB->setText(text(1103));
    av->setText(text(1101));
    // The first heading belongs to the hidden slot column and stays blank; texts 1551 to 1554 fall
    // on columns 1 to 4.
    QStringList headings { QString() };
    for (int n = 1551; n <= 1554; ++n)
        headings.push_back(text(n));
    filerGrid->setHorizontalHeaderLabels(headings);
}

// Leaves the hidden row 0 and one blank row below it, the state of a folder without macros. Code
// that reads a row therefore starts at row 1 and has to expect cells without an item.
void TinsertMakro::emptyGrid()
{
    filerGrid->clearContents();
    filerGrid->setRowCount(2);
    filerGrid->setColumnHidden(0, true);
    // Row 0 stands for the headings, which the grid's header shows.
    filerGrid->setRowHidden(0, true);
}

QSize TinsertMakro::sizeHint() const
{
    return QSize(kDesignedWidth, kDesignedHeight);
}

// Lists `m_folder` anew for the current page's type. While the flag is set, the changes of the
// current cell caused by emptying and filling the grid start no preview.
void TinsertMakro::hamtaFiler()
{
    hamtaFiler_inProgress = true;
    emptyGrid();
    const std::vector<MakroListRow> rows = makro_list_folder(m_folder, doc().pageSetting.nuSidaTyp);
    // One row more than there are macros, because of the hidden row 0, and never fewer than two:
    // three macros give 4 rows, none gives 2.
    filerGrid->setRowCount(std::max(2, int(rows.size()) + 1));
    int r = 1;
    for (const MakroListRow& row : rows) {
        const QString cells[kColumns]
            = { QString::number(row.slot), row.name, row.description, row.date, row.further };
        for (int c = 0; c < kColumns; ++c)
            filerGrid->setItem(r, c, new QTableWidgetItem(cells[c]));
        ++r;
    }
    // The first macro becomes the current one. The cell is in column 1 because column 0 is hidden.
    filerGrid->setCurrentCell(1, 1);
    hamtaFiler_inProgress = false;
    // A visible preview is brought up to date once, after the flag is cleared. In an empty folder
    // row 1 has no name, and `previewRow` clears the preview.
    const TPreview* preview = previewFormIfCreated();
    if (preview && preview->isVisible())
        previewRow(filerGrid->currentRow());
}

// `m_folder` is set first because both calls below read it. The following starts again here, since
// the tree may not have loaded the way to the new folder yet.
void TinsertMakro::setFolder(const QString& path)
{
    m_folder = path;
    m_followFolder = true;
    revealFolder();
    hamtaFiler();
}

void TinsertMakro::revealFolder()
{
    if (!m_followFolder)
        return;
    // A folder the model can't find gives an invalid index; the tree then stays as it is while the
    // listing still works from the path.
    const QModelIndex index = m_folders->index(m_folder);
    if (!index.isValid())
        return;
    bibliotek->setCurrentIndex(index);
    bibliotek->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

// Gathers the model's signals into one reveal. If twenty row insertions arrive before the event
// loop runs again, the first queues the call and the other nineteen return at once.
void TinsertMakro::revealFolderLater()
{
    if (!m_followFolder || m_revealQueued)
        return;
    m_revealQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the reveal, so a change that the reveal itself sets off in the model
            // can queue another one.
            m_revealQueued = false;
            revealFolder();
        },
        Qt::QueuedConnection);
}

// Only notes that the user has taken over the tree. The event is passed on, so the tree still
// handles the click, key or wheel turn.
bool TinsertMakro::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        m_followFolder = false;
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Moves the root of the tree to the chosen drive. `m_folder` and the listing stay as they are
// until a folder is clicked.
void TinsertMakro::driveChange()
{
    const QString chosen = drive->currentText();
    if (!QFileInfo(chosen).isDir()) {
        // A drive that cannot be entered: back to the previous one.
        drive->setCurrentText(m_drive);
        return;
    }
    m_drive = chosen;
    bibliotek->setRootIndex(m_folders->setRootPath(chosen));
}

// Shows the macro of a row, opening the preview window if needed. Row 0, a row of -1 and a blank
// row all give an empty name, which clears the preview instead.
void TinsertMakro::previewRow(int row)
{
    TPreview& preview = previewForm();
    preview.makroFilnamn.clear();
    const auto cell = [this, row](int c) {
        const QTableWidgetItem* item = row >= 1 ? filerGrid->item(row, c) : nullptr;
        return item ? item->text() : QString();
    };
    const QString name = cell(1);
    bool ok = false;
    // `ok` tells a real slot 0 from an empty cell, which would also read as 0.
    const qint32 slot = cell(0).toInt(&ok);
    if (name.isEmpty() || !ok || slot < 0) {
        preview.rensaPreview(true);
        return;
    }
    // The preview writes `selectedFilename` too, so a path there doesn't mean that the user chose
    // the macro for insertion; only result 1 from `run` does.
    selectedFilename = makro_row_path(m_folder, name);
    preview.makroFilnamn = selectedFilename;
    preview_show_for(this);
    // The slot and the file name have to be in place before `makroUppdatera` is called.
    preview.makro_sID = slot;
    preview.makroUppdatera();
}

void TinsertMakro::fBClick()
{
    previewRow(filerGrid->currentRow());
}

// Leaves the choice in `selectedFilename` and `sID_makro` and closes with 1. On a blank row, or
// without a slot, nothing closes and the dialog waits for another choice.
void TinsertMakro::iBClick()
{
    const int row = filerGrid->currentRow();
    const QTableWidgetItem* name = row >= 1 ? filerGrid->item(row, 1) : nullptr;
    if (!name || name->text().isEmpty())
        return;
    const QTableWidgetItem* slot = filerGrid->item(row, 0);
    selectedFilename = makro_row_path(m_folder, name->text());
    sID_makro = slot ? slot->text().toInt() : -1;
    if (sID_makro >= 0)
        done(1);
}

void TinsertMakro::avClick()
{
    done(2);
}

void TinsertMakro::hlpClick()
{
    show_help_context(helpContext);
}

// F5 lists the same folder again, which picks up files added meanwhile. The keys for OK and cancel
// act as the insert and cancel buttons, and the rest go to the dialog.
void TinsertMakro::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5) {
        hamtaFiler();
        return;
    }
    if (!take_ok_cancel_key(
            event, [this] { iBClick(); }, [this] { avClick(); }))
        QDialog::keyPressEvent(event);
}

void TinsertMakro::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The tree has its size only now.
    revealFolder();
}

// Runs however the dialog is closed, so the preview never outlasts it and the folder is kept after
// a cancel as well.
void TinsertMakro::hideEvent(QHideEvent* event)
{
    m_followFolder = false;
    if (TPreview* preview = previewFormIfCreated(); preview && preview->isVisible())
        preview->hide();
    // The folder is kept for the next use and the settings file.
    settingsFileState.windowLayout.macroFolder = m_folder;
    QDialog::hideEvent(event);
}

// Prepares the dialog for one use and returns its result: 1 when a macro was chosen, 2 from the
// cancel button. The start folder is the macro folder, or the program folder when that is empty.
int TinsertMakro::run()
{
    applyTexts();
    QString start = macro_folder();
    if (start.isEmpty())
        start = programSettings().programFolder;
    m_drive = drive->currentText();
    // Without an entry in the drive list the tree starts at the system's root path.
    bibliotek->setRootIndex(m_folders->setRootPath(m_drive.isEmpty() ? QDir::rootPath() : m_drive));
    // Cleared before `setFolder`, because its listing may already preview the first macro and set
    // the file name.
    selectedFilename.clear();
    sID_makro = 0;
    setFolder(start);
    return show_dialog_centred(*this);
}

TinsertMakro& insertMakro()
{
    return holder().get();
}

void destroyInsertMakro()
{
    holder().destroy();
}
