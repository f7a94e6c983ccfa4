// The connection-type picker: 21 picture buttons of the connection graphics 32-52, each closing
// the dialog with its kind as the result; cancel and Esc close with 2.
#pragma once

#include "ui/form_base.h"

#include <array>

class QToolButton;

class TconnForm : public FormBase
{
    Q_OBJECT
public:
    explicit TconnForm(QWidget* parent = nullptr);

    // The kind the caller starts from (32-52), whose button gets the focus; 0 for none.
    int conn_innan = 0;

    // The button of kind 32-52.
    QToolButton* button(int kind) const;

    // Enter picks the kind of the focused button, as Space does.
    void okClick() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::array<QToolButton*, 21> m_buttons {};
};

// The picker of the run, created on first use and kept until the program ends, which destroys
// it before the main window that is its parent.
TconnForm& connForm();
void destroyConnForm();
// Opens the picker modally on kind `current` (0 for none): the kind picked, else 2.
int show_connection_type_picker(int current);
