// A library made in slot 1 by a test, saved to a file and linked to the open project, as the
// dialogs that list the project's libraries' objects need it.
#pragma once

#include "formats/library/symbib_container.h"
#include "formats/library/symbib_slot.h"
#include "formats/library_fixture.h"
#include "model/project_document.h"

#include <QString>

// Saves slot 1's library as `name` in `folder`, opens it again from that file in slot 1 and
// makes it the project's first library; gives its path, empty when the save or the open failed.
inline QString link_saved_library(const QString& folder, const QString& name)
{
    symbibSaveOptions o;
    o.isNew = true;
    o.folder = folder + QLatin1Char('/');
    o.name = name;
    o.now = fixedNow();
    if (symbib_save_container(o) != SymbibSaveResult::Saved)
        return {};
    const QString path = o.folder + o.name + QStringLiteral(".qld");
    symbib_reset_slot(1);
    if (!symbib_open_slot(1, path, true))
        return {};
    doc().projectSetting.symbolDatabas_A1[1] = path;
    return path;
}
