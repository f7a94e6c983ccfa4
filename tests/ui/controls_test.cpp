// The control table of the main window and its file menu: every control the program switches
// has its widget, menu or action once both windows are built, under the control's own name.
#include "ui/shell/controls.h"
#include "ui/shell/file_menu_form.h"
#include "ui/shell/main_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

// Builds a TMain_form where objects are needed and asks its controls() table for them, first for
// gaps, then control by control. An object is judged by its objectName or by being the same
// pointer the file menu hands out. The numbered helpers are compared by name alone and need no
// form. The last test goes through the form's setters and reads the effect from the menu's action.
TEST(Controls, EveryControlHasItsObjectOnceTheWindowsAreBuilt)
{
    TMain_form form;
    const QStringList missing = form.controls().missing();
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
}

TEST(Controls, EachControlIsTheObjectOfItsName)
{
    TMain_form form;
    for (int i = 0; i < kControlCount; ++i) {
        const auto c = static_cast<Control>(i);
        SCOPED_TRACE(controlName(c).toStdString());
        const QObject* o = form.controls().object(c);
        // The next line dereferences o, so a null has to end the test here.
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->objectName(), controlName(c));
    }
}

TEST(Controls, TheFileMenuItemsAreThoseOfTheMenuTheWindowOwns)
{
    TMain_form form;
    TformXMenu* menu = form.fileMenu();
    struct Case {
        Control control;
        const QObject* expected;
    };
    // The panel, its caption and its picture are reached by different routes, and the pointers are
    // compared: a second object with the same name would not pass.
    const Case cases[] = {
        { Control::saveFile_Panel, menu->item(Control::saveFile_Panel) },
        { Control::saveFile_text, menu->item(Control::saveFile_Panel)->caption() },
        { Control::saveFile_pic, menu->findChild<QObject*>(QStringLiteral("saveFile_pic")) },
        { Control::recentFile14, menu->item(QStringLiteral("recentFile14")) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(controlName(c.control).toStdString());
        ASSERT_NE(c.expected, nullptr);
        EXPECT_EQ(form.controls().object(c.control), c.expected);
    }
}

TEST(Controls, NumberedControlsFollowEachOther)
{
    // The helpers count from 0 and the names from 1, so recentFileItem(13) is recentFile14.
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(controlName(recentFileItem(i)), QStringLiteral("recentFile%1").arg(i + 1));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(controlName(recentFileMenuItem(i)), QStringLiteral("menuBar_last%1").arg(i + 1));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(controlName(userSymbolPanel(i)), QStringLiteral("insertUser%1_panel").arg(i + 1));
    EXPECT_EQ(controlName(buttonText(Control::cut103_panel)), QStringLiteral("cut103_text"));
    EXPECT_EQ(controlName(buttonPicture(Control::printNow_panel)), QStringLiteral("printNow_pic"));
}

TEST(Controls, AMenuIsSwitchedThroughItsMenuAction)
{
    TMain_form form;
    auto* menu = form.controlAs<QMenu>(Control::menuBar_Kretsschema);
    ASSERT_NE(menu, nullptr);
    form.setControlVisible(Control::menuBar_Kretsschema, false);
    // QMenu::isVisible tells whether the menu is popped up; whether its entry is shown is a
    // property of its menuAction.
    EXPECT_FALSE(menu->menuAction()->isVisible());
    form.setControlEnabled(Control::menuBar_Kretsschema, false);
    EXPECT_FALSE(form.controlEnabled(Control::menuBar_Kretsschema));
    EXPECT_FALSE(menu->isVisible());
}
