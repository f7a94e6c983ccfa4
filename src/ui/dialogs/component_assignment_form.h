// The component assignment window `TcompEditing`: the placed symbols of the project, each
// followed by its components with their quantities; components are added, changed, removed,
// copied and pasted through popups, buttons and keys, and each change is in the project at once.
#pragma once

#include "components/component_assignment.h"
#include "ui/form_base.h"

class QTableWidget;
class QTimer;

class TcompEditing : public FormBase
{
    Q_OBJECT
public:
    explicit TcompEditing(QWidget* parent = nullptr);

    // Takes the backup, fills the grid and shows the window modally; its result (1 OK, 2 Cancel).
    int run();

    QTableWidget* dataGrid() const { return m_grid; }
    QTableWidget* filterGrid() const { return m_filters; }
    // Fills the grid from the model, keeping the current row where it can.
    void refreshGrid();

    // The commands on grid row r (its popups and buttons call them).
    void addComponentTo(int r);
    void changeComponent(int r);
    void gotoSymbol(int r);

    void okClick() override;
    void cancelClick() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Ctrl+C, Ctrl+X, Ctrl+V and Delete on the grid's selection; false for any other key.
    bool commandKey(QKeyEvent* event);
    void selectedRange(int& first, int& last) const;
    void popup(const QPoint& at);

    QTableWidget* m_grid = nullptr;
    QTableWidget* m_filters = nullptr;
    QTimer* m_filterTimer = nullptr;
    bool m_filling = false;
    bool m_okButton = false;
};

TcompEditing& compEditing();
void destroyCompEditingForm();
// The question window as the editing model asks: question `question` with inserts ##1 to ##4.
int compEditing_ask(int question, const QStringList& inserts);
