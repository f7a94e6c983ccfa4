// `TformXMenu`: the floating file menu that drops down from the main window's logo. A column
// of file and project commands on the left and one of three sub-menus on the right (recent
// files, kinds of new file, export formats). A click runs the item's command; the menu hides
// on a click, on losing focus and on Esc, and for 1400 ms after hiding a click on the main
// window's logo does not reopen it.
#pragma once

#include "session/recent_files.h"
#include "ui/shell/controls.h"

#include <QFrame>
#include <QHash>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;
struct UiTexts;

// An item of the menu: a panel with a picture and a caption, all three carrying the tag.
class FileMenuItem : public QFrame
{
    Q_OBJECT
public:
    FileMenuItem(const QString& name, int tag, int height, bool picture, QWidget* parent);
    int tag() const { return m_tag; }
    QLabel* caption() const { return m_text; }
    void setHover(bool hover);

    std::function<void(int)> onClick;
    std::function<void(int, bool)> onHover;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QLabel* m_text = nullptr;
    int m_tag = 0;
};

class TformXMenu : public QWidget
{
    Q_OBJECT
public:
    explicit TformXMenu(QWidget* parent = nullptr);
    ~TformXMenu() override;

    // Runs a command number; the main window installs command_execute.
    std::function<void(int)> commandHandler;

    // The main window's logo was clicked; `logoTopLeft` is its screen position.
    void openFromLogo(const QPoint& logoTopLeft);
    void hideForm();
    void timerCloseMenuTimer();
    void setPanelMenuTimer(int n);
    void panelMenuTimerTimer();
    void PanelButtonClick(int tag);
    void panelButtonMove(int tag);
    void PanelButtonLeave(int tag);
    void FormShow();
    bool reopenGuard() const { return m_guard; }
    int visibleSubMenu() const; // 1 new file, 2 recent files, 3 export

    // Which document is open: shows the project items or the library items.
    void setDocumentMode(bool projectOpen, bool libraryOpen);
    void setRecentFiles(const QList<RecentFile>& files);
    // This form's share of the language pass.
    void apply_language(const UiTexts& t);

    FileMenuItem* item(Control c) const { return m_controls.as<FileMenuItem>(c); }
    // By object name, for tests.
    FileMenuItem* item(const QString& name) const { return m_items.value(name); }
    // The items with their captions and pictures, filled when the menu is built.
    const ControlTable& controls() const { return m_controls; }
    QTimer* closeTimer() const { return m_timerCloseMenu; }
    QTimer* subMenuTimer() const { return m_panelMenuTimer; }

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FileMenuItem* addItem(Control c, int tag, int top, QWidget* parent, int height = 40, bool picture = true);
    // Sizes the menu to its items: `itemsBottom` is the lower edge of the item column.
    void fitToItems(int itemsBottom);

    QWidget* m_panelMenuLeft = nullptr;
    QWidget* m_subMenus[3] = {}; // newFilePanel, panelMenuRecent, exportProjPanel
    QLabel* m_subMenuTitles[3] = {};
    QLabel* m_logo = nullptr;
    QPushButton* m_exit = nullptr;
    QHash<QString, FileMenuItem*> m_items;
    ControlTable m_controls;
    QTimer* m_timerCloseMenu = nullptr;
    QTimer* m_panelMenuTimer = nullptr;
    int m_pendingSubMenu = 0;
    bool m_guard = false;
};
