// The combo boxes are filled once the project settings dialog exists.
#include "ui/projectsetup/translation_languages.h"

void translation_send_memCodes_to_comboBoxes()
{
    // Not built yet: the translation-language combo boxes come with the project settings dialog;
    // there are none to fill.
}
