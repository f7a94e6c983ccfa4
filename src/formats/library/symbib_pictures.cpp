// Extracting and rotating library pictures.
#include "formats/library/symbib_pictures.h"

#include "formats/library/symbib_object_reader.h"
#include "model/bib_id.h"
#include "model/e_global.h"
#include "model/file_helpers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "platform/files.h"
#include "platform/jpeg_codec.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTransform>
#include <cmath>

namespace
{

QString extensionOf(qint32 kind)
{
    switch (kind) {
    case pictureKind_bmp:
        return QStringLiteral(".bmp");
    case pictureKind_jpg:
        return QStringLiteral(".jpg");
    case pictureKind_png:
        return QStringLiteral(".png");
    default:
        return {};
    }
}

QString libraryName(int slot)
{
    // A slot read from a file goes by that file (the other library of an import is in no list of
    // the project); a slot without one by the project's entry (an untitled library).
    QString path = symbibSlot(slot).slotFileName;
    if (path.isEmpty())
        path = doc().projectSetting.symbolDatabas_A1[size_t(slot)];
    if (!untitledSymbibName.isEmpty() && path == untitledSymbibName)
        return path;
    QString name, folder, extension;
    split_file_path(path, name, folder, extension);
    return folder.isEmpty() ? QString() : name;
}

// Where the picture of a bitmap object lies in its slot stream: just after its object block,
// followed by the end mark. Empty when the object is no picture or its bytes are not all there.
struct PictureBytes {
    qint64 start = 0;
    qint64 size = 0;
};

std::optional<PictureBytes> locatePicture(int slot, qint32 id)
{
    const symbolBib_v200 h = symbib_get_symbolBib(slot, id);
    if (h.typ != symbibTyp_picture)
        return std::nullopt;
    const PictureBytes picture { symbibSlot(slot).position, h.origoX };
    if (picture.size <= 0 || picture.start <= 0)
        return std::nullopt;
    return picture;
}

bool markerAfter(const symbib_slot& s, const PictureBytes& picture)
{
    ByteReader in(s.stream);
    return in.seek(picture.start) && in.skip(picture.size) && in.u8() == library_object_end_marker[0]
        && in.u8() == library_object_end_marker[1] && in.ok();
}

std::optional<QImage> loadPicture(const QByteArray& bytes, const QString& kind)
{
    if (kind == QLatin1String("jpg"))
        return jpegDecode(bytes);
    QImage image;
    if (!image.loadFromData(bytes, kind == QLatin1String("bmp") ? "BMP" : "PNG"))
        return std::nullopt;
    return image;
}

std::optional<QByteArray> savePicture(const QImage& image, const QString& kind)
{
    if (kind == QLatin1String("jpg"))
        return jpegEncode(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)
        || !image.save(&buffer, kind == QLatin1String("bmp") ? "BMP" : "PNG"))
        return std::nullopt;
    return bytes;
}

} // namespace

QString bitmap_make_file_name(int slot, qint32 id, int angle)
{
    if (!symbib_valid_slot(slot) || !symbibSlot(slot).hasEntry(id))
        return {};
    const symbibIndexEntry& e = symbibSlot(slot).index[size_t(id)];
    const QString extension = extensionOf(e.start_E1[4]);
    const QString name = libraryName(slot);
    if (extension.isEmpty() || name.isEmpty())
        return {};
    QString fileName = programSettings().tempFolder + name + QLatin1Char('-') + QString::number(id)
        + QLatin1Char('-') + QString::number(e.revision == -1 ? 0 : e.revision);
    if (angle == 90 || angle == 180 || angle == 270)
        fileName += QLatin1Char('-') + QString::number(angle);
    return fileName + extension;
}

QString bitmap_extract_file(bool overwrite, qint32 bibID, int angle)
{
    int slot = 0;
    bibID_split(slot, bibID);
    if (!symbib_valid_slot(slot))
        return {};
    const std::optional<PictureBytes> picture = locatePicture(slot, bibID);
    if (!picture)
        return {};
    const QString fileName = bitmap_make_file_name(slot, bibID, angle);
    if (fileName.isEmpty())
        return {};
    if (QFile::exists(fileName) && !overwrite)
        return fileName;
    // The bytes and their end mark are checked before anything is written, so that a damaged
    // library never leaves a picture file that a later call would take as good.
    const symbib_slot& s = symbibSlot(slot);
    if (!markerAfter(s, *picture))
        return {};
    // The temporary folder is made on first use: a fresh program folder has none.
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath())
        || !writeFileAtomically(fileName, s.stream.mid(picture->start, picture->size)))
        return {};
    if (angle > 0 && !rotate_picture_file(fileName, angle)) {
        QFile::remove(fileName);
        return {};
    }
    return fileName;
}

bool bitmap_check_marker(int slot, qint32 id)
{
    if (!symbib_valid_slot(slot) || !symbibSlot(slot).hasEntry(id))
        return false;
    const symbib_slot& s = symbibSlot(slot);
    const PictureBytes picture { s.position, s.index[size_t(id)].start_E1[5] };
    return picture.size > 0 && markerAfter(s, picture);
}

bool rotate_picture_file(const QString& path, int angle)
{
    if (path.size() <= 4)
        return true;
    const QString kind = path.right(3).toLower();
    if (kind != QLatin1String("bmp") && kind != QLatin1String("jpg") && kind != QLatin1String("png"))
        return false;
    QFile file(path);
    if (!openRegularFile(file))
        return false;
    std::optional<QImage> image = loadPicture(file.readAll(), kind);
    file.close();
    if (!image)
        return false;
    rotate_bitmap(*image, reverse_angle(angle), true, QColor(Qt::black));
    const std::optional<QByteArray> bytes = savePicture(*image, kind);
    return bytes && writeFileAtomically(path, *bytes);
}

void rotate_bitmap32(QImage& bitmap, double angle, bool grow, bool transparent, QColor background)
{
    if (bitmap.isNull())
        return;
    // A positive angle in the y-down system of pictures turns clockwise as seen.
    QTransform rotation;
    rotation.rotate(angle);
    const QRectF bounds = rotation.mapRect(QRectF(0, 0, bitmap.width(), bitmap.height()));
    const QSize size = grow ? QSize(qRound(bounds.width()), qRound(bounds.height())) : bitmap.size();
    QImage target(size, transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    target.fill(transparent ? QColor(Qt::transparent) : background);
    QPainter painter(&target);
    painter.translate(size.width() / 2.0, size.height() / 2.0);
    painter.rotate(angle);
    painter.translate(-bitmap.width() / 2.0, -bitmap.height() / 2.0);
    painter.drawImage(0, 0, bitmap);
    painter.end();
    bitmap = std::move(target);
}

void rotate_bitmap(QImage& bitmap, double angle, bool grow, QColor background)
{
    rotate_bitmap32(bitmap, angle, grow, bitmap.hasAlphaChannel(), background);
}

int reverse_angle(int angle)
{
    return 360 - angle;
}
