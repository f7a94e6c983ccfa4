// Ribbon button table and layout arithmetic.
#include "ui/shell/ribbon_layout.h"

#include <algorithm>
#include <vector>

namespace
{

// stem, command, tab, picture, caption
const QList<RibbonButtonDef> kButtons = {
    { "undo", 1001, 1, true, true },
    { "redo", 1002, 1, true, true },
    { "cut103", 1003, 1, true, true },
    { "copy104", 1004, 1, true, true },
    { "paste105", 1005, 1, true, true },
    { "erase106", 1006, 1, true, true },
    { "move107", 1007, 1, true, true },
    { "dupl108", 1008, 1, true, true },
    { "edit109", 1009, 1, true, true },
    { "editRev119", 1010, 1, true, true },
    { "sok116", 1011, 1, true, true },
    { "SelectAll111", 1012, 1, true, true },
    { "deSel110", 1013, 1, true, true },
    { "copySpecial", 1034, 1, true, true },
    { "pasteSpecial", 1035, 1, true, true },
    { "zoom_e301", 1020, 1, true, true },
    { "zoom_w302", 1021, 1, true, true },
    { "zoom_in303", 1022, 1, true, true },
    { "zoom_out304", 1023, 1, true, true },
    { "zoom_last305", 1024, 1, true, true },
    { "rect151", 1050, 1, true, false },
    { "line152", 1051, 1, true, false },
    { "pil157", 1052, 1, true, false },
    { "cr154", 1053, 1, true, false },
    { "c2d155", 1054, 1, true, false },
    { "ellips156", 1055, 1, true, false },
    { "text159", 1056, 1, true, false },
    { "bitmap158", 1057, 1, true, false },
    { "mSetting160", 1058, 1, true, false },
    { "arc", 1059, 1, true, false },
    { "insertUser1", 1072, 1, true, false },
    { "insertUser2", 1073, 1, true, false },
    { "insertUser3", 1074, 1, true, false },
    { "insertUser4", 1075, 1, true, false },
    { "insertUser5", 1076, 1, true, false },
    { "insertUser6", 1077, 1, true, false },
    { "insert_symbol", 1060, 1, true, false },
    { "insert_Symbolkomp", 1061, 1, true, false },
    { "insertBlackbox", 1062, 1, true, false },
    { "insertMakro", 1063, 1, true, false },
    { "insertScreen", 1064, 1, true, false },
    { "insertRev", 1065, 1, true, false },
    { "wireName", 1066, 1, true, false },
    { "wireSpec", 1067, 1, true, false },
    { "insertCable", 1068, 1, true, false },
    { "insertTerminal", 1069, 1, true, false },
    { "insertBBterminal", 1070, 1, true, false },
    { "insertCrossRef", 1071, 1, true, false },
    { "insert_C32", 1132, 1, true, false },
    { "insert_C33", 1133, 1, true, false },
    { "insert_C34", 1134, 1, true, false },
    { "insert_C35", 1135, 1, true, false },
    { "insert_C36", 1136, 1, true, false },
    { "insert_C37", 1137, 1, true, false },
    { "insert_C38", 1138, 1, true, false },
    { "insert_C39", 1139, 1, true, false },
    { "insert_C40", 1140, 1, true, false },
    { "insert_C41", 1141, 1, true, false },
    { "insert_C42", 1142, 1, true, false },
    { "insert_C43", 1143, 1, true, false },
    { "insert_C44", 1144, 1, true, false },
    { "insert_C45", 1145, 1, true, false },
    { "insert_C46", 1146, 1, true, false },
    { "insert_C47", 1147, 1, true, false },
    { "insert_C48", 1148, 1, true, false },
    { "insert_C49", 1149, 1, true, false },
    { "insert_C50", 1150, 1, true, false },
    { "insert_C51", 1151, 1, true, false },
    { "insert_C52", 1152, 1, true, false },
    { "insert_Cxx", 1131, 1, true, false },
    { "insertMakro_Layout", 10631, 1, true, false },
    { "insertRev_layout", 10651, 1, true, false },
    { "layout291", 1160, 1, true, false },
    { "layout292", 1161, 1, true, false },
    { "layout293", 1162, 1, true, false },
    { "layout294", 1163, 1, true, false },
    { "gLay291", 1164, 1, true, false },
    { "gLay295", 1165, 1, true, false },
    { "insertSkena", 1166, 1, true, false },
    { "insertKKanal", 1167, 1, true, false },
    { "insertConn", 1200, 1, true, false },
    { "insertMainSpegel", 1201, 1, true, false },
    { "insert_spegelConn", 1202, 1, true, false },
    { "insertKompLista", 1203, 1, true, false },
    { "insertDIP", 1204, 1, true, false },
    { "insert_IOconn", 1205, 1, true, false },
    { "insert_IOpunkt", 1206, 1, true, false },
    { "insert_logiknamn", 1207, 1, true, true },
    { "insert_Symbolnamn", 1208, 1, true, true },
    { "insert_kommentar", 1209, 1, true, true },
    { "insert_korsreferens", 1210, 1, true, true },
    { "Comp117_symbib", 20011, 1, false, true },
    { "importKomponenter", 2020, 1, false, true },
    { "transSymbib", 2026, 1, false, true },
    { "newKrets", 2007, 2, true, true },
    { "newLayout133", 2008, 2, true, true },
    { "oppnasida131", 2009, 2, true, true },
    { "EgenskaperSida140", 2010, 2, true, true },
    { "lastPage", 2011, 2, true, true },
    { "nextPage", 2012, 2, true, true },
    { "lastOpenedPage", 2013, 2, true, true },
    { "kopierasidor136", 2014, 2, true, true },
    { "Klipputsidor137", 2015, 2, true, true },
    { "Klistrain138", 2016, 2, true, true },
    { "Raderasida139", 2017, 2, true, true },
    { "lista_GenMark134", 2018, 2, false, true },
    { "lista_GenAll135", 2019, 2, false, true },
    { "Comp117", 2001, 2, false, true },
    { "editPages", 2021, 2, false, true },
    { "IOtabell115", 2002, 2, false, true },
    { "skapaMakro112", 2003, 2, false, true },
    { "instlocFunc120", 2004, 2, false, true },
    { "origoSet113", 2005, 2, false, true },
    { "reset_origo114", 2006, 2, false, true },
    { "transProj", 2025, 2, false, true },
    { "help", 3001, 3, true, true },
    { "getting", 3002, 3, true, true },
    { "web", 3003, 3, true, true },
    { "checkNow", 3004, 3, true, true },
    { "om", 3006, 3, true, true },
};

// These names are the keys under which both layouts store the separator rectangles, so a name has
// to be spelled the same here, in the horizontal groups and in the vertical steps. Tab 3 has none.
const QStringList kSeparators = { QStringLiteral("menu1Sep1"), QStringLiteral("menu1Sep2"),
    QStringLiteral("menu1Sep3"), QStringLiteral("menu2Sep1"), QStringLiteral("menu2Sep2") };

// How a group gets its width: Fixed250 is a constant, Captions comes from the measured captions
// and a cap, Compact is kCompactWidth, Own is the largest ribbonOwnWidth of its buttons, and Web
// is a single wrapped caption with a floor at its longest word.
enum class Width { Fixed250, Captions, Compact, Own, Web };

// One column of the horizontal ribbon: its buttons stand under each other and share one left and
// one width. The ribbon has three rows, so a group holds one to three stems. The tables fill the
// fields by position, so a new field belongs at the end, and a group written with stems alone
// becomes an Own group without a separator.
struct Group {
    // At least one stem, each spelled as in kButtons: an Own group looks its stems up there and
    // dereferences the result.
    std::vector<const char*> stems;
    Width width = Width::Own;
    // Read for Captions and Web only. Those groups must set it, since a cap of 0 would squeeze two
    // or three captions to width 0.
    int cap = 0;
    // Read for Captions only, where it adds room for the picture after the cap has been applied.
    bool picture = false;
    // Takes precedence over restart, and has no effect on the first group of a tab.
    const char* separatorBefore = nullptr; // a separator placed before this group
    // The restart position is the left of the group that followed the last separator, so
    // alternative sets get overlapping rectangles.
    bool restart = false; // starts again after the last separator (alternative tool sets)
    bool keepLeft = false; // the first group of a tab keeps its design left
};

// Horizontal groups by tab, in layout order.
const std::vector<Group> kTab1 = {
    { { "undo", "redo" }, Width::Fixed250, 0, true, nullptr, false, true },
    { { "cut103", "copy104", "paste105" }, Width::Captions, 200, true },
    { { "erase106", "move107", "dupl108" }, Width::Captions, 200, true },
    { { "edit109", "editRev119", "sok116" }, Width::Compact },
    { { "SelectAll111", "deSel110" }, Width::Compact },
    { { "copySpecial", "pasteSpecial" }, Width::Compact },
    { { "zoom_e301", "zoom_w302" }, Width::Compact },
    { { "zoom_in303", "zoom_out304", "zoom_last305" }, Width::Compact },
    { { "rect151", "line152", "pil157" }, Width::Own, 0, true, "menu1Sep1" },
    { { "cr154", "c2d155", "ellips156" } },
    { { "text159", "bitmap158", "mSetting160" } },
    { { "arc" } },
    // circuit page tools
    { { "insertUser1", "insertUser2", "insertUser3" }, Width::Own, 0, true, "menu1Sep2" },
    { { "insertUser4", "insertUser5", "insertUser6" } },
    { { "insert_symbol", "insert_Symbolkomp", "insertBlackbox" } },
    { { "insertMakro", "insertScreen", "insertRev" } },
    { { "wireName", "wireSpec", "insertCable" } },
    { { "insertTerminal", "insertBBterminal", "insertCrossRef" } },
    { { "insert_C32", "insert_C34" } },
    { { "insert_C33", "insert_C35" } },
    { { "insert_C36", "insert_C37" } },
    { { "insert_C38", "insert_C39" } },
    { { "insert_C42", "insert_C40" } },
    { { "insert_C43", "insert_C41" } },
    { { "insert_C51", "insert_C49" } },
    { { "insert_C50", "insert_C48" } },
    { { "insert_C45", "insert_C44" } },
    { { "insert_C47", "insert_C46" } },
    { { "insert_C52", "insert_Cxx" } },
    // layout page tools, in the same place
    { { "insertMakro_Layout", "insertRev_layout" }, Width::Own, 0, true, nullptr, true },
    { { "layout291", "layout292", "layout293" } },
    { { "layout294" } },
    { { "gLay291", "gLay295" } },
    { { "insertSkena", "insertKKanal" } },
    // library object tools, in the same place
    { { "insertConn", "insertMainSpegel", "insert_spegelConn" }, Width::Own, 0, true, nullptr, true },
    { { "insertKompLista", "insertDIP" } },
    { { "insert_IOconn", "insert_IOpunkt" } },
    { { "insert_logiknamn", "insert_Symbolnamn", "insert_kommentar" }, Width::Captions, 200, true },
    { { "insert_korsreferens" }, Width::Captions, 200, true },
    { { "Comp117_symbib", "importKomponenter" }, Width::Captions, 200, false, "menu1Sep3" },
    { { "transSymbib" }, Width::Captions, 200, false },
};

// The cap limits the text part and the picture's 35 pixels come on top. Two captions with cap 170
// and a picture give at most 170 + 35 = 205, while the single Raderasida139 can reach 170 + 20 +
// 35 = 225.
const std::vector<Group> kTab2 = {
    { { "newKrets", "newLayout133" }, Width::Captions, 200, true, nullptr, false, true },
    { { "oppnasida131", "EgenskaperSida140" }, Width::Captions, 170, true },
    { { "lastPage", "nextPage", "lastOpenedPage" }, Width::Captions, 170, true },
    { { "kopierasidor136", "Klipputsidor137", "Klistrain138" }, Width::Captions, 170, true },
    { { "Raderasida139" }, Width::Captions, 170, true },
    { { "lista_GenMark134", "lista_GenAll135" }, Width::Captions, 170, false, "menu2Sep1" },
    { { "Comp117", "editPages" }, Width::Captions, 170, false, "menu2Sep2" },
    { { "IOtabell115", "skapaMakro112" }, Width::Captions, 200, false },
    { { "instlocFunc120", "origoSet113", "reset_origo114" }, Width::Captions, 270, false },
    { { "transProj" }, Width::Captions, 170, false },
};

// The web button needs a group of its own, because layoutTab gives each button of a Web group the
// height of all three rows.
const std::vector<Group> kTab3 = {
    { { "help", "getting" }, Width::Captions, 200, true, nullptr, false, true },
    { { "web" }, Width::Web, 180, true },
    { { "checkNow", "om" }, Width::Captions, 250, true },
};

// The caption under a centred picture is drawn one pixel in from each edge of its button.
constexpr int kCentredCaptionInset = 2;

// Gives the one width shared by all buttons of the group. Captions are measured through the
// callback, so the result follows the font and language the caller measures with. The longest word
// matters to Web groups only.
int groupWidth(const Group& g, const CaptionWidth& captionWidth, const CaptionWidth& longestWordWidth)
{
    // Each stem is measured in every mode, even where the width is constant, so captionWidth must
    // be callable and must cope with stems that have no caption.
    std::vector<int> w;
    for (const char* stem : g.stems)
        w.push_back(captionWidth(QString::fromLatin1(stem)));
    int width = 0;
    switch (g.width) {
    case Width::Fixed250:
        return 250;
    case Width::Compact:
        return kCompactWidth;
    case Width::Web: {
        // The result is 5 pixels less than the capped caption, which makes the caption wrap: a
        // caption of 90 with cap 180 gives 90 + 20 - 25 = 85.
        const int width = buttonWidth1(w[0], g.cap) - 25;
        // An empty std::function throws when called, so without a measuring function the width is
        // returned with no floor.
        if (!longestWordWidth)
            return width;
        // With a width of 85 and a longest word of 84, the floor is 84 + 2 = 86 and wins, so the
        // word still fits between the insets.
        return std::max(width, longestWordWidth(QString::fromLatin1(g.stems[0])) + kCentredCaptionInset);
    }
    case Width::Own: {
        // The caption width is passed as 0 because the Own groups in the tables hold picture-only
        // buttons, which come out at kPictureOnlyWidth. A captioned button placed in such a group
        // would get no room for its text.
        for (const char* stem : g.stems)
            width = std::max(width, ribbonOwnWidth(*findRibbonButton(QString::fromLatin1(stem)), 0));
        return width;
    }
    // The last branch reads three widths, so a group has one, two or three stems; a fourth would
    // be placed but not measured into the width.
    case Width::Captions:
        if (w.size() == 1)
            width = buttonWidth1(w[0], g.cap);
        else if (w.size() == 2)
            width = buttonWidth2(w[0], w[1], g.cap);
        else
            width = buttonWidth3(w[0], w[1], w[2], g.cap);
        // Captions of 40, 55 and 70 with cap 200 give 70 + 20 = 90, and 125 with a picture. Adding
        // the 35 after the cap keeps the picture from eating into the text's share.
        return g.picture ? width + 35 : width;
    }
    return width;
}

// Walks the groups from left to right, each placed relative to the one before it, so the order in
// the table is the order on screen. Results are added to out, which the three tabs share; that
// works because no stem or separator name occurs in two tabs.
void layoutTab(const std::vector<Group>& groups, const CaptionWidth& captionWidth,
    const CaptionWidth& longestWordWidth, RibbonLayout& out)
{
    // Separators span all three rows: 3 * 23 = 69 pixels.
    const int sepHeight = 3 * kRibbonButtonHeight;
    int left = kRibbonFirstLeft;
    int previousLeft = kRibbonFirstLeft;
    int previousWidth = 0;
    // Until a separator has been placed, a restarting group would go back to the left edge of the
    // tab.
    int restartLeft = kRibbonFirstLeft;
    bool first = true;
    for (const Group& g : groups) {
        const int width = groupWidth(g, captionWidth, longestWordWidth);
        if (first) {
            left = kRibbonFirstLeft;
        } else if (g.separatorBefore) {
            // A group at left 100 with width 22 ends at 122: the separator goes to 125 with width
            // 2, and the next group starts at 131.
            const int sepLeft = previousLeft + previousWidth + 3;
            out.geometry.insert(
                QString::fromLatin1(g.separatorBefore), QRect(sepLeft, kRibbonRowTop, 2, sepHeight));
            left = sepLeft + 6;
            // Remembered for the alternative tool sets. In tab 1 the layout page and library
            // object tools both return to the position after menu1Sep2.
            restartLeft = left;
        } else if (g.restart) {
            left = restartLeft;
        } else {
            // After a group at left 3 with width 250 the next starts at 252, the last pixel column
            // of its neighbour, so adjoining borders fall on one line.
            left = previousLeft + previousWidth - 1; // neighbours overlap by one pixel
        }
        int top = kRibbonRowTop;
        // The web button stands alone with its picture centred over its caption: it takes
        // the height of all three rows.
        const int height = g.width == Width::Web ? 3 * kRibbonButtonHeight : kRibbonButtonHeight;
        // The rows of a column start at 6, 29 and 52.
        for (const char* stem : g.stems) {
            const QString s = QString::fromLatin1(stem);
            out.geometry.insert(s, QRect(left, top, width, height));
            if (g.width == Width::Compact)
                out.compact.insert(s);
            if (g.width == Width::Web)
                out.centredPicture.insert(s);
            top += kRibbonButtonHeight;
        }
        // After a restart these describe the alternative set, not the widest one. menu1Sep3
        // therefore stands right after the last library object group, however far the circuit
        // tools reach.
        previousLeft = left;
        previousWidth = width;
        first = false;
    }
}

// The vertical layout as a small script of steps.
enum class Step { Stack, StackOwn, Row, Separator, MarkY0, BackToY0 };

// One instruction for layoutVerticalTab, which keeps a running y. Stack puts buttons of full
// column width under each other, StackOwn does the same with own widths, Row puts them side by
// side, and MarkY0 and BackToY0 save and restore y.
struct VStep {
    Step step;
    // Empty for MarkY0 and BackToY0; a Separator reads the first name and needs one.
    std::vector<const char*> names;
    // Gap in pixels below a whole stack or row, not between its buttons. The other steps ignore
    // it.
    int extra = 0;
};

// The circuit, layout and library object tools start at the same y through MarkY0 and BackToY0, so
// their rectangles overlap. What follows continues below the last set, the library tools. An extra
// of 0 just before BackToY0 is enough, since y is thrown away there.
const std::vector<VStep> kVertTab1 = {
    { Step::Stack, { "undo", "redo" }, 2 },
    { Step::Stack, { "cut103", "copy104", "paste105" }, 10 },
    { Step::Stack, { "erase106", "move107", "dupl108" }, 10 },
    { Step::Row, { "edit109", "editRev119", "sok116" }, 10 },
    { Step::Row, { "SelectAll111", "deSel110", "copySpecial", "pasteSpecial" }, 10 },
    { Step::Row, { "zoom_e301", "zoom_w302", "zoom_in303", "zoom_out304", "zoom_last305" }, 10 },
    { Step::Separator, { "menu1Sep1" } },
    { Step::Row, { "rect151", "line152", "pil157" }, 2 },
    { Step::Row, { "cr154", "c2d155", "ellips156" }, 2 },
    { Step::Row, { "text159", "bitmap158", "arc", "mSetting160" }, 10 },
    { Step::Separator, { "menu1Sep2" } },
    { Step::MarkY0, {} },
    { Step::Row, { "insertUser1", "insertUser2", "insertUser3" }, 2 },
    { Step::Row, { "insertUser4", "insertUser5", "insertUser6" }, 2 },
    { Step::Row, { "insert_symbol", "insert_Symbolkomp", "insertBlackbox" }, 2 },
    { Step::Row, { "insertMakro", "insertScreen", "insertRev" }, 2 },
    { Step::Row, { "wireName", "wireSpec", "insertCable" }, 2 },
    { Step::Row, { "insertTerminal", "insertBBterminal", "insertCrossRef" }, 10 },
    { Step::Row, { "insert_C32", "insert_C33", "insert_C34", "insert_C35" }, 2 },
    { Step::Row, { "insert_C36", "insert_C37", "insert_C38", "insert_C39" }, 2 },
    { Step::Row, { "insert_C40", "insert_C41", "insert_C42", "insert_C43" }, 2 },
    { Step::Row, { "insert_C44", "insert_C45", "insert_C46", "insert_C47" }, 2 },
    { Step::Row, { "insert_C48", "insert_C49", "insert_C50", "insert_C51" }, 2 },
    { Step::Row, { "insert_C52", "insert_Cxx" }, 0 },
    { Step::BackToY0, {} },
    { Step::Row, { "insertMakro_Layout", "insertRev_layout" }, 10 },
    { Step::Row, { "layout291", "layout292", "layout293", "layout294" }, 10 },
    { Step::Row, { "gLay291", "gLay295" }, 10 },
    { Step::Row, { "insertSkena", "insertKKanal" }, 0 },
    { Step::BackToY0, {} },
    { Step::Row, { "insertConn", "insertMainSpegel", "insert_spegelConn" }, 2 },
    { Step::Row, { "insertKompLista", "insertDIP" }, 2 },
    { Step::Row, { "insert_IOconn", "insert_IOpunkt" }, 2 },
    { Step::StackOwn, { "insert_logiknamn", "insert_Symbolnamn", "insert_kommentar", "insert_korsreferens" },
        10 },
    { Step::Separator, { "menu1Sep3" } },
    { Step::StackOwn, { "Comp117_symbib", "importKomponenter" }, 10 },
    { Step::StackOwn, { "transSymbib" }, 0 },
};

// Traced from the top: the first stack covers 11 to 57 and the next starts at 67, then 123 and 202
// follow. The four page clipboard buttons end at 294, which puts menu2Sep1 at 304 and the stack
// after it at 316.
const std::vector<VStep> kVertTab2 = {
    { Step::Stack, { "newKrets", "newLayout133" }, 10 },
    { Step::Stack, { "oppnasida131", "EgenskaperSida140" }, 10 },
    { Step::Stack, { "lastPage", "nextPage", "lastOpenedPage" }, 10 },
    { Step::Stack, { "kopierasidor136", "Klipputsidor137", "Klistrain138", "Raderasida139" }, 10 },
    { Step::Separator, { "menu2Sep1" } },
    { Step::Stack, { "lista_GenMark134", "lista_GenAll135" }, 10 },
    { Step::Separator, { "menu2Sep2" } },
    { Step::Stack, { "Comp117", "editPages" }, 10 },
    { Step::Stack, { "IOtabell115", "skapaMakro112" }, 10 },
    { Step::Stack, { "instlocFunc120", "origoSet113", "reset_origo114" }, 10 },
    { Step::Stack, { "transProj" }, 0 },
};

// Here web is an ordinary full-width button of one row height, at y 67, not the tall one of the
// horizontal ribbon.
const std::vector<VStep> kVertTab3 = {
    { Step::Stack, { "help", "getting" }, 10 },
    { Step::Stack, { "web" }, 10 },
    { Step::Stack, { "checkNow", "om" }, 0 },
};

// Runs the steps in order and adds the rectangles to out, which the three tabs share. Only y and
// y0 carry over from one step to the next, so moving a step shifts everything below it up to the
// next BackToY0.
void layoutVerticalTab(const std::vector<VStep>& steps, const CaptionWidth& ownWidth, int columnLeft,
    int columnWidth, int vertPanelWidth, bool libraryOpen, RibbonLayout& out)
{
    const int H = kRibbonButtonHeight;
    int y = 11;
    // Starts equal to y, so a BackToY0 without an earlier MarkY0 returns to the top of the tab.
    int y0 = y;
    for (const VStep& s : steps) {
        switch (s.step) {
        case Step::Stack:
        case Step::StackOwn:
            for (const char* stem : s.names) {
                const QString name = QString::fromLatin1(stem);
                // ownWidth is asked only for buttons that are not full width, so it must know
                // every stem used in a StackOwn or Row step.
                const int width = s.step == Step::Stack ? columnWidth : ownWidth(name);
                out.geometry.insert(name, QRect(columnLeft, y, width, H));
                // No gap is added: stacked buttons touch, each 23 pixels below the last.
                y += H;
            }
            y += s.extra;
            break;
        case Step::Row: {
            int x = columnLeft;
            for (const char* stem : s.names) {
                const QString name = QString::fromLatin1(stem);
                const int width = ownWidth(name);
                out.geometry.insert(name, QRect(x, y, width, H));
                // One free pixel between neighbours: with widths of 26 the buttons start at 0, 27
                // and 54 from columnLeft. Nothing wraps, so a row must be short enough for the
                // panel.
                x += width + 1;
            }
            y += H + s.extra;
            break;
        }
        case Step::Separator: {
            const QString name = QString::fromLatin1(s.names[0]);
            // The break leaves the switch before y moves, so without an open library the separator
            // has no entry in geometry and the buttons after it sit 12 pixels higher.
            if (name == QLatin1String("menu1Sep3") && !libraryOpen)
                break;
            // Leaves the same margin on both sides: a panel of 200 with columnLeft 5 gives a line
            // of 190.
            out.geometry.insert(name, QRect(columnLeft, y, vertPanelWidth - 2 * columnLeft, 2));
            // The line's own height of 2 and a gap of 10 below it; the gap above comes from the
            // extra of the preceding step.
            y += 2 + 10;
            break;
        }
        case Step::MarkY0:
            y0 = y;
            break;
        case Step::BackToY0:
            y = y0;
            break;
        }
    }
}

} // namespace

const QList<RibbonButtonDef>& ribbonButtons()
{
    return kButtons;
}

// Compares the whole stem, case included, and returns nullptr when nothing matches. The pointer
// leads into the constant table, so callers may keep it but do not own it.
const RibbonButtonDef* findRibbonButton(const QString& stem)
{
    for (const RibbonButtonDef& d : kButtons)
        if (stem == QLatin1String(d.stem))
            return &d;
    return nullptr;
}

// Returns the first match or nullptr. Command numbers are unique in the table; a second row with
// the same number would never be found here.
const RibbonButtonDef* findRibbonButtonByCommand(int command)
{
    for (const RibbonButtonDef& d : kButtons)
        if (d.command == command)
            return &d;
    return nullptr;
}

const QStringList& ribbonSeparators()
{
    return kSeparators;
}

// The cap applies to the caption alone, so the result can reach cap + 20: a caption of 250 with
// cap 200 gives 220.
int buttonWidth1(int w1, int cap)
{
    return std::min(w1, cap) + 20;
}

// Here the cap limits the whole width: captions of 190 and 100 with cap 200 give 210, cut to 200.
int buttonWidth2(int w1, int w2, int cap)
{
    return std::min(std::max(w1, w2) + 20, cap);
}

int buttonWidth3(int w1, int w2, int w3, int cap)
{
    return std::min(std::max({ w1, w2, w3 }) + 20, cap);
}

// Ignores captionWidth for a button without a caption. A caption of 60 gives 95 beside a picture
// and 70 without one.
int ribbonOwnWidth(const RibbonButtonDef& def, int captionWidth)
{
    if (!def.hasCaption)
        return kPictureOnlyWidth;
    return captionWidth + (def.hasPicture ? 35 : 10);
}

// Each tab starts again at kRibbonFirstLeft, so rectangles of different tabs overlap although they
// share one result.
RibbonLayout layoutHorizontalRibbon(const CaptionWidth& captionWidth, const CaptionWidth& longestWordWidth)
{
    RibbonLayout out;
    layoutTab(kTab1, captionWidth, longestWordWidth, out);
    layoutTab(kTab2, captionWidth, longestWordWidth, out);
    layoutTab(kTab3, captionWidth, longestWordWidth, out);
    return out;
}

// Fills geometry only: compact and centredPicture stay empty, so a caller switching from the
// horizontal ribbon must undo those states itself. libraryOpen changes nothing outside tab 1.
RibbonLayout layoutVerticalRibbon(
    const CaptionWidth& ownWidth, int columnLeft, int columnWidth, int vertPanelWidth, bool libraryOpen)
{
    RibbonLayout out;
    layoutVerticalTab(kVertTab1, ownWidth, columnLeft, columnWidth, vertPanelWidth, libraryOpen, out);
    layoutVerticalTab(kVertTab2, ownWidth, columnLeft, columnWidth, vertPanelWidth, libraryOpen, out);
    layoutVerticalTab(kVertTab3, ownWidth, columnLeft, columnWidth, vertPanelWidth, libraryOpen, out);
    return out;
}
