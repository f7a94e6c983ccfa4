// Text helpers: the "¤" line-break marker of one-line texts, fields of exported tables, the
// names of text justifications and the parts of a text around the terminal sign.
#pragma once

#include <QString>
#include <QtGlobal>

// U+00A4: stands for a line break in texts stored on one line.
inline constexpr QChar kLineBreakMarker = QChar(0x00A4);

// A multi-line text (CR LF line breaks) as one line with markers, spaces around markers and at
// both ends removed, no marker at either end.
QString text_crlf_to_marker(const QString& text);
QString text_marker_to_crlf(const QString& text);
QString text_marker_to_space(const QString& text);
// Every CR becomes a marker, every LF is dropped.
QString text_cr_to_marker(const QString& text);
// A CR LF text without trailing spaces on its lines, leading empty lines and its last line break.
QString text_trim_lines(const QString& text);
// The text as one field of an exported table: markers become LF, and a field that held a marker
// or a double quote is quoted with its quotes doubled. With a `separator` (a comma-separated
// file), a field that holds it, a CR or an LF is quoted too.
QString text_to_csv_field(const QString& text, QChar separator = QChar());

// The two names of justification code 1-9 (text20..22 by column, text23..25 by row); both empty
// for any other code.
void textJust_to_texts(qint32 code, QString& first, QString& second);
// The code whose two names equal the texts exactly; 1 when none does.
qint32 texts_to_textJust(const QString& first, const QString& second);

// The parts of a designation before the first and after the last terminal sign
// (projectSetting.sign_term, ":" when empty). Only a one-character sign can match.
QString text_before_sign_term(const QString& text);
QString text_after_sign_term(const QString& text);

// The last n characters; the whole text when n is not smaller than its length, empty for n <= 0.
QString text_right(const QString& text, qsizetype n);

// The text without spaces and control characters (everything up to U+0020) at both ends.
QString trimSpacesAndControls(const QString& text);
