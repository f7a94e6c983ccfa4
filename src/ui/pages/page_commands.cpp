// Page commands of the main window: page navigation, new pages, page properties, zoom, origin.
#include "ui/pages/page_commands.h"

void openLastPage() { }

void openNextPage() { }

void openlastOpenedPage() { }

void zoom_e() { }

void zoom_w() { }

void zoom_in_step() { }

void zoom_out_step() { }

void zoom_last() { }

void mnu_origoSet() { }

void mnu_origoReset() { }

void mnu_newKrets() { }

void mnu_newLayout() { }

void sb_openSida() { }

void sb_EgenskaperSida() { }

void copy_erase_pages(int) { }

void editPages_dialog(bool) { }

void edit_page_properties(int) { }
