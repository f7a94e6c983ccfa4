// Per-page undo files: with per-page undo on, each drawing page keeps its undo list in its own
// file in the project's data folder, so that its steps survive a change of page.
#pragma once

#include <QString>

// With per-page undo on and `path` a per-page undo file (not the shared undo name), writes the
// undo list into it, replacing the file atomically; true also when there is nothing to write.
// False when the file could not be written (it keeps what it held).
bool save_page_undoFile(const QString& path);
// Replaces the undo list by the one stored in `path`. A missing, damaged or foreign file (its
// header names another project) gives a fresh list instead; false then.
bool load_page_undoFile(const QString& path);
