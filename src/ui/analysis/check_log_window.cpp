// The check log's window: fills both log grids with the findings the filter shows, coloured by
// kind, counts them, shows the floating form and prints the log.
#include "ui/analysis/check_log_window.h"

#include "analysis/check_commands.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "ui/analysis/check_log_print.h"
#include "ui/analysis/logg_form.h"
#include "ui/modal_runner.h"
#include "ui/print/print_commands.h"
#include "ui/shell/main_window.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableWidget>
#include <algorithm>

namespace
{

// Shows the check findings in two grids side by side, one docked in the main form and one in the
// floating log form, and prints them. MainCheckLogWindow reads the filter from the check boxes of
// the log in use, writes rows and counts to both grids, and hands the filtered findings to
// printCheckLogLines. It looks its controls up on the form at each call and leaves out a grid or
// label that is missing. install_check_log_window registers the single instance and takes it out
// again when the form is destroyed.
QColor rowColour(qint32 code)
{
    switch (logg_severity(code)) {
    case CheckSeverity::Error:
        return QColor(255, 0, 0);
    case CheckSeverity::Warning:
        return QColor(255, 255, 0);
    case CheckSeverity::Tip:
        return QColor(0xC0, 0xC0, 0xC0);
    case CheckSeverity::None:
        break;
    }
    return Qt::white;
}

void setRow(QTableWidget& grid, int row, const QStringList& cells, const QColor& colour)
{
    if (grid.rowCount() <= row)
        grid.setRowCount(row + 1);
    // All six columns get an item, so that the row colour covers the whole row even when fewer
    // cells are given.
    for (int c = 0; c < 6; ++c) {
        auto* item = new QTableWidgetItem(c < cells.size() ? cells.at(c) : QString());
        item->setBackground(colour);
        item->setForeground(Qt::black);
        // The grid takes ownership of the item and deletes the one it replaces.
        grid.setItem(row, c, item);
    }
}

QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

class MainCheckLogWindow : public CheckLogWindow
{
public:
    explicit MainCheckLogWindow(TMain_form& form)
        : m_form(form)
    {
    }

    CheckLogFilter filter() const override
    {
        CheckLogFilter f;
        const bool docked = m_form.logDocked();
        const TloggForm* log = m_form.logForm();
        // The main form's box decides when the log is docked or there is no floating box. A box
        // that is not found counts as checked, so its findings stay visible.
        auto checked = [&](const char* name, QCheckBox* floating) {
            const QCheckBox* box
                = docked || !floating ? m_form.controlAs<QCheckBox>(QLatin1String(name)) : floating;
            return !box || box->isChecked();
        };
        f.errors = checked("visaLoggFel", log ? log->visaLoggFel : nullptr);
        f.warnings = checked("visaLoggVarningar", log ? log->visaLoggVarningar : nullptr);
        f.tips = checked("visaLoggTips", log ? log->visaLoggTips : nullptr);
        return f;
    }

    void resetGrids() override
    {
        const TloggForm* log = m_form.logForm();
        // The floating form's own text is used when that form exists; otherwise the text is looked
        // up in the current language.
        const QString empty = log ? log->text4304 : text(4304);
        for (QTableWidget* grid : grids()) {
            grid->clearContents();
            // Cuts the grid back to one row, which setRow then fills with the placeholder. Its
            // page 0 is the value loggGridJump takes as leading nowhere.
            grid->setRowCount(1);
            setRow(*grid, 0, { QStringLiteral("0"), {}, {}, {}, {}, empty }, Qt::white);
        }
        showCount(0);
    }

    void fillGrids(const std::vector<CheckFinding>& shown) override
    {
        // Rows are overwritten from the top and the grid only grows, so rows of a longer earlier
        // list stay unless resetGrids ran first. With no findings, the placeholder row is left
        // standing.
        for (QTableWidget* grid : grids()) {
            int row = 0;
            for (const CheckFinding& f : shown)
                setRow(*grid, row++,
                    { QString::number(f.page), QString::number(f.x), QString::number(f.y),
                        logg_kind_text(f.code), f.pageText, f.message },
                    rowColour(f.code));
            // The kind column widens to its longest "Warning 2302" rather than cut it; a wider
            // width the user chose stays.
            const int chosen = grid->columnWidth(3);
            grid->resizeColumnToContents(3);
            grid->setColumnWidth(3, std::max(chosen, grid->columnWidth(3)));
        }
        showCount(int(shown.size()));
    }

    void showWindow() override
    {
        TloggForm* log = m_form.logForm();
        if (m_form.logDocked() || !log)
            return;
        log->show();
        // Showing a window that is already visible does not bring it forward, so it is raised as
        // well.
        log->raise();
    }

    void print() override
    {
        QPrinter printer;
        // printCheckLogLines expects landscape. It reads the page size only when it starts, so
        // paper chosen in the dialog is taken into account.
        printer.setPageOrientation(QPageLayout::Landscape);
        name_print_document(printer,
            lang_get_text_params(669, programSettings().languageIndex, doc().projectSetting.projektNamn));
        QPrintDialog dialog(&printer, &m_form);
        // 1 is the accepted result of a QDialog; with any other nothing is printed.
        if (ModalRunner::exec(dialog) != 1)
            return;
        std::vector<CheckLogPrintLine> lines;
        // The filter is read after the dialog has closed, and the print leaves out the kinds whose
        // boxes are unchecked.
        for (const CheckFinding& f : logg_shown(filter()))
            lines.push_back({ logg_kind_text(f.code), f.pageText, f.message });
        printCheckLogLines(printer, printHead(), lines);
    }

private:
    // The pointers are borrowed from the forms and collected afresh for each use; the list may be
    // empty.
    std::vector<QTableWidget*> grids() const
    {
        std::vector<QTableWidget*> all;
        if (auto* docked = m_form.controlAs<QTableWidget>(QStringLiteral("loggMMGrid")))
            all.push_back(docked);
        if (TloggForm* log = m_form.logForm())
            all.push_back(log->loggMMGrid);
        return all;
    }

    void showCount(int count)
    {
        const TloggForm* log = m_form.logForm();
        // "1 message", "0 messages", "2 messages".
        const QString word
            = count == 1 ? (log ? log->text4309 : text(4309)) : (log ? log->text4303 : text(4303));
        const QString label = QString::number(count) + QLatin1Char(' ') + word;
        if (auto* docked = m_form.controlAs<QLabel>(QStringLiteral("loggCountLabel")))
            docked->setText(label);
        if (log)
            log->loggCountLabel->setText(label);
    }

    static CheckLogPrintHead printHead()
    {
        CheckLogPrintHead head;
        head.title = text(665);
        // Only the last part of the path is printed: a folder "jobs/plant7" appears as "plant7".
        head.projectLine = text(666) + QLatin1Char(' ') + QDir(doc().projectFolder).dirName();
        head.dateLine = text(667) + QLatin1Char(' ')
            + QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
        head.columnTitles = { text(4300), text(4301), text(4302) };
        // Goes in with its ##1 and ##2 unreplaced, because the page number is known only when each
        // head is drawn.
        head.pageOfPages = text(668);
        return head;
    }

    TMain_form& m_form;
};

} // namespace

void install_check_log_window(TMain_form& form)
{
    static std::unique_ptr<MainCheckLogWindow> window;
    // A second call destroys the earlier window. The handler connected for that one then finds
    // another pointer here and returns.
    window = std::make_unique<MainCheckLogWindow>(form);
    installCheckLogWindow(window.get());
    // The window lives on the form's grids: when the form goes, so does the window.
    MainCheckLogWindow* installed = window.get();
    // The captured pointer is only compared and never followed, so it may outlive the window it
    // came from.
    QObject::connect(&form, &QObject::destroyed, [installed] {
        if (window.get() != installed)
            return;
        // Another window may have been installed since; only this one is taken out.
        CheckLogWindow* current = installCheckLogWindow(nullptr);
        // Taking the current window out is how the handler learns which one it is; a different one
        // is put straight back.
        if (current != installed)
            installCheckLogWindow(current);
        // Freed last, when it is no longer the installed window.
        window.reset();
    });
}
