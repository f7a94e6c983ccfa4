// The small dialog that edits the text of a layout symbol's variant, the text the library tree
// shows for the variant.
#pragma once

#include "ui/form_base.h"

class QLineEdit;

class TeditSymLayoutU : public FormBase
{
    Q_OBJECT
public:
    explicit TeditSymLayoutU(QWidget* parent = nullptr);

    // Shows `text`; on OK leaves the trimmed text in it and gives true.
    bool run(QString& text);
    QLineEdit* textEdit() const { return m_text; }

    // An empty text is refused (error 260) and the dialog stays open.
    void okClick() override;

private:
    QLineEdit* m_text = nullptr;
};

// The dialog, created on first use and kept for the program run.
TeditSymLayoutU& editSymLayoutU();
void destroyEditSymLayoutU();
