// The floating project check log form.
#include "ui/analysis/logg_form.h"

#include "analysis/check_commands.h"
#include "ui/shell/ui_language.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the log window: a bar with the count, three filter check boxes and the buttons, above a
// six-column grid. Filter toggles, column resizes and resizes of the visible window all meet in
// updateResize, which is only ever set here. The language callback registered at the end of the
// constructor stores the texts and then refreshes the log through logUpdate(). The destructor
// removes that callback by object name, so the name must not change during the form's life.
TloggForm::TloggForm(QWidget* parent)
    : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("TloggForm"));
    resize(800, 200);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* bar = new QHBoxLayout;
    loggCountLabel = new QLabel(this);
    loggCountLabel->setObjectName(QStringLiteral("loggCountLabel"));
    bar->addWidget(loggCountLabel);
    bar->addSpacing(12);
    visaLoggFel = new QCheckBox(this);
    visaLoggFel->setObjectName(QStringLiteral("visaLoggFel"));
    visaLoggVarningar = new QCheckBox(this);
    visaLoggVarningar->setObjectName(QStringLiteral("visaLoggVarningar"));
    visaLoggTips = new QCheckBox(this);
    visaLoggTips->setObjectName(QStringLiteral("visaLoggTips"));
    // Each box is checked before its signal is connected, so this initial state does not count as
    // a change in updateResize.
    for (QCheckBox* box : { visaLoggFel, visaLoggVarningar, visaLoggTips }) {
        box->setChecked(true);
        bar->addWidget(box);
        connect(box, &QCheckBox::toggled, this, [this] { updateResize = true; });
    }
    bar->addStretch();
    loggPrint = new QPushButton(this);
    loggPrint->setObjectName(QStringLiteral("loggPrint"));
    loggUpdate = new QPushButton(this);
    loggUpdate->setObjectName(QStringLiteral("loggUpdate"));
    bar->addWidget(loggUpdate);
    bar->addWidget(loggPrint);
    buttonDock = new QToolButton(this);
    buttonDock->setObjectName(QStringLiteral("buttonDock"));
    buttonDock->setText(QStringLiteral("\u2750"));
    buttonDock->setFixedSize(21, 20);
    bar->addWidget(buttonDock);
    layout->addLayout(bar);
    loggMMGrid = new QTableWidget(1, 6, this);
    loggMMGrid->setObjectName(QStringLiteral("loggMMGrid"));
    loggMMGrid->verticalHeader()->hide();
    // Columns 0 to 2 stay in the grid but out of sight; the visible ones are 3, 4 and the message
    // in 5.
    for (int c = 0; c < 3; ++c)
        loggMMGrid->setColumnHidden(c, true);
    loggMMGrid->setColumnWidth(3, 50);
    loggMMGrid->setColumnWidth(4, 50);
    // The message column always fills the rest of the grid: a stored or copied width of it
    // must not push it past the grid's right edge.
    loggMMGrid->horizontalHeader()->setStretchLastSection(true);
    loggMMGrid->horizontalHeader()->setSectionResizeMode(5, QHeaderView::Stretch);
    // Connected after the widths above are set, so they do not raise the flag. Later calls of
    // setColumnWidth on this grid do.
    connect(
        loggMMGrid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { updateResize = true; });
    layout->addWidget(loggMMGrid);
    // The callback uses buttonDock, so it is registered once the controls exist.
    register_ui_language_form(objectName(), [this](const UiTexts& t) { apply_language(t); });
}

TloggForm::~TloggForm()
{
    unregister_ui_language_form(objectName());
}

void TloggForm::apply_language(const UiTexts& t)
{
    text4303 = t(4303);
    text4304 = t(4304);
    text4309 = t(4309);
    // The same hint as the dock button of the project tree window.
    buttonDock->setToolTip(t(323));
    // The count and the empty log's line, docked or not, show in the new language at once.
    logUpdate();
}

void TloggForm::closeWindow()
{
    hide();
    // An unset std::function throws when called, hence the test.
    if (hideDockedLog)
        hideDockedLog();
}

void TloggForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize that arrives while the form is hidden, such as one set by code before it shows,
    // leaves the flag alone.
    if (isVisible())
        updateResize = true;
}

void setLogGridColumnWidths(QTableWidget& grid, const std::array<int, 3>& widths)
{
    // With widths { 60, 70, 400 }, column 3 gets 60, column 4 gets 70 and the 400 is ignored.
    grid.setColumnWidth(3, widths[0]);
    grid.setColumnWidth(4, widths[1]);
}
