// The comparison of a layout page with the symbol library: after the page-open passes marked
// layout objects that no longer agree with their library object or component, each marked
// object's question is asked and the answer applied, all changes of one walk as one undo step.
#pragma once

// Walks the open page's objects once and asks every pending question; true when some record
// was changed (the page must then be loaded again). Questions whose answer changed nothing are
// asked again at the next opening of the page, not in this one.
bool update_layout_objects_from_library();
