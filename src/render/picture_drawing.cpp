// Fitting, turning and placing pictures on the screen, the preview and the printer.
#include "render/picture_drawing.h"

#include "model/open_page.h"
#include "model/project_document.h"
#include "render/device_output.h"
#include "render/output_modes.h"
#include "render/pdf_output.h"
#include "render/picture_cache.h"
#include "render/transforms.h"

#include <QTransform>
#include <utility>

std::optional<PictureFit> fit_picture(int bw, int bh, int fw, int fh)
{
    if (bw <= 0 || bh <= 0 || fw <= 0 || fh <= 0)
        return std::nullopt;
    PictureFit fit;
    fit.f = (long double)fw / bw;
    fit.widthRatio = true;
    if (round_half_even((long double)bw * fh / bh) <= fw) {
        fit.f = (long double)fh / bh;
        fit.widthRatio = false;
    }
    fit.width = round_half_even(bw * fit.f);
    fit.height = round_half_even(bh * fit.f);
    if (fit.width <= 0 || fit.height <= 0)
        return std::nullopt;
    return fit;
}

QImage turn_picture(const QImage& picture, int rotation, bool keyed)
{
    if (rotation == 0)
        return picture;
    // QTransform turns clockwise on the y-down page: a counter-clockwise turn by `rotation` is
    // a clockwise one by 360 - rotation.
    QImage turned = picture.transformed(QTransform().rotate(360 - rotation));
    if (!keyed)
        return turned;
    turned = turned.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < turned.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(turned.scanLine(y));
        for (int x = 0; x < turned.width(); ++x)
            if ((row[x] | 0xff000000) == kPictureKeyColor)
                row[x] = 0;
    }
    return turned;
}

QRect picture_rect(int ax, int ay, int w, int h, int rotation, bool turnAtAnchor)
{
    const bool sideways = rotation == 90 || rotation == 270;
    if (!turnAtAnchor)
        return sideways ? QRect(ax, ay, h, w) : QRect(ax, ay, w, h);
    switch (rotation) {
    case 90:
        return QRect(ax, ay - w, h, w);
    case 180:
        return QRect(ax - w, ay - h, w, h);
    case 270:
        return QRect(ax - h, ay, h, w);
    default:
        return QRect(ax, ay, w, h);
    }
}

void ritaBitmap_G32(DeviceOutput& out, int i, bool turnAtAnchor)
{
    if (!doc().openPage.e_bmp.inRange(i))
        return;
    bmpRecord& b = doc().openPage.e_bmp[i];
    const int slot = bitmap_cache_slot_for_object(i);
    const QImage& picture = bitmap_cache_image(slot);
    // The fit is the picture's own, whatever share of it the cache holds.
    const QSize full = bitmap_cache_full_size(slot);
    const std::optional<PictureFit> fit = fit_picture(
        full.width(), full.height(), world_to_device_length(b.xSize), world_to_device_length(b.ySize));
    if (!fit || picture.isNull())
        return;
    const RenderState& s = renderState();
    // The fitted frame in world units, for the grips and the hit test; only the screen's scale
    // is the zoom factor.
    if (s.outputMode == outputMode_screen) {
        if (fit->widthRatio) {
            b.xVerkligSize = b.xSize;
            b.yVerkligSize = round_half_even(full.height() * fit->f * s.zoomFactor);
        } else {
            b.xVerkligSize = round_half_even(full.width() * fit->f * s.zoomFactor);
            b.yVerkligSize = b.ySize;
        }
    }
    const QPoint a = world_to_device_point(b.x1, b.y1);
    out.image(picture_rect(a.x(), a.y(), fit->width, fit->height, b.rot, turnAtAnchor),
        turn_picture(picture, b.rot, true));
}

void ritaBitmap(DeviceOutput& out, int i)
{
    const RenderState& s = renderState();
    if (s.outputMode != outputMode_printer && s.outputMode != outputMode_printerFit)
        return;
    const bmpRecord& b = std::as_const(doc().openPage.e_bmp)[i];
    const int slot = bitmap_cache_slot_for_object(i);
    QImage copy = bitmap_cache_image(slot);
    QSize full = bitmap_cache_full_size(slot);
    int fw = world_to_device_length(b.xSize);
    int fh = world_to_device_length(b.ySize);
    const bool sheetTurned = s.printRotation == -90;
    if (sheetTurned && !copy.isNull()) {
        // A quarter turn clockwise: pixel (x, y) goes to (bh - 1 - y, x).
        copy = copy.transformed(QTransform().rotate(90));
        full.transpose();
        std::swap(fw, fh);
    }
    const std::optional<PictureFit> fit = fit_picture(full.width(), full.height(), fw, fh);
    if (!fit || copy.isNull())
        return;
    const QPoint a = world_to_device_point(b.x1, b.y1);
    const int w = fit->width;
    const int h = fit->height;
    QRect target;
    if (sheetTurned) {
        const int left = s.printSheetWidth - a.y();
        switch (b.rot) {
        case 90:
            target = QRect(left, a.x(), h, w);
            break;
        case 180:
            target = QRect(left, a.x() - h, w, h);
            break;
        case 270:
            target = QRect(left - h, a.x() - w, h, w);
            break;
        default:
            target = QRect(left - w, a.x(), w, h);
            break;
        }
    } else {
        target = picture_rect(a.x(), a.y(), w, h, b.rot, true);
    }
    out.image(target, turn_picture(copy, b.rot, false));
}

void draw_picture(DeviceOutput& out, int i)
{
    // An index past the array reads as an inactive entry.
    if (!std::as_const(doc().openPage.e_bmp)[i].aktiv)
        return;
    switch (renderState().outputMode) {
    case outputMode_screen:
        ritaBitmap_G32(out, i, true);
        break;
    case outputMode_preview:
        ritaBitmap_G32(out, i, false);
        break;
    case outputMode_printer:
    case outputMode_printerFit:
        ritaBitmap(out, i);
        break;
    case outputMode_pdf:
    case outputMode_pdfLayout: {
        // The run registered the page's pictures with the document under their keys before
        // the output pass; a picture it could not read is left out.
        const bmpRecord& b = std::as_const(doc().openPage.e_bmp)[i];
        PdfOutput& pdf = static_cast<PdfOutput&>(out);
        const QString key = picture_key(b);
        if (pdf.hasImage(key))
            pdf.drawImage(key, b.x1, b.y1, b.xSize, b.ySize, b.rot);
        break;
    }
    default:
        break;
    }
}
