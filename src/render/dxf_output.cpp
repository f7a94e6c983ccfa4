// DxfOutput: the redraw's lines and texts as DXF entities, and the file written whole.
#include "render/dxf_output.h"

#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/program_settings.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "platform/files.h"
#include "render/open_page_model.h"
#include "render/output_modes.h"
#include "render/page_redraw.h"
#include "render/transforms.h"

#include <QDir>
#include <algorithm>

DxfOutput::DxfOutput(const DxfPage& page, bool layoutPage, long double layoutScale)
    : m_writer(page)
    , m_layoutPage(layoutPage)
    , m_layoutScale(layoutScale)
{
}

void DxfOutput::line(int x1, int y1, int x2, int y2)
{
    m_writer.line(x1, y1, x2, y2);
}

void DxfOutput::text(int x, int y, int height, int justification, int rotation, int typ, const QString& text)
{
    long double h = height;
    // Texts of a layout page's objects are drawn at the layout scale; the frame's own texts
    // (field texts 800-999, page texts of kinds 1, 2, 7 and 12) keep their size.
    const bool keepsSize = typ == 1 || typ == 2 || typ == 7 || typ == 12 || (typ >= 800 && typ <= 999);
    if (m_layoutPage && !keepsSize)
        h = round_half_even(height * m_layoutScale);
    drawnText(x, y, h, justification, rotation, text);
}

void DxfOutput::drawnText(
    int x, int y, long double height, int justification, int rotation, const QString& text)
{
    m_writer.mtext(x, y, height, justification, rotation, text);
}

bool DxfOutput::save(const QString& path, FolderFlushBatch* batch) const
{
    int error = 0;
    if (batch ? batch->writeFile(path, m_writer.bytes(), &error)
              : writeFileAtomically(path, m_writer.bytes(), &error))
        return true;
    if (show_refused_link(path, error))
        return false;
    errorMsg().text1 = QDir::toNativeSeparators(path);
    errorMsg().text2 = QDir::toNativeSeparators(programSettings().programFolder);
    errorMsg().visa(700);
    return false;
}

bool dxf_write_open_page(const QString& path, FolderFlushBatch* batch)
{
    const pageSetting_Memory& ps = doc().pageSetting;
    const bool layoutPage = ps.nuSidaTyp == sidaTyp_layout;
    const long double scale = layoutPage ? renderState().layoutScale : 1;
    DxfPage dxfPage;
    dxfPage.width = layoutPage ? int(ps.headerX * scale) : ps.ritningsHuvudX;
    dxfPage.height = layoutPage ? int(ps.headerY * scale) : ps.ritningsHuvudY;
    dxfPage.flipHeight = dxfPage.height;
    dxfPage.gridStep = std::max(1, renderState().gridStep);
    dxfPage.fontName = doc().projectSetting.font;
    DxfOutput out(dxfPage, layoutPage, scale);
    redrawTargets().dxf = &out;
    ritaOm(outputMode_dxf, false);
    redrawTargets().dxf = nullptr;
    // A page whose drawing was cancelled leaves the file it would replace as it was.
    if (utskriftProgress().jobCancelled())
        return false;
    return out.save(path, batch);
}
