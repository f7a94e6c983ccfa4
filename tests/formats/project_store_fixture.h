// A project in the store with rows in every family, for the project file tests and benchmark.
#pragma once

#include "model/column_store.h"

#include <QtGlobal>

inline constexpr qint32 kFixtureProjId = 23041512;
// The translation slot that the fixture's project does not use.
inline constexpr int kFixtureUnusedSlot = 5;

// Empties the store and projectSetting, then fills them: row 0 of every family, and
// `rowsPerFamily` further rows in each family of which every third (rows 2, 5, ...) is a
// deleted row. Every stored column holds a value that the file keeps exactly (different per
// row and column), so that writing and reading must give the store back unchanged.
void fillStoreWithEveryFamily(int rowsPerFamily);

// True when both stores hold the same rows in every column but those of `ignoredField` (a
// field made anew by each read, such as "guid"); reports the first difference.
bool sameStoreContents(const ProjectColumnStore& a, const ProjectColumnStore& b,
    QString* difference = nullptr, const char* ignoredField = nullptr);
