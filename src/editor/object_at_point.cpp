// The object at a page point.
#include "editor/object_at_point.h"

int find_object_at_point(int, int, int, int)
{
    // Not built yet: the search of the page's tables; every point counts as free.
    return 0;
}
