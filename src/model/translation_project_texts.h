// The translatable texts of the open project by kind: the collectors that fill the translation
// editor's rows from the column store and the project settings, and the writers that put a
// changed row back where it came from.
#pragma once

#include "model/translation_rows.h"

// The editor's rows over the open project's slot languages, every translatable text collected.
TranslationRows translation_collect_project_texts();

// Whether a kind code selects a writer (project and library kinds alike); rows of other codes
// are never written.
bool translation_kind_has_writer(const QString& kind);

// Writes list row i back into the open project when it finds its record (index and GUID still
// agree); sets treeNeedUpdate when a text the project tree shows changed. False when nothing was
// written.
bool translation_write_project_row(const TranslationRows& rows, int i, bool& treeNeedUpdate);

// Writes every changed row back in list order (filtered-out rows included).
struct TranslationWriteResult {
    int written = 0;
    bool treeNeedUpdate = false;
};
TranslationWriteResult translation_write_project_texts(const TranslationRows& rows);
