// TprojectDBs: the project libraries dialog that the project open shows when a linked library
// is unusable. It lists the ten library slots, colours the slots whose file is not usable or is
// another library than the project expects, and lets the user pick a file for those slots.
#pragma once

#include "session/project_libraries.h"
#include "ui/form_base.h"

#include <QString>
#include <array>

class QLineEdit;
class QToolButton;

class TprojectDBs : public FormBase
{
    Q_OBJECT
public:
    static constexpr int kSlots = 10;

    explicit TprojectDBs(QWidget* parent = nullptr);
    ~TprojectDBs() override;

    // Slots 1..10; index 0 is unused.
    std::array<QString, kSlots + 1> DB_filnamn_full_path; // the path chosen for the slot now
    std::array<QString, kSlots + 1> ursprunglig_DB; // the slot's path when the dialog was shown
    std::array<qint32, kSlots + 1> ursprunglig_ID {}; // the stamp the project expected then

    // Takes the paths and stamps of the project settings and shows every row.
    void FormShow();
    // Shows row n for `path`: its text, its colour and whether its button is enabled.
    void projectDBs_show_row(int n, const QString& path);
    // Lets the user pick another file for row n.
    void projectDBs_change_row(int n);
    // OK: asks before keeping a row that is still marked, then writes the paths and stamps.
    void projectDBs_store();
    // Cancel: puts back the paths and stamps the dialog was shown with.
    void projectDBs_cancel();

    LibraryRowState rowState(int n) const { return m_states[size_t(n)]; }
    QLineEdit* rowEdit(int n) const { return m_edits[size_t(n)]; }
    QToolButton* rowButton(int n) const { return m_buttons[size_t(n)]; }

    void okClick() override { projectDBs_store(); }
    void cancelClick() override { projectDBs_cancel(); }

    // Puts the texts of the user-interface language on the labels and buttons.
    void applyTexts();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::array<QLineEdit*, kSlots + 1> m_edits {};
    std::array<QToolButton*, kSlots + 1> m_buttons {};
    std::array<class QLabel*, kSlots + 1> m_labels {};
    std::array<LibraryRowState, kSlots + 1> m_states {};
};

// The one dialog of the program, created on first use.
TprojectDBs& projectDBs();
// Shows the dialog for the open project's settings; its result, 1 = OK.
int projectDBs_show();
