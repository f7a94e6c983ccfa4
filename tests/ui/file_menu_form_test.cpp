// The floating file menu: re-open guard, sub-menus, item placement and commands.
#include "ui/shell/file_menu_form.h"
#include "ui/shell/shell_pictures.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

// What can be open when the menu drops down.
const struct OpenDocument {
    const char* name;
    bool project;
    bool library;
} kOpenDocuments[] = {
    { "nothing open", false, false },
    { "project open", true, false },
    { "library open", false, true },
};

} // namespace

TEST(FileMenu, LogoClickWhileOpenOnlyCloses)
{
    TformXMenu menu;
    menu.openFromLogo(QPoint(10, 10));
    ASSERT_TRUE(menu.isVisible());
    menu.hideForm(); // losing focus, Esc or a click hides it and arms the guard
    EXPECT_TRUE(menu.reopenGuard());
    EXPECT_EQ(menu.closeTimer()->interval(), 1400);
    menu.openFromLogo(QPoint(10, 10));
    EXPECT_FALSE(menu.isVisible());
    menu.timerCloseMenuTimer(); // 1.4 s later
    menu.openFromLogo(QPoint(10, 10));
    EXPECT_TRUE(menu.isVisible());
}

TEST(FileMenu, ExportKeepsTheMenuOpenAndFormatsRunTheirCommand)
{
    TformXMenu menu;
    menu.setDocumentMode(true, false);
    QList<int> ran;
    menu.commandHandler = [&](int c) { ran.append(c); };
    menu.openFromLogo(QPoint(0, 0));
    menu.PanelButtonClick(20);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(ran.isEmpty());
    menu.panelMenuTimerTimer();
    EXPECT_EQ(menu.visibleSubMenu(), 3);
    menu.PanelButtonClick(302);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(ran, QList<int> { 302 });
}

TEST(FileMenu, HoverSwitchesSubMenusAfterTheDelay)
{
    TformXMenu menu;
    menu.panelButtonMove(1);
    EXPECT_TRUE(menu.subMenuTimer()->isActive());
    EXPECT_EQ(menu.subMenuTimer()->interval(), 200);
    menu.panelMenuTimerTimer();
    EXPECT_EQ(menu.visibleSubMenu(), 1);
    menu.panelButtonMove(10); // the exit button
    menu.panelMenuTimerTimer();
    EXPECT_EQ(menu.visibleSubMenu(), 2);
    menu.PanelButtonLeave(10); // leaving without reaching another item keeps it
    menu.panelMenuTimerTimer();
    EXPECT_EQ(menu.visibleSubMenu(), 2);
}

TEST(FileMenu, RestoreAndSettingsFollowTheOpenDocument)
{
    TformXMenu menu;
    menu.setDocumentMode(false, false);
    menu.FormShow();
    const QWidget* printNow = menu.item(QStringLiteral("printNow_panel"));
    const QWidget* restore = menu.item(QStringLiteral("aterstall70_panel"));
    const QWidget* settings = menu.item(QStringLiteral("compSetting67_panel"));
    EXPECT_EQ(restore->y(), printNow->y() + printNow->height() + 5);
    EXPECT_EQ(settings->y(), restore->y() + restore->height() + 5);

    menu.setDocumentMode(true, false);
    menu.FormShow();
    const QWidget* archive = menu.item(QStringLiteral("arkivera69_panel"));
    EXPECT_EQ(restore->y(), archive->y() + archive->height());

    // A library open for editing: below the symbol editor's open and store items.
    menu.setDocumentMode(false, true);
    menu.FormShow();
    const QWidget* store = menu.item(QStringLiteral("storeSymbol76_panel"));
    EXPECT_FALSE(store->isHidden());
    EXPECT_EQ(restore->y(), store->y() + store->height() + 5);
}

TEST(FileMenu, EscapeHidesWithoutACommand)
{
    TformXMenu menu;
    bool ran = false;
    menu.commandHandler = [&](int) { ran = true; };
    menu.openFromLogo(QPoint(0, 0));
    QKeyEvent esc(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&menu, &esc);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(ran);
}

TEST(FileMenu, HoldsEveryItemForWhatIsOpen)
{
    TformXMenu menu;
    const QWidget* exit = menu.findChild<QWidget*>(QStringLiteral("exit"));
    ASSERT_NE(exit, nullptr);
    for (const OpenDocument& c : kOpenDocuments) {
        SCOPED_TRACE(c.name);
        menu.setDocumentMode(c.project, c.library);
        menu.FormShow();
        // Every shown item lies inside the menu and above the strip with the exit button.
        const int stripTop = exit->parentWidget()->y();
        for (const FileMenuItem* item : menu.findChildren<FileMenuItem*>()) {
            if (!item->isVisibleTo(&menu))
                continue;
            SCOPED_TRACE(item->objectName().toStdString());
            const QRect onMenu(item->mapTo(&menu, QPoint(0, 0)), item->size());
            EXPECT_TRUE(menu.rect().contains(onMenu));
            EXPECT_LE(onMenu.bottom(), stripTop);
            // Its parent panel shows all of it.
            EXPECT_TRUE(item->parentWidget()->rect().contains(item->geometry()));
        }
        EXPECT_TRUE(menu.rect().contains(exit->parentWidget()->geometry()));
    }
}

// The borderless menu draws its own frame: a line along each of its four edges, over the panels,
// at whatever height what is open gives the menu.
TEST(FileMenu, ItsFrameRunsAlongEveryEdge)
{
    TformXMenu menu;
    for (const OpenDocument& c : kOpenDocuments) {
        SCOPED_TRACE(c.name);
        menu.setDocumentMode(c.project, c.library);
        menu.FormShow();
        const QImage shown = menu.grab().toImage();
        const QColor edge(150, 170, 200);
        const int w = shown.width();
        const int h = shown.height();
        ASSERT_EQ(QSize(w, h), menu.size());
        for (int y : { 1, h / 3, h / 2, h - 2 }) {
            EXPECT_EQ(shown.pixelColor(0, y), edge) << "left at " << y;
            EXPECT_EQ(shown.pixelColor(w - 1, y), edge) << "right at " << y;
        }
        for (int x : { 1, w / 3, w / 2, w - 2 }) {
            EXPECT_EQ(shown.pixelColor(x, 0), edge) << "top at " << x;
            EXPECT_EQ(shown.pixelColor(x, h - 1), edge) << "bottom at " << x;
        }
    }
}

// The menu left on the export formats of a project that was closed since shows the recent files
// instead when it opens again: there is nothing to export.
TEST(FileMenu, WithoutAProjectTheMenuOpensOnTheRecentFiles)
{
    TformXMenu menu;
    menu.setDocumentMode(true, false);
    menu.openFromLogo(QPoint(0, 0));
    menu.PanelButtonClick(20);
    menu.panelMenuTimerTimer();
    ASSERT_EQ(menu.visibleSubMenu(), 3);
    menu.hide();
    menu.timerCloseMenuTimer();
    menu.setDocumentMode(false, false);
    menu.openFromLogo(QPoint(0, 0));
    EXPECT_EQ(menu.visibleSubMenu(), 2);
}

// Every item of the menu, for a project or for a library, shows a picture of its own kind, none
// the placeholder of a picture never drawn.
TEST(FileMenu, EveryItemShowsItsPicture)
{
    const QImage placeholder = ribbonPicture(QString()).scaled(24, 24).toImage();
    for (const bool library : { false, true }) {
        SCOPED_TRACE(library ? "library" : "project");
        TformXMenu menu;
        menu.setDocumentMode(!library, library);
        menu.openFromLogo(QPoint(0, 0));
        int shown = 0;
        for (const QLabel* picture : menu.findChildren<QLabel*>()) {
            if (!picture->objectName().endsWith(QLatin1String("_pic")) || !picture->isVisibleTo(&menu))
                continue;
            SCOPED_TRACE(picture->objectName().toStdString());
            ++shown;
            EXPECT_NE(picture->pixmap().toImage(), placeholder);
        }
        EXPECT_GE(shown, 8);
        menu.hideForm();
    }
}
