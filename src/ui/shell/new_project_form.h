// The new-project dialog `TnewProject`: parent folder, project name, an optional template
// project whose settings the new project takes, and whether it links the shipped Standard
// library. Its create action is create_new_project.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TnewProject : public QDialog
{
    Q_OBJECT
public:
    explicit TnewProject(QWidget* parent = nullptr);

    QLabel* bibliotekLabel = nullptr;
    QLineEdit* bibliotek = nullptr; // parent folder of the new project
    QPushButton* bibliotekBB = nullptr; // chooses the parent folder
    QLabel* newProjLabel = nullptr;
    QLineEdit* newProj = nullptr; // project name, also the folder name
    QLabel* copyProjectLabel = nullptr;
    QLineEdit* copyProject = nullptr; // template project file; empty = new settings
    QPushButton* tillvBB = nullptr;
    QPushButton* tillvRad = nullptr;
    QCheckBox* standardLibrary = nullptr; // links the shipped Standard library; off by default
    QPushButton* skapa = nullptr;
    QPushButton* av = nullptr;
    QPushButton* hlp = nullptr;
    int helpContext = 0;

    // Puts the texts of the user-interface language on the controls.
    void applyTexts();

    void skapaClick(); // create: result 1 once the project is prepared
    void avClick(); // result 2
    void tillvBBClick();
    void tillvRadClick();
    void bibliotekBBClick();
    void hlpClick();

public Q_SLOTS:
    void reject() override { avClick(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The program's one new-project dialog.
TnewProject& newProject();
// Deletes the form at the program's end (it is made again at its next use).
void destroyNewProject();
