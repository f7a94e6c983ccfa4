// The kind of contact the mirror under a coil draws, told from the contact's terminal numbers.
#include "analysis/contact_mirror.h"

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
