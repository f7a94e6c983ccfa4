// Tests of the component assignment window's keys: Ctrl+C, Ctrl+V, Ctrl+X and Delete on the
// grid act on the components of the selected rows, not on the text of a cell.
#include "support/component_assignment_fixture.h"
#include "support/recorded_messages.h"
#include "ui/dialogs/component_assignment_form.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTableWidget>

namespace
{

class ComponentAssignmentFormTest : public ComponentAssignmentFixture
{
protected:
    void TearDown() override
    {
        destroyCompEditingForm();
        ComponentAssignmentFixture::TearDown();
    }
    // The key as the user types it with the grid focused.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(compEditing().dataGrid(), &event);
    }
    static void selectRow(int r)
    {
        QTableWidget* grid = compEditing().dataGrid();
        grid->setCurrentCell(r, 2);
        grid->selectRow(r);
    }
    // The window shown over the placed symbols, as the Components command shows it.
    static TcompEditingModel& showWindow()
    {
        TcompEditingModel& model = compEditingModel();
        model.show();
        compEditing().refreshGrid();
        compEditing().show();
        return model;
    }
    ScopedMessageWindows m_messages;
};

} // namespace

TEST_F(ComponentAssignmentFormTest, CtrlKeysOnTheGridCopyPasteAndCutComponents)
{
    const int k1 = placeSymbol(140, QStringLiteral("-K1"), { { components[0], 2 } });
    const int k2 = placeSymbol(140, QStringLiteral("-K2"));
    TcompEditingModel& model = showWindow();
    QApplication::clipboard()->setText(QStringLiteral("untouched"));

    selectRow(gridRowOf(model, k1) + 1); // the component row of -K1
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(model.canPaste());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("untouched"));

    selectRow(gridRowOf(model, k2));
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(get_pageSymbol_Memory(k2).kompLista[0], components[0]);
    EXPECT_EQ(get_pageSymbol_Memory(k2).kompAntal[0], 2);

    selectRow(gridRowOf(model, k2) + 1);
    press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(get_pageSymbol_Memory(k2).kompLista[0], 0);

    selectRow(gridRowOf(model, k1) + 1);
    press(Qt::Key_Delete);
    EXPECT_EQ(get_pageSymbol_Memory(k1).kompLista[0], 0);
    EXPECT_TRUE(m_messages.errors.isEmpty());
}

// Cancel after a change asks the window's own question (47, keep the changes?) and no other:
// No puts the components back.
TEST_F(ComponentAssignmentFormTest, CancelAsksOnlyWhetherToKeepTheChanges)
{
    const int k1 = placeSymbol(140, QStringLiteral("-K1"), { { components[0], 2 } });
    const int k2 = placeSymbol(140, QStringLiteral("-K2"));
    TcompEditing& form = compEditing();
    TcompEditingModel& model = showWindow();
    selectRow(gridRowOf(model, k1) + 1);
    press(Qt::Key_C, Qt::ControlModifier);
    selectRow(gridRowOf(model, k2));
    press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(get_pageSymbol_Memory(k2).kompLista[0], components[0]);

    m_messages.answer = 2;
    form.reject(); // Escape
    EXPECT_EQ(m_messages.questions, QList<int> { 47 });
    EXPECT_EQ(get_pageSymbol_Memory(k2).kompLista[0], 0);
    EXPECT_FALSE(form.isVisible());
}
