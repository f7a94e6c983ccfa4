// The check log window: both grids filled from the findings by the filter boxes, coloured by
// kind and counted, a double click on a filled line jumping to its page and point, and the
// print's page count and fit on the page.
#include "analysis/check_commands.h"
#include "model/check_log.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "render/page_view_services.h"
#include "support/shipped_language.h"
#include "ui/analysis/check_log_print.h"
#include "ui/analysis/logg_form.h"
#include "ui/shell/log_panel.h"
#include "ui/shell/main_window.h"
#include "ui/shell/session_services_ui.h"
#include "ui/shell/ui_language.h"

#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPdfWriter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

QStringList column(const QTableWidget& grid, int c)
{
    QStringList cells;
    for (int r = 0; r < grid.rowCount(); ++r)
        cells << (grid.item(r, c) ? grid.item(r, c)->text() : QString());
    return cells;
}

using CheckLogWindowTest = ShippedLanguage;

} // namespace

TEST_F(CheckLogWindowTest, FillsBothGridsByTheFilterAndJumpsFromALine)
{
    TMain_form form;
    install_log_panel(form);
    logg_clear();
    logg_add(1050, 4, 0, 0, QStringLiteral("7"));
    logg_add(2232, 4, 120000, 340000, QStringLiteral("W1"));
    logg_add(3101, 5, 10000, 20000);
    logg_add(42, 5, 0, 0);
    logUpdate();
    auto* docked = form.controlAs<QTableWidget>(QStringLiteral("loggMMGrid"));
    ASSERT_TRUE(docked);
    for (const QTableWidget* grid : { docked, form.logForm()->loggMMGrid }) {
        EXPECT_EQ(column(*grid, 3), QStringList({ "Error 1050", "Warning 2232", "Tip 3101" }));
        // The kind column is wide enough to show its longest text whole.
        EXPECT_GT(grid->columnWidth(3),
            QFontMetrics(grid->font()).horizontalAdvance(QStringLiteral("Warning 2232")));
        EXPECT_EQ(grid->item(0, 5)->background().color(), QColor(255, 0, 0));
        EXPECT_EQ(grid->item(1, 5)->background().color(), QColor(255, 255, 0));
        EXPECT_EQ(grid->item(2, 5)->background().color(), QColor(0xC0, 0xC0, 0xC0));
    }
    EXPECT_TRUE(
        form.controlAs<QLabel>(QStringLiteral("loggCountLabel"))->text().startsWith(QStringLiteral("3 ")));

    // The docked filter boxes refill the grids while the docked log shows.
    form.controlAs<QCheckBox>(QStringLiteral("visaLoggFel"))->click();
    EXPECT_EQ(column(*docked, 3), QStringList({ "Warning 2232", "Tip 3101" }));
    form.controlAs<QCheckBox>(QStringLiteral("visaLoggVarningar"))->click();
    form.controlAs<QCheckBox>(QStringLiteral("visaLoggTips"))->click();
    EXPECT_EQ(column(*docked, 3), QStringList({ "" }));
    EXPECT_TRUE(
        form.controlAs<QLabel>(QStringLiteral("loggCountLabel"))->text().startsWith(QStringLiteral("0 ")));
    form.controlAs<QCheckBox>(QStringLiteral("visaLoggVarningar"))->click();

    // A double click on the wire name's line opens its page with the point marked; on the
    // doubled page number's line, the page's properties: the kind column still gives the code.
    LogPanelActions saved = log_panel_actions();
    QStringList opened;
    log_panel_actions().openPage = [&](int page, int sheet, int id) {
        opened << QStringLiteral("%1 %2 %3").arg(page).arg(sheet).arg(id);
    };
    log_panel_actions().editPageProperties
        = [&](int page) { opened << QStringLiteral("properties %1").arg(page); };
    docked->setCurrentCell(0, 5);
    Q_EMIT docked->cellDoubleClicked(0, 5);
    form.controlAs<QCheckBox>(QStringLiteral("visaLoggFel"))->click();
    docked->setCurrentCell(0, 5);
    Q_EMIT docked->cellDoubleClicked(0, 5);
    log_panel_actions() = saved;
    EXPECT_EQ(opened, QStringList({ "4 1 -1", "properties 4" }));
    EXPECT_EQ(logMarkerPoint.x, 120000);
    EXPECT_EQ(logMarkerPoint.y, 340000);
    logMarkerPoint = {};
    logg_clear();
    installCheckLogWindow(nullptr);
}

// Another interface language relabels the log at once, docked or not: its count, in the
// singular after one, and the line of an empty log.
TEST(CheckLogWindow, TheLanguagePassRelabelsTheShownLog)
{
    TMain_form form;
    install_log_panel(form);
    logg_clear();
    logUpdate();
    const UiTexts swedish { [](int n) {
        return n == 4303 ? QStringLiteral("meddelanden")
            : n == 4304  ? QStringLiteral("Inga meddelanden.")
            : n == 4309  ? QStringLiteral("meddelande")
                         : QString();
    } };
    form.logForm()->apply_language(swedish);
    auto* docked = form.controlAs<QTableWidget>(QStringLiteral("loggMMGrid"));
    ASSERT_TRUE(docked && docked->item(0, 5));
    EXPECT_EQ(docked->item(0, 5)->text(), QStringLiteral("Inga meddelanden."));
    const struct {
        int findings;
        const char* count;
    } cases[] = { { 0, "0 meddelanden" }, { 1, "1 meddelande" }, { 2, "2 meddelanden" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.findings);
        logg_clear();
        for (int i = 0; i < c.findings; ++i)
            logg_add(1050, 4 + i, 0, 0, QString::number(i));
        logUpdate();
        EXPECT_EQ(form.controlAs<QLabel>(QStringLiteral("loggCountLabel"))->text(), QLatin1String(c.count));
        EXPECT_EQ(form.logForm()->loggCountLabel->text(), QLatin1String(c.count));
    }
    logg_clear();
    installCheckLogWindow(nullptr);
}

TEST(CheckLogWindow, PrintScaleFitsTheWholeSheetOnThePage)
{
    const std::pair<int, int> pages[]
        = { { 3508, 2480 }, { 2480, 3508 }, { 7016, 4961 }, { 1000, 1000 }, { 5000, 800 } };
    for (const auto& [width, height] : pages) {
        const double scale = logPrintScale(width, height);
        EXPECT_LE(2970 / scale, width) << width << "x" << height;
        EXPECT_LE(2100 / scale, height) << width << "x" << height;
        // One side fills the page: the sheet is no smaller than it must be.
        EXPECT_TRUE(std::abs(2970 / scale - (width - 1)) < 1 || std::abs(2100 / scale - (height - 1)) < 1);
    }
}

// A kind or page text wider than its printed column is drawn smaller, not into the next column;
// one that fits keeps its size.
TEST(CheckLogWindow, PrintedKindsAndPagesFitTheirColumns)
{
    QFont font;
    font.setPixelSize(40);
    const int width = 190;
    const int fitted = check_log_fitted_pixel_size(font, QStringLiteral("Warning 2300"), width);
    EXPECT_LT(fitted, 40);
    font.setPixelSize(fitted);
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(QStringLiteral("Warning 2300")), width);
    font.setPixelSize(40);
    EXPECT_EQ(check_log_fitted_pixel_size(font, QStringLiteral("1"), width), 40);
}

TEST(CheckLogWindow, PrintsTwentySevenLinesAPage)
{
    QTemporaryDir dir;
    const std::pair<int, int> cases[] = { { 0, 1 }, { 27, 1 }, { 54, 2 }, { 55, 3 } };
    for (const auto& [lines, pages] : cases) {
        QPdfWriter pdf(dir.filePath(QStringLiteral("log%1.pdf").arg(lines)));
        pdf.setPageOrientation(QPageLayout::Landscape);
        CheckLogPrintHead head;
        head.pageOfPages = QStringLiteral("##1 / ##2");
        std::vector<CheckLogPrintLine> printed(size_t(lines), { "2232", "=A1/1", "message" });
        EXPECT_EQ(printCheckLogLines(pdf, head, printed), pages) << lines;
    }
}

// The log shows the last check's findings in the interface language of the moment; once the
// project closes its findings are gone, and a change of language does not bring them back.
TEST_F(CheckLogWindowTest, FindingsFollowTheInterfaceLanguageAndGoWithTheProject)
{
    TMain_form form;
    install_log_panel(form);
    logg_clear();
    logg_add(3101, 5, 10000, 20000);
    logUpdate();
    auto* docked = form.controlAs<QTableWidget>(QStringLiteral("loggMMGrid"));
    ASSERT_TRUE(docked);
    const QString point = logg_position_pair(10000, 20000);
    struct Step {
        int language;
        QStringList messages;
    };
    const Step steps[] = { { 1, { lang_get_text_params(7101, 1, {}, {}, {}, point) } },
        { 2, { lang_get_text_params(7101, 2, {}, {}, {}, point) } } };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.language);
        programSettings().languageIndex = step.language; // as the computer settings set it
        ASSERT_TRUE(apply_ui_language(step.language, false));
        for (const QTableWidget* grid : { docked, form.logForm()->loggMMGrid })
            EXPECT_EQ(column(*grid, 5), step.messages);
    }
    EXPECT_NE(steps[0].messages, steps[1].messages);

    // The project closes: its findings go with it.
    sessionServicesUi().resetCheckLog();
    programSettings().languageIndex = 1;
    ASSERT_TRUE(apply_ui_language(1, false));
    EXPECT_EQ(column(*docked, 5), QStringList { lang_get_text(4304, 1) });
    programSettings().languageIndex = 2;
    ASSERT_TRUE(apply_ui_language(2, false));
    installCheckLogWindow(nullptr);
}
