// The pages of a project as one file each, PNG images or SVG drawings: the output run's printer
// job, whose painter moves to a new image or drawing for every page it fits.
#pragma once

#include "lists/print_output_run.h"
#include "platform/files.h"

#include <QBuffer>
#include <QImage>
#include <QString>
#include <memory>

class QSvgGenerator;

enum class PageFileKind { Png, Svg };

class PageFilesPrinter final : public PrintRunPrinter
{
public:
    // Files go into `folder` (with a trailing "/"), drawn at `dpi` dots per inch; `pageCount`
    // sets how many digits the files' order numbers have.
    PageFilesPrinter(PageFileKind kind, const QString& folder, int dpi, int pageCount);
    ~PageFilesPrinter() override;

    bool begin(QPainter& painter, const QString& title) override;
    void newPage() override { }
    void fitOpenPage() override;
    void abort() override;

    // Writes the file of the last page, once the run has ended its painter; false when a file
    // could not be written (error 57 told, the run cancelled at that page).
    bool finish();
    int filesWritten() const { return m_written; }

private:
    // Ends the painter on the page drawn and writes its file.
    void writePage();

    PageFileKind m_kind;
    QString m_folder;
    int m_dpi;
    int m_digits;
    QPainter* m_painter = nullptr;
    QImage m_image;
    QBuffer m_svgBytes;
    std::unique_ptr<QSvgGenerator> m_svg;
    QString m_file; // the file of the page being drawn; empty before the first page
    int m_order = 0;
    int m_written = 0;
    FolderFlushBatch m_folderFlush; // the folder is flushed once, after the last page
    bool m_failed = false;
};
