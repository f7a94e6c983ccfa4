// The program-wide text variables filled by the language pass.
#include "model/ui_text_variables.h"

// Defines the storage behind the extern declarations of the header, with no logic of its own. Each
// variable needs its declaration there and exactly one definition here, or the program does not
// link.
QString text200, text201, text202, text203, text204, text205, text206, text207, text208, text209, text210,
    text211, text212, text213, text214, text215, text264, text265, text216, text217, text218, text219,
    text220, text221, text222, text223, text224, text225, text226, text227, text228, text229;
QString text10, text12, text14, text15, text16;
QString text1104, text1105, text1106;
QString text550, text551, text552, text553, text554, text555, text556, text557, text4410, text4411, text4412,
    text4413, text4414, text4415, text4416, text4417, text4418, text4419, text4420, text4421;
QString text31;
QString text36, text37;
QString text4230, text4231, text4232, text4233, text4234, text4235, text4236, text4237, text4238, text4239;
QString text81, text82;
QString text1109;
QString text4210, text4211, text4212, text4213, text4214, text4215, text4216, text4217;
QString text1372;

// 80 entries let page types 1 to 79 index the array directly, without subtracting one.
std::array<QString, 80> sidaTyp_names;
