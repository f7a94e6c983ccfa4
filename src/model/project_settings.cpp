// The program-wide `projectSetting` record and the settings a new project starts with.
#include "model/project_settings.h"

#include "model/computer_settings.h"
#include "model/project_document.h"

projectSetting_Memory::projectSetting_Memory()
{
    // The summarized part list keeps a fixed base-language name, whatever the user interface.
    projektExtListNameArray[75][0] = QStringLiteral("Summarized part list");
}

projectSetting_Memory new_projectSetting(
    const ProjectDefaultTexts& texts, const computerSettingRecord_Memory& computer)
{
    projectSetting_Memory s;
    s.pilNamn = texts.arrowNames;
    for (int type = 1; type <= 20; ++type)
        s.projektPageNameArray[type].fill(texts.pageTypeNames[type]);
    for (int type = 70; type <= 79; ++type) {
        translationArray15& names = s.projektExtListNameArray[type];
        const QString base = names[0];
        names.fill(texts.pageTypeNames[type]);
        if (!base.isEmpty())
            names[0] = base;
    }
    s.transMissing.fill(texts.missingTranslation);
    s.foretag_lev_namn = computer.foretag_namn;
    s.foretag_lev_adress1 = computer.foretag_lev_adress1;
    s.foretag_lev_adress2 = computer.foretag_lev_adress2;
    s.foretag_lev_adress3 = computer.foretag_lev_adress3;
    s.namn_Proj_Ground = computer.namn_Ground;
    s.namn_Proj_Shield = computer.namn_Shield;
    return s;
}
