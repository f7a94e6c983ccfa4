// The floating file menu.
#include "ui/shell/file_menu_form.h"

#include "platform/pending_events.h"
#include "ui/first_show.h"
#include "ui/shell/main_window.h"
#include "ui/shell/shell_pictures.h"
#include "ui/shell/ui_language.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace
{

// Builds a borderless floating menu: a column of items on the left and, beside it, three sub-menus
// stacked in one place. Items report clicks and hovering by tag through callbacks; the menu turns
// a click into a call of commandHandler and a hover into a delayed switch of the sub-menu.
// FormShow places the lower items according to which others are hidden, so a change made by
// setDocumentMode or setRecentFiles reaches the layout when it next runs. Hiding through hideForm
// starts a guard period during which openFromLogo does not open the menu again.
constexpr int kItemLeft = 5;
constexpr int kItemWidth = 205;
constexpr int kSubMenuWidth = 300;
constexpr int kEntryHeight = 25;
const QColor kMenuBody(255, 250, 235);

void fill(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    // A child widget does not paint its own background by default, so the palette colour would not
    // show without this.
    w->setAutoFillBackground(true);
}

// The frame of the borderless menu: a line along each edge, over whatever lies under it.
const char* const kEdgeNames[] = { "edgeLeft", "edgeRight", "edgeUpper", "edgeLower" };
constexpr int kEdgeWidth = 2;
const QColor kEdgeColour(150, 170, 200);

void addEdges(QWidget& menu)
{
    for (const char* name : kEdgeNames) {
        auto* edge = new QWidget(&menu);
        edge->setObjectName(QLatin1String(name));
        // The edges lie over the items, so they must let hovering and clicks through to what is
        // below.
        edge->setAttribute(Qt::WA_TransparentForMouseEvents);
        fill(edge, kEdgeColour);
    }
}

// Needs addEdges to have run, since the edges are found by name and used without a test. Call it
// again after each resize: at 511 by 520 the right edge starts at x 509 and the lower one at y
// 518.
void placeEdges(QWidget& menu)
{
    const int w = menu.width();
    const int h = menu.height();
    // The rectangles stand in the order of kEdgeNames: left, right, upper, lower.
    const QRect places[] = { { 0, 0, kEdgeWidth, h }, { w - kEdgeWidth, 0, kEdgeWidth, h },
        { 0, 0, w, kEdgeWidth }, { 0, h - kEdgeWidth, w, kEdgeWidth } };
    for (int i = 0; i < 4; ++i) {
        QWidget* edge = menu.findChild<QWidget*>(QLatin1String(kEdgeNames[i]), Qt::FindDirectChildrenOnly);
        edge->setGeometry(places[i]);
        edge->raise();
    }
}

// The sub-menu a hovered tag asks for: 1 new file, 3 export, 2 recent files.
int subMenuForTag(int tag)
{
    // A sub-menu's own entries map back to that sub-menu, so moving from item 1 onto entry 202
    // keeps the new-file pane. Recent files (from 101) and the exit button (10) fall through to 2.
    if (tag == 1 || (tag >= 201 && tag <= 299))
        return 1;
    if (tag == 20 || (tag >= 301 && tag <= 399))
        return 3;
    return 2;
}

const char* pictureStemForTag(int tag)
{
    // Several tags share a picture, such as 3 and 4. The results are string literals, so the
    // pointer stays valid for as long as the program runs.
    switch (tag) {
    case 1:
        return "newKrets";
    case 2:
        return "file_open";
    case 3:
    case 4:
        return "file_save";
    case 8:
    case 23:
        return "file_print";
    case 5:
    case 21:
        return "EgenskaperSida140";
    case 7:
        return "file_import";
    case 11:
        return "file_openObject";
    case 12:
        return "file_storeObject";
    case 20:
        return "file_export";
    case 22:
        return "checkNow";
    case 24:
    case 25:
        return "file_archive";
    case 9:
        return "file_settings";
    default:
        return "";
    }
}

// "printNow_panel" and "openFile_Panel" name the item; its text and picture take the stem.
QString stemOf(const QString& name)
{
    // The 6 is the length of "_panel". The match ignores case because both spellings occur; a name
    // without the ending, such as "newFile52", is kept whole.
    return name.endsWith(QLatin1String("_panel"), Qt::CaseInsensitive) ? name.left(name.size() - 6) : name;
}

} // namespace

FileMenuItem::FileMenuItem(const QString& name, int tag, int height, bool picture, QWidget* parent)
    : QFrame(parent)
    , m_tag(tag)
{
    setObjectName(name);
    setProperty("tag", tag);
    fill(this, kMenuBody);
    resize(kItemWidth, height);
    int textLeft = 8;
    if (picture) {
        auto* pic = new QLabel(this);
        pic->setObjectName(stemOf(name) + QStringLiteral("_pic"));
        pic->setProperty("tag", tag);
        // The menu opens on the user's click: its pictures are drawn when it first does.
        on_first_show(*this, [pic, tag] {
            pic->setPixmap(ribbonPicture(QString::fromLatin1(pictureStemForTag(tag))).scaled(24, 24));
        });
        pic->setGeometry(8, (height - 24) / 2, 24, 24);
        // The labels pass mouse events on to the item, so the whole row reacts as one button and
        // moving across the picture or text does not count as leaving it.
        pic->setAttribute(Qt::WA_TransparentForMouseEvents);
        textLeft = 44;
    }
    m_text = new QLabel(this);
    m_text->setObjectName(stemOf(name) + QStringLiteral("_text"));
    m_text->setProperty("tag", tag);
    // The text gets what the row has left: 205 - 44 - 4 = 157 beside a picture, 205 - 8 - 4 = 193
    // without one.
    m_text->setGeometry(textLeft, 0, kItemWidth - textLeft - 4, height);
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FileMenuItem::setHover(bool hover)
{
    // Only paints. The menu calls it from its hover handlers; the item's own enter and leave
    // events merely report the tag.
    fill(this, hover ? kRibbonHoverColour : kMenuBody);
}

void FileMenuItem::mouseReleaseEvent(QMouseEvent* event)
{
    // The click counts on release and only inside the item, so a press that is dragged off and let
    // go elsewhere runs nothing.
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint())
        && onClick)
        onClick(m_tag);
}

void FileMenuItem::enterEvent(QEnterEvent* event)
{
    QFrame::enterEvent(event);
    if (onHover)
        onHover(m_tag, true);
}

void FileMenuItem::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    if (onHover)
        onHover(m_tag, false);
}

TformXMenu::TformXMenu(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TformXMenu"));
    resize(511, 520);
    fill(this, kRibbonColour);

    auto* panelTop = new QWidget(this);
    panelTop->setObjectName(QStringLiteral("panelTop"));
    panelTop->setGeometry(0, 0, 511, 21);
    fill(panelTop, kRibbonColour);
    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("queltImage"));
    m_logo->setPixmap(logoPicture(30));
    m_logo->setGeometry(1, 0, 48, 21);
    m_logo->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_logo->installEventFilter(this);
    m_logo->setCursor(Qt::PointingHandCursor);

    m_panelMenuLeft = new QWidget(this);
    m_panelMenuLeft->setObjectName(QStringLiteral("panelMenuLeft"));
    m_panelMenuLeft->setGeometry(0, 21, 511, 456);
    fill(m_panelMenuLeft, kMenuBody);

    using enum Control;
    // Project and library items share places: tags 23 and 5 both start at 210, 21 and 7 at 250, 20
    // and 11 at 290, 22 and 12 at 330. setDocumentMode decides which are shown, and FormShow moves
    // tags 25 and 9 from the tops given here.
    const struct {
        Control item;
        int tag;
        int top;
    } items[] = {
        { newMenu_Panel, 1, 5 },
        { openFile_Panel, 2, 45 },
        { saveFile_Panel, 3, 85 },
        { saveAsFile_Panel, 4, 125 },
        { printNow_panel, 8, 170 },
        { printProj_panel, 23, 210 },
        { bibInst_Panel, 5, 210 },
        { projInst_Panel, 21, 250 },
        { importDB72_panel, 7, 250 },
        { openSymbol75_panel, 11, 290 },
        { storeSymbol76_panel, 12, 330 },
        { exportProj_panel, 20, 290 },
        { projKontroll_Panel, 22, 330 },
        { arkivera69_panel, 24, 370 },
        { aterstall70_panel, 25, 410 },
        { compSetting67_panel, 9, 450 },
    };
    for (const auto& it : items)
        addItem(it.item, it.tag, it.top, m_panelMenuLeft);

    const char* subNames[3] = { "newFilePanel", "panelMenuRecent", "exportProjPanel" };
    const char* titleNames[3] = { "newFileLabel53", "recentFilesLabel", "exportProjPanel_label" };
    // 5 + 205 + 1 = 211, which with the sub-menu width of 300 fills the menu's 511 exactly.
    const int subLeft = kItemLeft + kItemWidth + 1;
    // The index here is one less than the sub-menu number used by the timers: index 0 is number 1,
    // new file. All three get the same geometry, and the recent files are the pane shown at first.
    for (int i = 0; i < 3; ++i) {
        auto* sub = new QWidget(m_panelMenuLeft);
        sub->setObjectName(QString::fromLatin1(subNames[i]));
        sub->setGeometry(subLeft, 3, kSubMenuWidth, 450);
        fill(sub, kMenuBody);
        auto* title = new QLabel(sub);
        title->setObjectName(QString::fromLatin1(titleNames[i]));
        title->setGeometry(3, 0, 294, 30);
        QFont f = title->font();
        f.setBold(true);
        title->setFont(f);
        m_subMenus[i] = sub;
        m_subMenuTitles[i] = title;
        sub->setVisible(i == 1);
    }
    addItem(newFile52, 201, 30, m_subMenus[0], kEntryHeight, false);
    addItem(newFile54, 202, 55, m_subMenus[0], kEntryHeight, false);
    // Tags run from 101 in list order, so a command handler can get the file's index back by
    // subtracting 101. The caption is renamed from the name the item's constructor gave it.
    for (int i = 0; i < kRecentFileCount; ++i)
        addItem(recentFileItem(i), 101 + i, 30 + i * kEntryHeight, m_subMenus[1], kEntryHeight, false)
            ->caption()
            ->setObjectName(QStringLiteral("recentFileText%1").arg(i + 1));
    addItem(export2PDF65, 301, 30, m_subMenus[2], kEntryHeight, false);
    addItem(export2DXF66, 302, 55, m_subMenus[2], kEntryHeight, false);
    // addItem makes each item as wide as the left column. Sub-menu entries are told apart by their
    // parent and widened to 292, which leaves 3 pixels to the right in a pane of 300.
    for (FileMenuItem* entry : m_items)
        if (entry->parentWidget() != m_panelMenuLeft)
            entry->setGeometry(kItemLeft, entry->y(), 292, kEntryHeight);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("panelMenuBottom"));
    bottom->setGeometry(0, 477, 511, 43);
    fill(bottom, kRibbonColour);
    m_exit = new QPushButton(bottom);
    m_exit->setObjectName(QStringLiteral("exit"));
    m_exit->setProperty("tag", 10);
    m_exit->resize(120, 27);
    m_exit->move(bottom->width() - m_exit->width() - 8 - 2, 8);
    // The exit button is no FileMenuItem, so its click is sent with tag 10 into the same path, and
    // the event filter supplies its hovering.
    connect(m_exit, &QPushButton::clicked, this, [this] { PanelButtonClick(10); });
    m_exit->installEventFilter(this);

    m_timerCloseMenu = new QTimer(this);
    m_timerCloseMenu->setObjectName(QStringLiteral("timerCloseMenu"));
    m_timerCloseMenu->setSingleShot(true);
    // The length of the guard period that hideForm starts.
    m_timerCloseMenu->setInterval(1400);
    connect(m_timerCloseMenu, &QTimer::timeout, this, &TformXMenu::timerCloseMenuTimer);
    m_panelMenuTimer = new QTimer(this);
    m_panelMenuTimer->setObjectName(QStringLiteral("panelMenuTimer"));
    m_panelMenuTimer->setSingleShot(true);
    // The pointer must rest this long before the sub-menu changes, so crossing other items on the
    // way to a pane does not switch it.
    m_panelMenuTimer->setInterval(200);
    connect(m_panelMenuTimer, &QTimer::timeout, this, &TformXMenu::panelMenuTimerTimer);
    addEdges(*this);
    placeEdges(*this);
    setDocumentMode(false, false);
    // The callback holds this menu's pointer, so the destructor has to unregister it under the
    // same name, or a later language change would call into a destroyed menu.
    register_ui_language_form(QStringLiteral("TformXMenu"), [this](const UiTexts& t) { apply_language(t); });
    // A menu made after the language pass speaks the interface language at once too.
    apply_language(current_ui_texts());
}

TformXMenu::~TformXMenu()
{
    unregister_ui_language_form(QStringLiteral("TformXMenu"));
}

// Creates an item, owned by its parent widget, and enters it in both m_items, which the hover
// loops walk, and m_controls, which switches visibility. The default width is the left column's;
// the constructor widens sub-menu entries afterwards.
FileMenuItem* TformXMenu::addItem(Control c, int tag, int top, QWidget* parent, int height, bool picture)
{
    const QString name = controlName(c);
    auto* item = new FileMenuItem(name, tag, height, picture, parent);
    item->move(kItemLeft, top);
    item->onClick = [this](int t) { PanelButtonClick(t); };
    item->onHover = [this](int t, bool hover) {
        if (hover)
            panelButtonMove(t);
        else
            PanelButtonLeave(t);
    };
    m_items.insert(name, item);
    m_controls.set(c, item);
    // The caption and picture of the items whose whole button is switched.
    for (QObject* child : item->children())
        m_controls.add(child);
    return item;
}

// Sets visibility only; positions follow in FormShow. The two groups share tops, so with both
// flags true their items would cover each other.
void TformXMenu::setDocumentMode(bool projectOpen, bool libraryOpen)
{
    using enum Control;
    for (Control c :
        { printProj_panel, projInst_Panel, exportProj_panel, projKontroll_Panel, arkivera69_panel })
        m_controls.setVisible(c, projectOpen);
    for (Control c : { bibInst_Panel, importDB72_panel, openSymbol75_panel, storeSymbol76_panel })
        m_controls.setVisible(c, libraryOpen);
}

void TformXMenu::setRecentFiles(const QList<RecentFile>& files)
{
    // Files beyond the number of entries are left out. Unused entries are hidden and emptied,
    // which also lets fitToItems leave them out of the height.
    for (int i = 0; i < kRecentFileCount; ++i) {
        FileMenuItem* entry = item(recentFileItem(i));
        const bool used = i < files.size();
        entry->setVisible(used);
        // The number goes in first, so a percent sign in a file name is not taken for its
        // placeholder. A first file named "a" reads "1  a".
        entry->caption()->setText(used ? QStringLiteral("%1  %2").arg(i + 1).arg(files[i].name) : QString());
        entry->setToolTip(used ? files[i].path() : QString());
    }
}

void TformXMenu::apply_language(const UiTexts& t)
{
    using enum Control;
    const struct {
        Control item;
        int text;
    } captions[] = {
        { newMenu_Panel, 51 },
        { openFile_Panel, 55 },
        { saveFile_Panel, 56 },
        { saveAsFile_Panel, 57 },
        { projInst_Panel, 58 },
        { projKontroll_Panel, 59 },
        { bibInst_Panel, 61 },
        { printNow_panel, 62 },
        { printProj_panel, 63 },
        { exportProj_panel, 64 },
        { export2PDF65, 65 },
        { export2DXF66, 66 },
        { compSetting67_panel, 67 },
        { arkivera69_panel, 69 },
        { aterstall70_panel, 70 },
        { importDB72_panel, 72 },
        { openSymbol75_panel, 75 },
        { storeSymbol76_panel, 76 },
    };
    for (const auto& c : captions)
        item(c.item)->caption()->setText(t(c.text));
    m_exit->setText(t(68));
    item(openFile_Panel)->setToolTip(t(402));
    item(saveFile_Panel)->setToolTip(t(403));
    item(newFile52)->caption()->setText(QLatin1Char(' ') + t(52));
    item(newFile54)->caption()->setText(QLatin1Char(' ') + t(54));
    m_subMenuTitles[0]->setText(QLatin1Char(' ') + t(53));
    m_subMenuTitles[1]->setText(QLatin1Char(' ') + t(50));
    // Takes the caption set in the loop above, so it has to come after it.
    m_subMenuTitles[2]->setText(QLatin1Char(' ') + item(exportProj_panel)->caption()->text());
}

// Places the restore and settings items below the last item of the current mode. The tops it reads
// belong to items it never moves, so repeated calls do not let the layout drift.
void TformXMenu::FormShow()
{
    using enum Control;
    const auto* printProj = item(printProj_panel);
    const auto* storeSymbol = item(storeSymbol76_panel);
    const auto* printNow = item(printNow_panel);
    const auto* archive = item(arkivera69_panel);
    const int gap = item(newMenu_Panel)->y();
    int y = 0;
    // isHidden is asked rather than isVisible, because the children of a menu not yet on screen
    // all count as not visible. The project case is tested first; with neither group shown, the
    // items follow the print item at 170 plus its height plus the gap of 5.
    if (!printProj->isHidden())
        y = archive->y() + archive->height();
    else if (!storeSymbol->isHidden())
        y = storeSymbol->y() + storeSymbol->height() + gap;
    else
        y = printNow->y() + printNow->height() + gap;
    FileMenuItem* restore = item(aterstall70_panel);
    restore->move(kItemLeft, y);
    restore->show();
    FileMenuItem* settings = item(compSetting67_panel);
    settings->move(kItemLeft, y + restore->height() + gap);
    fitToItems(settings->y() + settings->height() + gap);
    // Without a project there is nothing to export: the pane left on the export formats gives
    // way to the recent files.
    if (printProj->isHidden() && !m_subMenus[2]->isHidden()) {
        m_subMenus[2]->hide();
        m_subMenus[1]->show();
        // Keeps the pending number in step with the pane now shown; a timer still running then
        // lands on the recent files too.
        m_pendingSubMenu = 2;
    }
}

void TformXMenu::fitToItems(int itemsBottom)
{
    // The item column and the sub-menus beside it are as tall as the longest of them, so the
    // last item never falls below the menu's lower edge; the bottom strip follows.
    int bottom = itemsBottom;
    for (QWidget* sub : m_subMenus) {
        // Hidden sub-menus are measured as well, so the menu keeps its height when hovering
        // switches between them. For the new-file pane the last entry ends at 55 + 25 = 80, which
        // asks for 3 + 80 + 3 = 86.
        int subBottom = 0;
        for (QWidget* child : sub->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isHidden())
                subBottom = qMax(subBottom, child->y() + child->height());
        bottom = qMax(bottom, sub->y() + subBottom + 3);
    }
    m_panelMenuLeft->resize(m_panelMenuLeft->width(), bottom);
    // A sub-menu starts 3 below the column's top, so it is made that much shorter to end level
    // with it.
    for (QWidget* sub : m_subMenus)
        sub->resize(sub->width(), bottom - sub->y());
    QWidget* strip = m_exit->parentWidget();
    strip->move(0, m_panelMenuLeft->y() + bottom);
    // The strip must be in place first, as the total comes from it: a column of 456 gives 21 + 456
    // + 43 = 520. The edges follow last because they read the final size.
    resize(width(), strip->y() + strip->height());
    placeEdges(*this);
}

void TformXMenu::openFromLogo(const QPoint& logoTopLeft)
{
    // Clicking the main window's logo can first deactivate an open menu, which hides it. The guard
    // still set from that hiding makes the same click close the menu instead of opening it again.
    if (isVisible() || m_guard) {
        hide();
        return;
    }
    // The menu's own logo lies exactly over the main window's.
    move(logoTopLeft.x() - m_logo->x() + 1, logoTopLeft.y() - m_logo->y());
    // The layout is settled before the menu is shown, so it appears at its final size.
    FormShow();
    show();
    raise();
    // The menu must be the active window to receive Escape and to be told of its deactivation,
    // which is what closes it on a click elsewhere.
    activateWindow();
}

void TformXMenu::hideForm()
{
    m_guard = true;
    // Starting a running timer begins the interval anew, so the guard is counted from the latest
    // call.
    m_timerCloseMenu->start();
    hide();
}

void TformXMenu::timerCloseMenuTimer()
{
    m_timerCloseMenu->stop();
    m_guard = false;
}

int TformXMenu::visibleSubMenu() const
{
    // Gives the number from 1 to 3, or 0 for none. It also works while the menu itself is hidden,
    // as it asks for each pane's own state. While two panes overlap during a switch, the lower
    // number wins.
    for (int i = 0; i < 3; ++i)
        if (!m_subMenus[i]->isHidden())
            return i + 1;
    return 0;
}

void TformXMenu::setPanelMenuTimer(int n)
{
    // A repeated request for the same pane does not restart the delay. Leaving an item sets 0 in
    // between, so entering the next one starts a full delay even for the same pane.
    if (n == m_pendingSubMenu)
        return;
    m_panelMenuTimer->stop();
    m_pendingSubMenu = n;
    m_panelMenuTimer->start();
}

void TformXMenu::panelMenuTimerTimer()
{
    m_panelMenuTimer->stop();
    // Copied because processPendingEvents below can run hover handlers that change the member. A
    // value of 0, set on leaving an item, ends here and keeps the current pane.
    const int n = m_pendingSubMenu;
    if (n < 1 || n > 3)
        return;
    // The new pane is shown before the others are hidden, so the place is not empty in between.
    m_subMenus[n - 1]->show();
    processPendingEvents();
    for (int i = 0; i < 3; ++i)
        if (i != n - 1)
            m_subMenus[i]->hide();
}

void TformXMenu::panelButtonMove(int tag)
{
    // Tag 10 matches no item, so the exit button gets no colour here but still asks for the recent
    // files.
    for (FileMenuItem* item : m_items)
        if (item->tag() == tag)
            item->setHover(true);
    setPanelMenuTimer(subMenuForTag(tag));
}

void TformXMenu::PanelButtonLeave(int tag)
{
    for (FileMenuItem* item : m_items)
        if (item->tag() == tag)
            item->setHover(false);
    // Asking for 0 cancels a switch that is still waiting.
    setPanelMenuTimer(0);
}

void TformXMenu::PanelButtonClick(int tag)
{
    // Export (20) only opens its pane, so the menu stays. Other tags hide it first, and the
    // pending events are handled before the command starts, so the menu can leave the screen
    // before a long command or a dialog.
    if (tag != 20)
        hideForm();
    processPendingEvents();
    if (tag == 20) {
        // Does nothing if hovering has already asked for this pane.
        setPanelMenuTimer(3);
        return;
    }
    if (tag > 0 && commandHandler)
        commandHandler(tag);
}

void TformXMenu::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        hideForm();
    else
        QWidget::keyReleaseEvent(event);
}

bool TformXMenu::event(QEvent* event)
{
    // The visibility test keeps a deactivation that arrives after the menu was hidden from
    // starting the guard period again.
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        hideForm();
    return QWidget::event(event);
}

bool TformXMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_logo && event->type() == QEvent::MouseButtonRelease) {
        hideForm();
        // The release is consumed here, while the exit button's enter and leave events below go on
        // to the button, which keeps its own hover look.
        return true;
    }
    if (watched == m_exit && event->type() == QEvent::Enter)
        panelButtonMove(10);
    else if (watched == m_exit && event->type() == QEvent::Leave)
        PanelButtonLeave(10);
    return QWidget::eventFilter(watched, event);
}
