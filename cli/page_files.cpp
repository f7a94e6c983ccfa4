// PageFilesPrinter: each page the printer run fits gets an image or drawing of its own size at
// the chosen resolution, on white; the page drawn before is written to its file first.
#include "page_files.h"

#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "platform/files.h"
#include "render/output_modes.h"

#include <QDir>
#include <QPainter>
#include <QSvgGenerator>
#include <cerrno>
#include <cmath>

namespace
{

constexpr int kErrorNotWritten = 57;
// World units (1/10000 mm) in an inch.
constexpr long double kWorldPerInch = 254000;

} // namespace

PageFilesPrinter::PageFilesPrinter(PageFileKind kind, const QString& folder, int dpi, int pageCount)
    : m_kind(kind)
    , m_folder(folder)
    , m_dpi(dpi)
    , m_digits(int(QString::number(std::max(pageCount, 1)).size()))
{
}

PageFilesPrinter::~PageFilesPrinter() = default;

bool PageFilesPrinter::begin(QPainter& painter, const QString& /*title*/)
{
    m_painter = &painter;
    // The run sets the painter's pen before the first page is fitted: it paints on a
    // placeholder until then.
    m_image = QImage(1, 1, QImage::Format_RGB32);
    return painter.begin(&m_image);
}

void PageFilesPrinter::fitOpenPage()
{
    writePage();
    const pageSetting_Memory& page = doc().pageSetting;
    RenderState& s = renderState();
    s.printScale = kWorldPerInch / m_dpi;
    s.printMarginX = s.printMarginY = s.printCentreX = s.printCentreY = 0;
    s.printRotation = 0;
    const int width = int(std::ceil(page.ritningsHuvudX / s.printScale)) + 1;
    const int height = int(std::ceil(page.ritningsHuvudY / s.printScale)) + 1;
    s.printSheetWidth = width - 1;
    s.printSheetHeight = height - 1;

    const PageReference reference { page.ref_nuSida, page.ref_NuLista, page.ref_NuListaID };
    const QString order = QStringLiteral("%1").arg(++m_order, m_digits, 10, QLatin1Char('0'));
    const QString file = m_folder + order + QLatin1Char(' ')
        + remove_invalid_filename_chars(print_page_file_title(reference))
        + (m_kind == PageFileKind::Png ? QStringLiteral(".png") : QStringLiteral(".svg"));
    const QRect area(0, 0, width, height);
    bool started = false;
    if (m_kind == PageFileKind::Png) {
        // An image too large for the memory is not made: the run stops at it.
        m_image = width > 0 && height > 0 ? QImage(width, height, QImage::Format_RGB32) : QImage();
        if (!m_image.isNull()) {
            const int dotsPerMeter = int(std::lround(m_dpi / 0.0254));
            m_image.setDotsPerMeterX(dotsPerMeter);
            m_image.setDotsPerMeterY(dotsPerMeter);
            started = m_painter->begin(&m_image);
        }
    } else {
        m_svgBytes.close();
        m_svgBytes.setData(QByteArray());
        m_svgBytes.open(QIODevice::WriteOnly);
        m_svg = std::make_unique<QSvgGenerator>();
        m_svg->setOutputDevice(&m_svgBytes);
        m_svg->setSize(area.size());
        m_svg->setViewBox(area);
        m_svg->setResolution(m_dpi);
        m_svg->setTitle(print_page_file_title(reference));
        started = m_painter->begin(m_svg.get());
    }
    if (!started) {
        errorMsg().text1 = QDir::toNativeSeparators(file);
        errorMsg().text2 = file_failure_reason(ENOMEM);
        errorMsg().visa(kErrorNotWritten);
        m_failed = true;
        utskriftProgress().avbrytClick();
        m_image = QImage(1, 1, QImage::Format_RGB32);
        m_painter->begin(&m_image);
        return;
    }
    // Paper is white.
    m_painter->fillRect(area, Qt::white);
    m_file = file;
}

void PageFilesPrinter::abort()
{
    // A stopped run leaves the page it was drawing unwritten.
    m_file.clear();
}

void PageFilesPrinter::writePage()
{
    if (m_painter && m_painter->isActive())
        m_painter->end();
    if (m_file.isEmpty())
        return;
    const QString file = m_file;
    m_file.clear();
    QByteArray bytes;
    if (m_kind == PageFileKind::Png) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        m_image.save(&buffer, "PNG");
    } else {
        bytes = m_svgBytes.data();
        m_svg.reset();
    }
    int error = 0;
    if (!bytes.isEmpty() && m_folderFlush.writeFile(file, bytes, &error)) {
        ++m_written;
        return;
    }
    errorMsg().text1 = QDir::toNativeSeparators(file);
    errorMsg().text2 = file_failure_reason(bytes.isEmpty() ? ENOMEM : error);
    errorMsg().visa(kErrorNotWritten);
    m_failed = true;
    // The next pages would fail the same way: the run stops.
    utskriftProgress().avbrytClick();
}

bool PageFilesPrinter::finish()
{
    writePage();
    m_folderFlush.flush();
    return !m_failed;
}
