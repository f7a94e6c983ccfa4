// The project settings dialog `TprojectSettings`: thirteen tabs of working copies of the open
// project's settings, loaded when shown, checked and stored on OK, put back on Cancel.
#pragma once

#include "session/project_settings_store.h"
#include "ui/form_base.h"

#include <QString>
#include <array>
#include <vector>

class NumberEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;

class TprojectSettings : public FormBase
{
    Q_OBJECT
public:
    explicit TprojectSettings(QWidget* parent = nullptr);
    ~TprojectSettings() override;

    // Loads every control from the open project's settings.
    void FormShow();
    // Checks the tabs and, when they hold, stores them and closes with 1.
    void okClick() override;
    // Puts the library slots back and closes with 2.
    void cancelClick() override;
    // The texts of the user-interface language.
    void applyTexts();

    // What the controls hold, as the store takes it.
    ProjectSettingsEntries entries() const;

    // Handlers of single controls.
    void symbol_change(int slot);
    void clear_slot(int slot);
    void ph_change(int pageType);
    void pick_special_symbol(int index);
    void pick_user_symbol(int k);
    void Font_change();
    void line_typ_textExit();
    void checkValidCombos();
    void value_dec_digitsChange();
    void tmBoxClick();
    // Shows the drawing head `bibID` for `pageType` when it is made for that page type.
    void projectSettings_set_page_head(int pageType, qint32 bibID);
    // Fills the three line type combos from the named line types; with `keep` each keeps the
    // line type number it had.
    void projectSettings_fill_line_type_combos(bool keep);

    QTabWidget* pc1 = nullptr;
    // The file chooser of the library slots; returns the chosen path, empty when cancelled.
    QString chooseLibraryFile(int slot);

    QLineEdit* lineEdit(const QString& name) const;
    NumberEdit* numberEdit(const QString& name) const;
    QCheckBox* checkBox(const QString& name) const;
    QComboBox* comboBox(const QString& name) const;
    QTableWidget* egnaTexter = nullptr;
    // The marks beside the texts kept per translation language: the further texts of the title
    // block (sh_t1-sh_t5), the list names (sh_t100-sh_t115) and the own texts (sh_t200).
    std::vector<QLabel*> translationMarks;

    std::array<qint32, 80> ritHbib {}; // [1..79]
    std::array<qint32, 8> specialTags {}; // bibIDs of the special symbol edits
    std::array<qint32, 7> userTags {}; // [1..6] bibIDs of the user symbol edits
    bool remember_initial_wireCross_UseInstLoc = false;
    bool remember_initial_wireName_UseInstLoc = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTabs();
    void loadControls(const projectSetting_Memory& s);
    // Runs a library picker with every library switched on; restores the libraries in use.
    qint32 pickWithAllLibraries(int mode, qint32 preselected, const QString& filter, int pageType);
    QString symbolText(qint32 bibID) const;
};

// The dialog, created on first use and kept for the run.
TprojectSettings& projectSettingsForm();
// Deletes the form at the program's end (it is made again at its next use).
void destroyProjectSettingsForm();
// Selects tab `tab` (0 = the first) of the dialog's page control `pc1` for its next showing.
void projectSettings_select_tab(int tab);
