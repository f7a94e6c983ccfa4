// The project session operations the shell calls, with the least behaviour until the project
// files are opened and saved here: nothing opens, nothing is asked, closing forgets the
// document.
#include "projectfiles/project_session.h"

#include "core/e_global.h"
#include "core/project_changed_hook.h"
#include "core/symbib_state.h"
#include "pages/page_view_services.h"
#include "platform/instance_lock.h"

bool saveInProgress = false;

void open_file_by_name(const QString& path)
{
    Q_UNUSED(path);
}

bool open_projekt(const QString& folder, const QString& name, int flag)
{
    Q_UNUSED(folder);
    Q_UNUSED(name);
    Q_UNUSED(flag);
    return false;
}

bool projekt_ask_save_changes(bool ask)
{
    Q_UNUSED(ask);
    return true;
}

void close_document()
{
    reportProjektChanged(false);
    projectFolder.clear();
    openSymbibPath.clear();
    pageModified = false;
}

void stamp_page_modified(int pageRow)
{
    Q_UNUSED(pageRow);
}

bool second_instance_running()
{
    return programInstanceLock().anotherInstanceRunning();
}
