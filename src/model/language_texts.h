// User-interface texts fetched by number and language column from the language file pair:
// an index file of 48-byte records (12 text offsets each) and the text file at the same
// path with "00" appended. The program only reads these files.
#pragma once

#include <QString>
#include <QtGlobal>

// The index file's first record: this value in column 1, the pair's stamp in column 2.
inline constexpr qint32 kLanguageFileMagic = 1156346;
inline constexpr int kLanguageColumns = 12;
// Column 2 is the fallback language of every text.
inline constexpr int kFallbackLanguageColumn = 2;

// Full path of the index file; the text file's path is this path + "00".
extern QString languageFilePath;

// Self-contained lookups: open, read and close both files on every call. Column 2 stands in
// for a column without the text; a missing text comes back as "?(" n "," L ")".
QString lang_get_text(int n, int L);
QString lang_get_text_params(
    int n, int L, const QString& s1, const QString& s2 = {}, const QString& s3 = {}, const QString& s4 = {});

// While one lives, the self-contained lookups check the pair's stamps only at the first of
// them and answer from the bytes read then: for a long run (generating lists, checking the
// project) that looks texts up by the thousand and during which no language file is
// installed. Holds may nest; at the end of the last one the lookups check the stamps again.
class LanguagePairHeld
{
public:
    LanguagePairHeld();
    ~LanguagePairHeld();
    LanguagePairHeld(const LanguagePairHeld&) = delete;
    LanguagePairHeld& operator=(const LanguagePairHeld&) = delete;
};

// The opened protocol for callers that fetch many texts: lang_open_files, any number of
// _opened lookups, then lang_close_files, which the caller always calls.
// Opens both files and checks the pair (magic and matching stamps); what it opened stays
// open even when the check fails.
bool lang_open_files();
void lang_close_files();
QString lang_get_text_opened(int n, int L);
// No fallback to column 2.
QString lang_get_text_opened_exact(int n, int L);
QString lang_get_text_params_opened(
    int n, int L, const QString& s1, const QString& s2 = {}, const QString& s3 = {}, const QString& s4 = {});

// True when the pair at `path` passes the check of lang_open_files; languageFilePath is left
// as it was.
bool lang_test_file(const QString& path);

// Reads at the opened text file's current position: a 32-bit little-endian integer, and one
// stored text (16-bit count of UTF-16 units, then the units). 0 / empty when nothing can be
// read there.
qint32 lang_read_int32();
QString lang_read_string();

// The text that marks a missing text: "?(" n "," L ")" with no blanks.
QString lang_missing_text(int n, int L);

// Replaces ##1 to ##4 by s1 to s4 in one pass; inserted strings are not scanned again.
QString lang_replace_placeholders(
    const QString& text, const QString& s1, const QString& s2, const QString& s3, const QString& s4);
