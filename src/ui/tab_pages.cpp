// Showing and hiding tab pages without losing the tab bar's pending layout.
#include "ui/tab_pages.h"

#include <QTabWidget>

void set_tab_visible(QTabWidget& tabs, int index, bool visible)
{
    if (index >= 0 && index < tabs.count() && tabs.isTabVisible(index) != visible)
        tabs.setTabVisible(index, visible);
}
