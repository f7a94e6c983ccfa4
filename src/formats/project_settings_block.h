// The settings block of the project file: projectSetting as the project file stores it
// between the file header and the record sections, the readers of the 2.x versions of the
// block, and the project defaults every read starts from.
#pragma once

#include "model/project_settings.h"

#include <QString>

class ByteReader;
class ByteWriter;

// The block's last item.
inline constexpr qint32 kSettingsBlockEndMarker = 12344321;

// The user-interface texts that the project defaults copy (arrow style names, page-type
// names, the missing-translation text). The shell fills them whenever it applies the
// interface language.
extern ProjectDefaultTexts projectDefaultTexts;

// Appends the block of the current version. `backup_counter` is stored plus one: the value
// the counter has once the save that writes the block has succeeded. A text longer than a
// text item can hold fails the writer.
void write_project_settings_block(ByteWriter& out, const projectSetting_Memory& settings);

// Read the block of one version range into `settings`; true only when the block's end
// marker follows. The fields read before a failure stay set; fields the version does not
// store keep their values (the defaults, after set_default_project_settings).
bool read_project_settings_232(ByteReader& in, projectSetting_Memory& settings); // 2.3.2
bool read_project_settings_221(ByteReader& in, projectSetting_Memory& settings); // 2.2.1-2.3.1
bool read_project_settings_204(ByteReader& in, projectSetting_Memory& settings); // 2.0.4-2.2.0
bool read_project_settings_201(ByteReader& in, projectSetting_Memory& settings); // 2.0.1-2.0.3
bool read_project_settings_200(ByteReader& in, projectSetting_Memory& settings); // 2.0.0

// The block of a project file of version 1.2.build (0 to 10), whose texts are a count byte
// and one byte per character; true only when the block's end follows (the int32 12344321 in
// 1.2.10, a byte 1 before).
bool read_project_settings_1_2(ByteReader& in, projectSetting_Memory& settings, int build);
// A text of the 1.2.x project files: a count byte and that many bytes, each one character.
QString read_project_byte_text(ByteReader& in);

// The block of a project file of version 2.minor.build, by the reader of its range (2.0.0 to
// 2.0.6, every 2.1.x, 2.2.0 to 2.2.5, 2.3.0 to 2.3.2). False for any other version.
bool read_project_settings_of_version2(ByteReader& in, projectSetting_Memory& settings, int minor, int build);
// True when a 2.minor.build project file has a settings block the program can read.
bool project_settings_version2_known(int minor, int build);
// Appends the block as the version 2.minor.build wrote it, for building project files of
// earlier versions (test fixtures, fuzz seeds); nothing for an unknown version.
void write_project_settings_block_of_version2(
    ByteWriter& out, const projectSetting_Memory& settings, int minor, int build);

// Sets every field the block defines to the value a new project starts with. The identity
// (version, projID, name, folder), revisionNummer, pageHeaderFil 21-79, undoRedoPerSida and
// the last page keep their values.
void set_default_project_settings(projectSetting_Memory& settings);
