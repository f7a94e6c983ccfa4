// The library preview window: its input fields, the update methods that draw through the
// library preview of the render layer, and the redraw after a resize.
#include "ui/library/preview_form.h"

#include "editor/macro_preview.h"
#include "formats/library/symbib_object_reader.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "ui/first_use_form.h"
#include "ui/form_base.h"
#include "ui/layout/select_layout.h"
#include "ui/library/library_kind_forms.h"
#include "ui/library/search_symbib_form.h"
#include "ui/main_window_widget.h"
#include "ui/message_layout.h"
#include "ui/ui_text_table.h"

#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace
{

FirstUseForm<TPreview>& holder()
{
    static FirstUseForm<TPreview> form;
    return form;
}

QRgb opaque(quint32 color32)
{
    return QRgb(color32 | 0xff000000u);
}

// The manual texts of the layout-symbol dialog that a plain layout box shows.
std::vector<PreviewBoxText> selectLayout_shown_manual_texts()
{
    return selectLayout().shownManualTexts();
}

// The rail being edited in the rail definition dialog: its length and width in whole
// millimetres and its six line positions.
PreviewRail skenaEgenskaper_preview_rail()
{
    const auto* dialog = qobject_cast<const TskenaEgenskaper*>(library_object_form(symbibTyp_dinRail));
    return dialog ? dialog->previewRail() : PreviewRail {};
}

// Puts the preview beside the window that shows it, on the side where the screen has room, and
// makes it that window's transient, so that the window manager keeps it above the program's
// windows instead of behind the main window.
void placeBeside(TPreview& preview, QWidget& caller)
{
    stay_over_window(preview, &caller);
    const QRect frame = caller.frameGeometry();
    const QRect screen = caller.screen() ? caller.screen()->availableGeometry() : QRect();
    const int width = preview.frameGeometry().width();
    int x = frame.right() + 5;
    if (!screen.isNull() && x + width > screen.right())
        x = std::max(screen.left(), frame.left() - width - 5);
    const QPoint at(x, frame.top());
    preview.move(screen.isNull() ? at : place_within(QRect(at, preview.frameGeometry().size()), screen));
}

} // namespace

TPreview::TPreview(QWidget* parent)
    : QWidget(
        parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TPreview"));
    close_with_dialog(*this);
    (new UiTextTable(this, QStringLiteral("TPreview")))->caption(this, 1103);
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(354, 201);
    m_skaleraTimer = new QTimer(this);
    m_skaleraTimer->setObjectName(QStringLiteral("SkaleraTimer"));
    m_skaleraTimer->setInterval(10);
    m_skaleraTimer->setSingleShot(true);
    connect(m_skaleraTimer, &QTimer::timeout, this, [this] { redrawCurrent(); });
}

PreviewCanvas TPreview::canvas()
{
    const computerSettingRecord_Memory& c = programSettings().computerSetting;
    return PreviewCanvas { m_picture, opaque(c.color32_preview_background),
        opaque(c.color32_preview_foreground) };
}

void TPreview::rensaPreview(bool endUpdate)
{
    const QSize size(std::max(1, width()), std::max(1, height()));
    if (m_image.size() != size)
        m_image = QImage(size, QImage::Format_RGB32);
    const QSize inside = (size - 2 * QSize(margin(), margin())).expandedTo(QSize(1, 1));
    if (m_picture.size() != inside)
        m_picture = QImage(inside, QImage::Format_RGB32);
    preview_clear(canvas());
    if (endUpdate)
        preview_endupdate();
}

void TPreview::setStaysOnTop(bool on)
{
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    // A new window style hides the window; a shown one is shown again, over the same owner.
    const bool shown = isVisible();
    const QPointer<QWindow> owner = windowHandle() ? windowHandle()->transientParent() : nullptr;
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (owner && windowHandle())
        windowHandle()->setTransientParent(owner);
    if (shown)
        show();
}

int TPreview::margin() const
{
    return std::max(3, std::min(width(), height()) / 20);
}

void TPreview::preview_endupdate()
{
    if (!m_image.isNull()) {
        m_image.fill(canvas().background);
        QPainter painter(&m_image);
        painter.drawImage(margin(), margin(), m_picture);
    }
    update();
}

void TPreview::symbolUppdatera()
{
    rensaPreview(false);
    // While the layout symbol dialog is up (and the library search window is not), the symbol
    // shows the texts the user set there.
    const TselectLayout* layoutDialog = selectLayoutIfCreated();
    const TsearchSymbib* search = searchSymbibIfCreated();
    const bool dialogTexts = layoutDialog && layoutDialog->isVisible() && !(search && search->isVisible());
    const std::vector<PreviewSymbolText> texts
        = dialogTexts ? layoutDialog->symbolPreviewTexts() : std::vector<PreviewSymbolText> {};
    if (!preview_draw_symbol(canvas(), symbolBibID, symbolBibID_ID, rotation, dialogTexts ? &texts : nullptr))
        errorMsg().visa(24);
    preview_endupdate();
}

void TPreview::gravyrUppdatera()
{
    rotation = 0;
    rensaPreview(false);
    preview_draw_engraving(
        canvas(), gravyrID, textRader, lang_get_text(2234, programSettings().languageIndex));
    preview_endupdate();
}

void TPreview::selectLayoutUppdatera()
{
    rensaPreview(false);
    preview_draw_layout_box(canvas(), sizeX, sizeY, rotation, selectLayout_shown_manual_texts());
    preview_endupdate();
}

void TPreview::selectSkenaUppdatera()
{
    rensaPreview(false);
    preview_draw_library_rail(canvas(), selectSkenaBibID, selectSkenaBibID_langd, rotation);
    preview_endupdate();
}

void TPreview::selectSkenaEgenskaperUppdatera()
{
    rensaPreview(false);
    preview_draw_rail(canvas(), skenaEgenskaper_preview_rail(), rotation);
    preview_endupdate();
}

void TPreview::selectKanalEgenskaperUppdatera()
{
    rensaPreview(false);
    PreviewDuct duct;
    duct.length = kanalEgenskaper_res_langd;
    duct.width = kanalEgenskaper_res_bredd;
    duct.height = kanalEgenskaper_res_hojd;
    duct.textHeight = kanalEgenskaper_res_textHojd;
    duct.ductAppearance = kanalEgenskaper_res_kanalUtseende;
    duct.textAppearance = kanalEgenskaper_res_textUtseende;
    duct.layoutScale = kanalEgenskaper_layoutScale;
    preview_draw_duct(canvas(), duct, rotation);
    preview_endupdate();
}

void TPreview::makroUppdatera()
{
    rensaPreview(false);
    preview_draw_macro(canvas(), makroFilnamn, makro_sID);
    preview_endupdate();
}

void TPreview::redrawCurrent()
{
    m_skaleraTimer->stop();
    if (gravyrID > 0)
        gravyrUppdatera();
    else if (symbolBibID > 0)
        symbolUppdatera();
    else if (selectLayoutID > 0)
        selectLayoutUppdatera();
    else if (selectSkenaEgenskaperID > 0)
        selectSkenaEgenskaperUppdatera();
    else if (selectSkenaBibID > 0)
        selectSkenaUppdatera();
    else if (selectKanalEgenskaperID > 0)
        selectKanalEgenskaperUppdatera();
    else if (!makroFilnamn.isEmpty())
        makroUppdatera();
}

void TPreview::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter painter(this);
    if (!m_image.isNull())
        painter.drawImage(0, 0, m_image);
}

void TPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_skaleraTimer->start();
}

void TPreview::hideEvent(QHideEvent* event)
{
    clearSelectors();
    QWidget::hideEvent(event);
}

void TPreview::clearSelectors()
{
    gravyrID = 0;
    symbolBibID = 0;
    selectLayoutID = 0;
    selectSkenaEgenskaperID = 0;
    selectSkenaBibID = 0;
    selectSkenaBibID_langd = 0;
    selectKanalEgenskaperID = 0;
    kanalEgenskaper_layoutScale = 0;
    makroFilnamn.clear();
}

TPreview& previewForm()
{
    return holder().get();
}

TPreview* previewFormIfCreated()
{
    return holder().ifMade();
}

void destroyPreviewForm()
{
    holder().destroy();
}

void preview_show_for(QWidget* caller)
{
    TPreview& preview = previewForm();
    QWidget* owner = caller ? caller->window() : nullptr;
    // The window manager reads the owner when the window shows: a preview still shown for
    // another window is shown again for this one.
    const QWindow* shownFor = preview.windowHandle() ? preview.windowHandle()->transientParent() : nullptr;
    if (owner && preview.isVisible() && shownFor != owner->windowHandle())
        preview.hide();
    if (!preview.isVisible()) {
        if (owner)
            placeBeside(preview, *owner);
        preview.show();
    }
    if (caller)
        caller->activateWindow();
}
