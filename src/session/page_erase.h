// Erasing a page of the open project.
#pragma once

// Erases page `row`: its pageSummary row is made inactive and its list cache files are
// deleted; the document announces that its pages changed. `flag` is kept for the callers.
void erase_page(int row, bool flag);
