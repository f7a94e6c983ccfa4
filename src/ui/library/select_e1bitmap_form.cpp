// The library picture picker over TselectE1bitmapModel.
#include "ui/library/select_e1bitmap_form.h"

#include "editor/library_pictures.h"
#include "formats/library/symbib_pictures.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "render/picture_cache.h"
#include "ui/first_use_form.h"
#include "ui/main_window_widget.h"
#include "ui/shell/ui_language.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

constexpr int kCaption = 2240;
constexpr int kPreviewLabel = 2241;
constexpr int kNoPictures = 2242;
constexpr int kRotationLabel = 2243;
constexpr int kNameHeading = 1374;
constexpr int kDescriptionHeading = 1362;
// applyTexts adds the combo index to this number, so item 2 takes text 2317. The four texts must
// stay consecutive and in the order of the combo items, because accept is given only the index.
constexpr int kFirstRotationText = 2315; // 0, 90, 180 and 270 degrees follow
constexpr int kMinimumWidth = 580;
constexpr int kMinimumHeight = 380;
constexpr int kPreviewSide = 200;

// The order here must match the header labels set in applyTexts. ColId holds the picture's bibID
// as text.
enum Column { ColId, ColName, ColDescription, ColumnCount };

FirstUseForm<TselectE1bitmap> form;

QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

} // namespace

TselectE1bitmap::TselectE1bitmap(QWidget* parent)
    : FormBase(parent)
{
    asksBeforeDiscarding = false; // a choice or a run: Cancel loses no work
    setObjectName(QStringLiteral("TselectE1bitmap"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    m_grid = new QTableWidget(0, ColumnCount, this);
    m_grid->setObjectName(QStringLiteral("sg1"));
    // The hidden column still carries the choice: selectRow reads the bibID back from it.
    m_grid->setColumnHidden(ColId, true);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("image1"));
    m_preview->setFixedSize(kPreviewSide, kPreviewSide);
    m_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_rotation = new QComboBox(this);
    m_rotation->setObjectName(QStringLiteral("rotationCombo"));
    // Empty items fix the count at four. applyTexts names only items that exist, so they must be
    // added before it runs.
    for (int n = 0; n < 4; ++n)
        m_rotation->addItem(QString());
    m_gridLabel = new QLabel(this);
    m_previewLabel = new QLabel(this);
    m_rotationLabel = new QLabel(this);

    auto* grid = new QGridLayout;
    grid->addWidget(m_gridLabel, 0, 0);
    grid->addWidget(m_previewLabel, 0, 1);
    grid->addWidget(m_grid, 1, 0, 3, 1);
    grid->addWidget(m_preview, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(m_rotationLabel, 2, 1);
    grid->addWidget(m_rotation, 3, 1, Qt::AlignTop);
    grid->setColumnStretch(0, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttonRow());
    resize(kMinimumWidth, kMinimumHeight);
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    applyTexts();
    register_ui_language_window(
        QStringLiteral("TselectE1bitmap"), this, [this](const UiTexts&) { applyTexts(); });

    connect(m_grid, &QTableWidget::itemSelectionChanged, this, [this] { selectRow(m_grid->currentRow()); });
    // The clicked row becomes the choice before okClick runs, so accept is given the picture under
    // the mouse.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        selectRow(row);
        okClick();
    });
}

void TselectE1bitmap::applyTexts()
{
    applyButtonTexts();
    setWindowTitle(text(kCaption));
    m_gridLabel->setText(text(kCaption));
    m_previewLabel->setText(text(kPreviewLabel));
    m_rotationLabel->setText(text(kRotationLabel));
    m_grid->setHorizontalHeaderLabels({ QString(), text(kNameHeading), text(kDescriptionHeading) });
    for (int n = 0; n < m_rotation->count(); ++n)
        m_rotation->setItemText(n, text(kFirstRotationText + n));
}

void TselectE1bitmap::fill(const TselectE1bitmapModel& model, qint32 preselected)
{
    // Emptying and refilling the grid can change the selection and so call selectRow. While this
    // is false, drawPreview returns at once and no picture is extracted for a passing row.
    form_on_started = false;
    const std::vector<LibraryPictureRow> pictures = model.pictures();
    m_grid->clearContents();
    m_grid->setRowCount(0);
    auto addRow = [this](qint32 id, const QString& name, const QString& description) {
        const int r = m_grid->rowCount();
        m_grid->insertRow(r);
        m_grid->setItem(r, ColId, new QTableWidgetItem(QString::number(id)));
        m_grid->setItem(r, ColName, new QTableWidgetItem(name));
        m_grid->setItem(r, ColDescription, new QTableWidgetItem(description));
    };
    // A library without pictures shows one row that chooses nothing.
    if (pictures.empty())
        addRow(0, text(kNoPictures), QString());
    int selected = 0;
    for (const LibraryPictureRow& p : pictures) {
        // The row count before the insert is the index the new row will get. With ids 3, 7 and 9
        // and 7 preselected, one row exists when 7 is reached, so row 1 is selected. Without a
        // match row 0 stays selected.
        if (p.id == preselected)
            selected = m_grid->rowCount();
        addRow(p.id, p.name, p.description);
    }
    form_on_started = true;
    m_grid->setCurrentCell(selected, ColName);
    // The signal from setCurrentCell comes only when the selection changes, so this call makes
    // sure that the choice and the preview are set in every case.
    selectRow(selected);
}

void TselectE1bitmap::selectRow(int row)
{
    // A row outside the grid, such as -1 when nothing is current, has no item and gives the choice
    // 0.
    const QTableWidgetItem* id = m_grid->item(row, ColId);
    res_bibID = id ? id->text().toInt() : 0;
    drawPreview();
}

void TselectE1bitmap::drawPreview()
{
    if (!form_on_started)
        return;
    m_image = QImage(m_preview->size(), QImage::Format_RGB32);
    // The OR sets the top byte, the alpha of a QRgb: 0x00102030 becomes 0xff102030.
    m_image.fill(
        QColor::fromRgb(QRgb(programSettings().computerSetting.color32_preview_background | 0xff000000u)));
    // The picture is written out for the preview only.
    const QString file = res_bibID > 0 ? bitmap_extract_file(false, res_bibID, 0) : QString();
    if (!file.isEmpty()) {
        const QImage picture = decode_picture_file(file);
        // The picture is in memory by now, so the extracted file can go, whether or not it could
        // be decoded.
        QFile::remove(file);
        const QSize size = selectE1bitmap_preview_size(picture.size(), m_image.size());
        // An empty size skips the drawing and leaves the plain background.
        if (!size.isEmpty()) {
            QPainter painter(&m_image);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRect(QPoint(0, 0), size), picture);
        }
    }
    m_preview->setPixmap(QPixmap::fromImage(m_image));
}

int TselectE1bitmap::showModel(TselectE1bitmapModel& model)
{
    // The model is borrowed for the time the form is shown. okClick does nothing while the pointer
    // is null.
    m_model = &model;
    // In the language in use now.
    applyTexts();
    helpContext = model.helpContext;
    // The form is kept between uses, so an item outside 0 to 3 leaves the rotation of the previous
    // use standing.
    if (model.rotationItem >= 0 && model.rotationItem < m_rotation->count())
        m_rotation->setCurrentIndex(model.rotationItem);
    fill(model, model.res_bibID);
    m_grid->setFocus();
    const int result = showCentred();
    m_model = nullptr;
    // Whatever ends the form other than a 1 is reported as cancel.
    return result == 1 ? 1 : 2;
}

void TselectE1bitmap::okClick()
{
    // The model has the last word: when accept refuses the picture and rotation index, the form
    // stays open.
    if (m_model && m_model->accept(res_bibID, m_rotation->currentIndex()))
        done(1);
}

TselectE1bitmap& selectE1bitmapForm()
{
    return form.get(mainWindowWidget());
}

void destroySelectE1bitmapForm()
{
    form.destroy();
}
