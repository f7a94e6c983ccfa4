// Erasing whole pages of the open project with everything placed on them, and the clean-up
// that follows once a batch of circuit pages is gone.
#pragma once

// Erases page `row`: every object of a drawing page (types 1-9) in every record family is
// cleared, then the page row and its files go (erase_page). With `deleteNode` the page's tree
// node is removed too. Returns the number of tree nodes removed (0 without `deleteNode` or
// when the row is no active page).
int erase_page_with_objects(int row, bool deleteNode);
// After circuit pages were erased: relinks every designation's links and removes the logic and
// text rows whose owners went with the pages.
void finish_erased_circuit_pages();
