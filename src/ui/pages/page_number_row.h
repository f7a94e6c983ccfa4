// The page number row of the page dialogs: the number edit with the buttons that propose the
// lowest free page number and the one after the highest of the designation typed, and the one
// that shows the project's pages in the search window.
#pragma once

#include <QtGlobal>

class QHBoxLayout;
class QToolButton;
class QWidget;
class UiTextTable;

struct PageNumberRow {
    QToolButton* nastaLediga = nullptr;
    QToolButton* sistaID = nullptr;
    // Shows the project's pages in the object search window.
    QToolButton* BitBtn1 = nullptr;
    QHBoxLayout* layout = nullptr;
};

// The row of `numberEdit` and the three buttons, with their hints in `texts` of the dialog; the
// caller connects the first two.
PageNumberRow make_page_number_row(QWidget* parent, QWidget* numberEdit, UiTextTable& texts);

// The number a button proposes for the designation: the lowest free one, or the one after the
// highest. False, after error 18, when the highest is the largest 32-bit number.
bool proposed_page_number(bool afterHighest, int inst, int loc, int fn, qint32& number);
