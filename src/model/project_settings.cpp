// The program-wide `projectSetting` record and the settings a new project starts with.
#include "model/project_settings.h"

#include "model/computer_settings.h"
#include "model/project_document.h"
#include "model/translation_slots.h"

// Supplies the texts a project's settings start with and looks up page-type names. Numbered
// interface texts are first gathered through a callback into a ProjectDefaultTexts. That struct
// then feeds either a fresh settings record or the refresh of page types 1 to 3 in an existing
// one. These steps work on the record they return or are handed, while the name lookup reads the
// open document's settings.
projectSetting_Memory::projectSetting_Memory() = default;

ProjectDefaultTexts project_default_texts(const std::function<QString(int)>& text)
{
    ProjectDefaultTexts t;
    // Each run of types has its own offset to the text numbers: type 3 reads text 232, type 9
    // reads 239 and type 70 reads 250. Types outside the runs, such as 4 to 8, keep an empty name.
    for (int i = 1; i <= 3; ++i)
        t.pageTypeNames[size_t(i)] = text(i + 229);
    for (int i = 9; i <= 19; ++i)
        t.pageTypeNames[size_t(i)] = text(i + 230);
    for (int i = 70; i <= 75; ++i)
        t.pageTypeNames[size_t(i)] = text(i + 180);
    t.missingTranslation = text(8);
    for (int i = 0; i < int(t.arrowNames.size()); ++i)
        t.arrowNames[size_t(i)] = text(2060 + i);
    return t;
}

void set_interface_page_type_names(
    projectSetting_Memory& s, const ProjectDefaultTexts& texts, qint32 interfaceLanguage)
{
    for (int type = 1; type <= 3; ++type) {
        for (int slot = 0; slot < kTranslationSlots; ++slot) {
            QString& name = s.projektPageNameArray[size_t(type)][size_t(slot)];
            const qint32 language = s.translationLang[size_t(slot)];
            // A language of 0 or below counts as unknown, so such a slot is overwritten even when
            // it holds a name.
            if (language > 0 && interfaceLanguage > 0 && language != interfaceLanguage && !name.isEmpty())
                continue;
            name = texts.pageTypeNames[size_t(type)];
        }
    }
}

projectSetting_Memory new_projectSetting(
    const ProjectDefaultTexts& texts, const computerSettingRecord_Memory& computer)
{
    projectSetting_Memory s;
    // Only the arrow types that have a size are named: the settings dialog keeps no others.
    for (size_t k = 0; k < s.pilNamn.size(); ++k)
        s.pilNamn[k] = s.pilStorlekX[k] > 0 && s.pilStorlekY[k] > 0 ? texts.arrowNames[k] : QString();
    // One text goes into all translation slots, so the name reads the same whichever slot is in
    // use.
    for (int type = 1; type <= 20; ++type)
        s.projektPageNameArray[type].fill(texts.pageTypeNames[type]);
    for (int type = 70; type <= 79; ++type)
        s.projektExtListNameArray[type].fill(texts.pageTypeNames[type]);
    s.transMissing.fill(texts.missingTranslation);
    s.foretag_lev_namn = computer.foretag_namn;
    s.foretag_lev_adress1 = computer.foretag_lev_adress1;
    s.foretag_lev_adress2 = computer.foretag_lev_adress2;
    s.foretag_lev_adress3 = computer.foretag_lev_adress3;
    s.namn_Proj_Ground = computer.namn_Ground;
    s.namn_Proj_Shield = computer.namn_Shield;
    return s;
}

QString page_type_name(qint32 type)
{
    // A name without its translation shows as every missing translation shows.
    const projectSetting_Memory& ps = doc().projectSetting;
    // Types 21 to 69 match neither range and end in the empty string, as do 80 and above.
    if (type >= 70 && type < int(ps.projektExtListNameArray.size()))
        return translation_get_current_text(ps.projektExtListNameArray[size_t(type)], true);
    if (type >= 1 && type < int(ps.projektPageNameArray.size()))
        return translation_get_current_text(ps.projektPageNameArray[size_t(type)], true);
    return QString();
}
