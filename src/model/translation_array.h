// The multilingual text of a project: one string per translation slot, slot 0 the base
// language, slots 1 to 15 the project's translation languages.
#pragma once

#include <QString>
#include <array>

inline constexpr int kTranslationSlots = 16;

using translationArray15 = std::array<QString, kTranslationSlots>;
