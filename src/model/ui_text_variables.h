// Program-wide copies of user-interface texts that the language pass fills: textN holds
// language text N of the applied language (text10 to text16 with the file extensions in
// place), and sidaTyp_names the name of each page type. Empty until the first pass.
#pragma once

#include <QString>
#include <array>

// Names of library object types and placed-object kinds.
extern QString text200, text201, text202, text203, text204, text205, text206, text207, text208, text209,
    text210, text211, text212, text213, text214, text215, text264, text265, text216, text217, text218,
    text219, text220, text221, text222, text223, text224, text225, text226, text227, text228, text229;
// File-dialog filters with the program's extensions in place.
extern QString text10, text12, text14, text15, text16;
// The words for the installation, location and function designations.
extern QString text1104, text1105, text1106;
// Group node texts of the library tree, and the symbol rotation and mirroring entries.
extern QString text550, text551, text552, text553, text554, text555, text556, text557, text4410, text4411,
    text4412, text4413, text4414, text4415, text4416, text4417, text4418, text4419, text4420, text4421;
// Compared with library paths by the library operations.
extern QString text31;
// The grid-state texts of the status bar.
extern QString text36, text37;
// The drawing editor's tool preview.
extern QString text4230, text4231, text4232, text4233, text4234, text4235, text4236, text4237, text4238,
    text4239;
// The undo and redo captions, set by the undo engine.
extern QString text81, text82;
// The placed-symbol dialog, the engraving placement and the undo engine.
extern QString text1109;
// The text properties dialog.
extern QString text4210, text4211, text4212, text4213, text4214, text4215, text4216, text4217;
// The picture dialogs and the archive restore.
extern QString text1372;

// The name of each page type (`sidaTyp` 1-79); entries without a page type stay empty.
extern std::array<QString, 80> sidaTyp_names;
