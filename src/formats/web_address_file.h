// The program's web server address (version check and home page), kept in a one-line UTF-8
// text file of its own in the program folder so that the settings file keeps its format.
#pragma once

#include <QString>

// programFolder + "Quelt_web.txt".
QString web_address_file_path();
// The address in the file at `path`: its first line, trimmed; empty when there is no file.
QString read_web_address_file(const QString& path);
// Replaces the file with `address` as its one line; false when it could not be written.
bool write_web_address_file(const QString& path, const QString& address);
