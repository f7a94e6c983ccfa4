// Test helper: the translation languages the translation marks follow, set directly: two for the
// open project, one for the library in slot 1, or none.
#pragma once

#include "model/project_document.h"
#include "model/symbib_state.h"

// The open project has translation languages 1 and 2 when `languages`, none otherwise.
inline void setProjectLanguages(bool languages)
{
    doc().projectSetting.translationLang = {};
    if (languages) {
        doc().projectSetting.translationLang[0] = 1;
        doc().projectSetting.translationLang[1] = 2;
    }
}

// The library in slot 1 has translation language 1 when `languages`, none otherwise.
inline void setLibraryLanguages(bool languages)
{
    symbibLang[1] = {};
    if (languages)
        symbibLang[1][0] = 1;
}
