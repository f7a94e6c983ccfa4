// The picture dialog over TeditBitmapModel.
#include "ui/dialogs/edit_bitmap_form.h"

#include "editor/page_pictures.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "platform/files.h"
#include "ui/file_dialog_dates.h"
#include "ui/first_use_form.h"
#include "ui/form_base.h"
#include "ui/main_window_widget.h"
#include "ui/shell/menu_commands.h"
#include "ui/ui_text_table.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QGridLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

constexpr int kCaption = 1190;
constexpr int kFolderLabel = 1191;
constexpr int kPreviewSize = 200;
constexpr int kHelpText = 1102;
constexpr int kOkText = 1100;
constexpr int kCancelText = 1101;
// "The picture ##1 is not in the project's picture folder ##2 ..."
constexpr int kPictureOutsideFolderError = 1658;

FirstUseForm<TeditBitmap> form;

QString canonical(const QString& folder)
{
    return QDir(folder).canonicalPath();
}

} // namespace

TeditBitmap::TeditBitmap(QWidget* parent)
    : QFileDialog(parent)
{
    setObjectName(QStringLiteral("TeditBitmap"));
    setOption(QFileDialog::DontUseNativeDialog, true);
    show_interface_dates(*this);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setNameFilter(QStringLiteral("*.jpg *.jpeg *.png *.bmp"));
    auto* texts = new UiTextTable(this, QStringLiteral("TeditBitmap"));
    texts->caption(this, kCaption);
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* panelLayout = new QVBoxLayout(panel);
    lab = new QLabel(panel);
    lab->setObjectName(QStringLiteral("lab"));
    lab->setWordWrap(true);
    lab->setMaximumWidth(kPreviewSize);
    Image2 = new QLabel(panel);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFixedSize(kPreviewSize, kPreviewSize);
    Image2->setAlignment(Qt::AlignCenter);
    panelLayout->addWidget(lab);
    panelLayout->addWidget(Image2);
    panelLayout->addStretch();
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(panel, 0, grid->columnCount(), grid->rowCount(), 1);
    if (auto* buttons = findChild<QDialogButtonBox*>()) {
        hlp = buttons->addButton(QString(), QDialogButtonBox::HelpRole);
        hlp->setObjectName(QStringLiteral("hlp"));
        texts->caption(hlp, kHelpText);
        connect(hlp, &QPushButton::clicked, this, [this] { show_help_context(m_helpContext); });
        // The file dialog's own buttons and file list, by the names the help and the tests use.
        if (QPushButton* open = buttons->button(QDialogButtonBox::Open))
            open->setObjectName(QStringLiteral("ok"));
        if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel))
            cancel->setObjectName(QStringLiteral("av"));
    }
    if (auto* files = findChild<QListView*>(QStringLiteral("listView")))
        files->setObjectName(QStringLiteral("flBox"));
    // The file dialog's own buttons read as every form's OK and Cancel.
    texts->other([this](const UiTexts& t) {
        setLabelText(QFileDialog::Accept, t(kOkText));
        setLabelText(QFileDialog::Reject, t(kCancelText));
    });
    connect(this, &QFileDialog::currentChanged, this, &TeditBitmap::showPreview);
    // The pictures of a project live in its picture folder: the dialog stays there.
    connect(this, &QFileDialog::directoryEntered, this, [this](const QString& dir) {
        if (!m_folder.isEmpty() && canonical(dir) != canonical(m_folder))
            setDirectory(m_folder);
    });
}

void TeditBitmap::showPreview(const QString& path)
{
    Image2->clear();
    // Only an ordinary file is read: a FIFO would hold the dialog for good.
    QFile file(path);
    if (path.isEmpty() || !openRegularFile(file))
        return;
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (!image.isNull())
        Image2->setPixmap(QPixmap::fromImage(
            image.scaled(kPreviewSize, kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TeditBitmap::refreshList()
{
    auto* model = findChild<QFileSystemModel*>();
    if (!model)
        return;
    // The file model reads a folder's entries once; a folder it leaves and enters again is read
    // anew, with the sizes and dates the files have now.
    const QStringList selected = selectedFiles();
    const QString folder = model->rootPath();
    model->setRootPath(QDir::rootPath());
    model->setRootPath(folder);
    if (!selected.isEmpty())
        selectFile(selected.constFirst());
}

void TeditBitmap::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5) {
        refreshList();
        return;
    }
    QFileDialog::keyPressEvent(event);
}

void TeditBitmap::accept()
{
    // The file dialog names a missing file and opens a folder itself; an existing file that the
    // page could not draw is refused here, with the reason.
    // A path typed while the list still holds the preselected file selects both: each counts.
    for (const QString& path : selectedFiles()) {
        if (m_model && QFileInfo(path).isFile() && !m_model->holds(path)) {
            TerrorMsg& error = errorMsg();
            error.text1 = QDir::toNativeSeparators(path);
            error.text2 = QDir::toNativeSeparators(m_folder);
            error.visa(kPictureOutsideFolderError);
            return;
        }
    }
    QFileDialog::accept();
}

int TeditBitmap::showModel(TeditBitmapModel& d)
{
    m_model = &d;
    m_folder = d.folder;
    m_helpContext = d.helpContext;
    createFolders(d.folder);
    setDirectory(d.folder);
    lab->setText(lang_get_text_params(
        kFolderLabel, programSettings().languageIndex, QDir::toNativeSeparators(d.folder)));
    const QString preselected = d.preselected(d.files());
    if (!preselected.isEmpty())
        selectFile(d.folder + preselected);
    showPreview(preselected.isEmpty() ? QString() : d.folder + preselected);
    const int result = show_dialog_centred(*this);
    m_model = nullptr;
    if (result == QDialog::Accepted && d.accept(selectedFiles().value(0)))
        return 1;
    d.bitmap_selected.clear();
    return 2;
}

TeditBitmap& editBitmapForm()
{
    return form.get(mainWindowWidget());
}

void destroyEditBitmapForm()
{
    form.destroy();
}
