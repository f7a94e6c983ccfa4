// TcompSettingForm: the computer settings dialog (user and company data, working options,
// archiving, display colours, general options with the language file and language, and the
// keyboard shortcuts), and Datorinstllningar, the command that shows it and applies its result.
// The form holds its controls and handlers; the shortcut logic is in shell/shortcut_table.h.
#pragma once

#include "ui/shell/shortcut_table.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

class TcompSettingForm : public QDialog
{
public:
    explicit TcompSettingForm(QWidget* parent = nullptr);

    // Sets every caption from the user-interface texts; run when the language is applied.
    void apply_language();

    // Handlers.
    void FormShow();
    // A key as the form sees it before its controls; true when the key was consumed.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void okClick();
    void avClick();
    void hlpClick();
    void lfButClick();
    void show_projFontClick();
    void colorClick(int panel);
    void shortcutGridHeaderClick(int column);
    void shortcutGridRightClick(int row, int column, const QPoint& globalPos);
    void popup_deleteSCClick();

    // The grid's rows as shown, and whether a row's shortcut cell is marked as a duplicate.
    QList<ShortcutRow> shortcutRows() const;
    bool shortcutMarkedDuplicate(int row) const;
    // Refills the language list from the open language files, selecting `language`.
    void fillLanguageList(int language);

    int sortKolumn = -1;
    int save_popup_row = -1;

    QTabWidget* PageControl;
    QWidget *ts1, *ts2, *ts3, *ts4, *ts5, *ts6;
    // ts1: user and company.
    QLineEdit *user_init, *user_name, *user_email, *user_telefon, *user_titel, *user_mobil, *user_fax;
    QLineEdit *corp_namn, *corp_f1, *corp_f2, *corp_f3, *corp_l1, *corp_l2, *corp_l3;
    QLineEdit *corp_org, *corp_telefon, *corp_fax, *corp_web;
    // ts2: working.
    QCheckBox *cb_sel_inv, *showRef, *plintKlistra, *valjAutoPartVidPaste, *fortsattPartVidInfoga, *askDel;
    QCheckBox *openNewPage, *continueInsert, *useIOtextForm, *keep_db_opened_for_symbols;
    QSpinBox* origoPixel;
    // ts3: archiving.
    QCheckBox *projektVidAvslut, *sb_med, *sb_comp, *x_sb_med, *x_sb_comp;
    QSpinBox *xminuter, *DB_backup_files, *qlaLimit;
    // ts4: colours c1..c10 and c12, in that order; the panels' colours as stored colours.
    static constexpr int kColorPanels = 11;
    std::array<QPushButton*, kColorPanels> colorPanel {};
    std::array<quint32, kColorPanels> panelColor {};
    // ts5: general.
    QCheckBox *test_projekt, *showDID, *checkVersion, *doNotShowDeletedDB, *showSID, *show_menuBar;
    QCheckBox *show_PageDesc, *show_projFont, *startup_window_rem, *show_descInstLocFunc;
    QComboBox *ffC, *fgC, *langCB;
    QLineEdit* lf1;
    QLineEdit* webAddress; // the program's web server (version check, home page)
    QPushButton* lfBut;
    QSpinBox* fontSize;
    QLabel* fontSizeLabel;
    // ts6: shortcuts.
    QTableWidget* shortcutGrid;
    QMenu* popup_shortcut;
    // Bottom panel.
    QPushButton *ok, *av, *hlp;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setShortcutRows(const QList<ShortcutRow>& rows);
    void markDuplicates();
    void showPanelColor(int panel);

    QList<std::pair<QWidget*, int>> m_texts; // control and its caption text
    QLabel* m_gridHint = nullptr;
};

// What the rest of the program does after the settings changed; the main window installs the
// parts it has. Unset parts are skipped.
struct ComputerSettingsActions {
    std::function<void()> cancelTool; // ends the drawing area's current tool
    std::function<void()> colorProjectTrees; // with color_project_tree
    std::function<void()> setApplicationFont; // the open project's font at quelt_use_font_size
    std::function<void()> reopenPage; // draws the open page with the new colours
    std::function<void()> applyUiLanguage;
    std::function<void()> applyShortcutsToMenus;
    std::function<void()> programFormResized;
    std::function<void()> rebuildLibraryTree; // a library is open and its display options changed
    std::function<void()> rebuildProjectTree; // a project is open and show_PageDesc changed
    std::function<void()> armSaveTimers;
    std::function<bool()> librarySearchVisible;
    std::function<void()> hideLibrarySearch;
    std::function<void(int context)> showHelp; // the help page of a context number

    // The names of the actions that are not set; start-up sets every one.
    QStringList missing() const;
};
void set_computer_settings_actions(ComputerSettingsActions actions);
ComputerSettingsActions& computer_settings_actions();

// The dialog, created at start-up and reused.
TcompSettingForm& compSettingForm();
// Deletes the dialog while the application object still exists (at the program's end); the
// next compSettingForm() makes a new one.
void destroyCompSettingForm();

// Command 9: shows the dialog and, after OK, recomputes the not-xor colours, writes the
// settings file and brings the program up to date.
void Datorinstllningar();
