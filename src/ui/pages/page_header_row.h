// The drawing header row of the page dialogs: the header's name with the buttons that choose a
// header in the library search window and remove it.
#pragma once

#include <QtGlobal>

class QHBoxLayout;
class QLineEdit;
class QToolButton;
class QWidget;
class UiTextTable;

struct PageHeaderRow {
    QLineEdit* ph_bibIDcap = nullptr;
    QToolButton* bb0 = nullptr;
    QToolButton* bb1 = nullptr;
    QHBoxLayout* layout = nullptr;
};

// The read-only name edit and the two buttons, with their hints in `texts` of the dialog; the
// caller connects them.
PageHeaderRow make_page_header_row(QWidget* parent, UiTextTable& texts);

// Shows drawing header bibID's name in `caption` and returns the header kept: bibID, or 0 when
// it is missing or no drawing header (the caption is then empty).
qint32 show_page_header(QLineEdit* caption, qint32 bibID);

// Lets the user pick a drawing header made for `pageType` in the library search window,
// preselecting `current`; true with `picked` set on a pick, false after cancel.
bool pick_page_header(int pageType, qint32 current, qint32& picked);
