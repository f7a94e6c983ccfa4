// The contact mirror under a coil: the kind of contact it draws, told from the contact's
// terminal numbers, and the lines it gives the coil's contact groups.
#include "analysis/contact_mirror.h"
#include "analysis_page.h"
#include "support/circuit_rows.h"

#include <gtest/gtest.h>

TEST(ContactKindOfTerminals, TheFunctionDigitTellsMakeBreakAndChangeover)
{
    struct Case {
        QStringList terminals;
        ContactKind kind;
    };
    const Case cases[] = {
        { { "13", "14" }, ContactKind::Make },
        { { "43", "44" }, ContactKind::Make },
        { { "17", "18" }, ContactKind::Make }, // a delayed make contact
        { { "97", "98" }, ContactKind::Make },
        { { "14", "13" }, ContactKind::Make },
        { { "21", "22" }, ContactKind::Break },
        { { "95", "96" }, ContactKind::Break }, // an overload relay's break contact
        { { "1", "2" }, ContactKind::Make }, // a main contact
        { { "5", "6" }, ContactKind::Make },
        { { "11", "12", "14" }, ContactKind::Changeover },
        { { "21", "22", "24" }, ContactKind::Changeover },
        { { "15", "16", "18" }, ContactKind::Changeover },
        { { "11", "12", "13" }, ContactKind::Unknown },
        { { "13", "15" }, ContactKind::Unknown },
        { { "A1", "A2" }, ContactKind::Unknown },
        { { "13" }, ContactKind::Unknown },
        { { "-13", "-14" }, ContactKind::Unknown },
        { {}, ContactKind::Unknown },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.terminals.join(QLatin1Char('-')).toStdString());
        EXPECT_EQ(contact_kind(c.terminals), c.kind);
    }
}

// A coil's groups stored as the relink leaves them: the main contacts 1 to 6 linked to a placed
// contact, a changeover with no contact placed, a break contact linked to a contact since
// erased, and two names that are no numbers. Each pair of terminals is a line of its own, a
// changeover one line, and only an active contact gives a line its place.
class ContactMirrorLines : public AnalysisPageTest
{
};

TEST_F(ContactMirrorLines, TheMirrorLinesSplitEachGroupIntoItsContactsWithTheContactLinkedToIt)
{
    const auto symbol = [](qint32 typ, bool active) {
        pageSymbol_Memory s;
        s.aktiv = active;
        s.typ = typ;
        s.page_Ref = kPage;
        s.symbolID = QStringLiteral("K1");
        return add_pageSymbol_Memory(s);
    };
    const int contact = symbol(141, true);
    const int erased = symbol(141, false);
    const int coilRow = symbol(143, true);
    struct Group {
        QStringList names;
        int linked;
    };
    const Group groups[] = {
        { { "1", "2", "3", "4", "5", "6" }, contact },
        { { "11", "12", "14" }, 0 },
        { { "21", "22" }, erased },
        { { "X1", "X2" }, 0 },
    };
    pageSymbol_Memory coil = get_pageSymbol_Memory(coilRow);
    coil.groups = 4;
    for (int g = 1; g <= 4; ++g) {
        const Group& group = groups[g - 1];
        for (qsizetype n = 0; n < group.names.size(); ++n) {
            const int row
                = add_pageLogic(logicRecord(coilRow, 112, g, n == 0 ? group.linked : 0, group.names[n]));
            if (coil.logicStart == 0)
                coil.logicStart = row;
        }
    }
    put_pageSymbol_Memory(coilRow, coil);

    struct Expected {
        ContactKind kind;
        const char* terminals;
        int contact;
    };
    const Expected expected[] = {
        { ContactKind::Make, "1-2", contact },
        { ContactKind::Make, "3-4", contact },
        { ContactKind::Make, "5-6", contact },
        { ContactKind::Changeover, "11-12-14", 0 },
        { ContactKind::Break, "21-22", 0 },
        { ContactKind::Unknown, "X1-X2", 0 },
    };
    const std::vector<ContactMirrorLine> lines = contact_mirror_lines(coilRow, coil);
    ASSERT_EQ(lines.size(), std::size(expected));
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(expected[i].terminals);
        EXPECT_EQ(lines[i].kind, expected[i].kind);
        EXPECT_EQ(lines[i].terminals, QLatin1String(expected[i].terminals));
        EXPECT_EQ(lines[i].contact, expected[i].contact);
    }
}
