// The designation rename dialog `TcableNameChange`: renames a cable, the designation of a
// symbol or the ID of a cross reference everywhere it is used.
#pragma once

#include "editor/designation_rename.h"
#include "ui/form_base.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TcableNameChange : public FormBase
{
    Q_OBJECT
public:
    explicit TcableNameChange(QWidget* parent = nullptr);
    ~TcableNameChange() override;

    QComboBox* installation = nullptr;
    QComboBox* location = nullptr;
    QLineEdit* kabelID = nullptr;
    QLabel* idLabel = nullptr;
    QPushButton* openDB = nullptr;

    // The dialog's data; the caller sets one of its three rows before showing.
    TcableNameChangeModel data;

    // Mode texts, help context and the old designation on the fields (FormShow).
    void prepare();
    void okClick() override;
    void applyTexts();

private:
    void openDB_click();
    std::array<QLabel*, 5> labels {}; // installation, location and their signs, ID sign
};

// The program's one rename dialog, created on first use.
TcableNameChange& cableNameChangeForm();
TcableNameChange* cableNameChangeFormIfCreated();
void destroyCableNameChangeForm();
