// The symbol dialog's two terminal windows: the IO terminal picker `TselectIOplint` and the
// terminal strip window `TplintFormVisa`.
#pragma once

#include "editor/io_terminal_lists.h"
#include "ui/form_base.h"

#include <QWidget>

class QTableWidget;

class TselectIOplint : public FormBase
{
    Q_OBJECT
public:
    explicit TselectIOplint(QWidget* parent = nullptr);

    // The terminal to preselect.
    qint32 inst_Ref = 0;
    qint32 loc_Ref = 0;
    QString symbolID;
    QString IOplint;
    // The chosen row (1-based), 0 for none; its terminal in `chosen`.
    int rowSelected = 0;
    IoTerminalChoice chosen;

    QTableWidget* ioPlintGrid = nullptr;

    // Lists the IO terminals and selects the preset one.
    void fill();
    void okClick() override;
    void cancelClick() override;
    void applyTexts();

private:
    // The selected row of the grid (0-based), -1 for none.
    int selectedRow() const;
    std::vector<IoTerminalChoice> m_choices;
};

class TplintFormVisa : public QWidget
{
    Q_OBJECT
public:
    explicit TplintFormVisa(QWidget* parent = nullptr);

    qint32 inst_Ref = 0;
    qint32 loc_Ref = 0;
    QString symbolID;
    QTableWidget* plintGrid = nullptr;

    // Lists the strip's terminals and shows the window when hidden.
    void uppdatera();
};

TselectIOplint& selectIOplint();
TplintFormVisa& plintFormVisa();
TplintFormVisa* plintFormVisaIfCreated();
void destroyIoTerminalForms();
