// The program-wide library slot state declared in symbib_state.h.
#include "model/symbib_state.h"

QString openSymbibPath;
qint32 openSymbibObjectType = 0;
bool symbolEditChanged = false;
qint32 symbib_useTranslation = 0;
std::array<std::array<qint32, kTranslationSlots>, 11> symbibLang {};
QString untitledSymbibName;
