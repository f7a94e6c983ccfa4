// The per-question tables of the question window, held as ranges of question numbers.
#include "model/question_tables.h"

#include <initializer_list>
#include <vector>

namespace
{

struct Range {
    int from, to;
};

// Captions and keys of the buttons (language texts).
constexpr QuestionButton kYes { 4340, 4341 };
constexpr QuestionButton kNo { 4354, 4355 };
constexpr QuestionButton kCancel { 4356, 4357 };
constexpr QuestionButton kHidden {};
constexpr QuestionButton kFromStr3 { kButtonFromStr3, 0 };
constexpr QuestionButton kFromStr4 { kButtonFromStr4, 0 };

template <typename T> struct Rule {
    std::initializer_list<Range> ranges;
    T value;
};

// Gives every question in the rules' ranges the rule's value; later rules win.
template <typename T, typename Setter>
void apply(std::vector<QuestionLayout>& table, std::initializer_list<Rule<T>> rules, Setter set)
{
    for (const Rule<T>& rule : rules)
        for (const Range& r : rule.ranges)
            for (int q = r.from; q <= r.to; ++q)
                set(table[q], rule.value);
}

void applyButton(
    std::vector<QuestionLayout>& table, int index, std::initializer_list<Rule<QuestionButton>> rules)
{
    apply(table, rules, [index](QuestionLayout& q, const QuestionButton& b) { q.buttons[index] = b; });
}

void applyInt(
    std::vector<QuestionLayout>& table, std::initializer_list<Rule<int>> rules, int QuestionLayout::*field)
{
    apply(table, rules, [field](QuestionLayout& q, int v) { q.*field = v; });
}

std::vector<QuestionLayout> buildTable()
{
    std::vector<QuestionLayout> t(kQuestionCount + 1);
    applyInt(t,
        {
            { { { 1, 38 }, { 41, 57 }, { 60, 68 }, { 70, 72 }, { 74, 81 } }, 4330 },
            { { { 39, 39 } }, 4331 },
            { { { 40, 40 } }, 4332 },
        },
        &QuestionLayout::title);
    applyButton(t, 0,
        {
            { { { 1, 21 }, { 35, 38 }, { 42, 43 }, { 46, 57 }, { 60, 64 }, { 66, 68 }, { 70, 72 }, { 74, 77 },
                  { 79, 81 } },
                kYes },
            { { { 22, 22 } }, { 4342, 4343 } },
            { { { 23, 28 }, { 30, 30 }, { 32, 32 }, { 34, 34 }, { 45, 45 } }, { 4344, 4345 } },
            { { { 29, 29 }, { 31, 31 } }, { 4346, 4347 } },
            { { { 33, 33 }, { 44, 44 } }, { 4348, 4349 } },
            { { { 39, 40 } }, kFromStr3 },
            { { { 41, 41 } }, { 4352, 4353 } },
            { { { 65, 65 } }, { 4358, 4359 } },
            { { { 78, 78 } }, kHidden },
        });
    // Question 64 has no middle button: its caller takes every answer but 3 as "save and go on".
    applyButton(t, 1,
        {
            { { { 1, 21 }, { 35, 38 }, { 43, 43 }, { 46, 57 }, { 60, 63 }, { 65, 68 }, { 70, 72 }, { 74, 77 },
                  { 79, 81 } },
                kNo },
            { { { 22, 22 }, { 26, 26 }, { 29, 33 }, { 39, 40 }, { 42, 42 }, { 44, 44 }, { 64, 64 } },
                kHidden },
            { { { 23, 25 }, { 27, 28 } }, { 4342, 4343 } },
            { { { 34, 34 }, { 41, 41 }, { 45, 45 } }, { 4348, 4349 } },
            { { { 78, 78 } }, { 4360, 4361 } },
        });
    applyButton(t, 2,
        {
            { { { 1, 21 }, { 35, 38 }, { 41, 43 }, { 46, 57 }, { 60, 68 }, { 70, 72 }, { 74, 77 },
                  { 79, 80 } },
                kCancel },
            { { { 22, 32 } }, { 4348, 4349 } },
            { { { 33, 34 }, { 44, 45 } }, { 4350, 4351 } },
            { { { 39, 40 } }, kFromStr4 },
            { { { 78, 78 } }, kHidden },
        });
    applyInt(t,
        {
            { { { 1, 1 }, { 10, 13 }, { 17, 17 }, { 20, 20 }, { 22, 32 }, { 34, 35 }, { 37, 37 }, { 39, 41 },
                  { 43, 43 }, { 45, 45 }, { 49, 51 }, { 53, 54 }, { 56, 57 }, { 60, 61 }, { 65, 65 },
                  { 77, 77 }, { 80, 81 } },
                1 },
            { { { 78, 78 } }, 2 },
            { { { 2, 9 }, { 14, 16 }, { 18, 19 }, { 21, 21 }, { 33, 33 }, { 36, 36 }, { 38, 38 }, { 42, 42 },
                  { 44, 44 }, { 46, 48 }, { 52, 52 }, { 55, 55 }, { 62, 64 }, { 66, 68 }, { 70, 72 },
                  { 74, 76 }, { 79, 79 } },
                3 },
        },
        &QuestionLayout::focus);
    applyInt(t,
        {
            { { { 1, kQuestionCount } }, 3 },
            { { { 22, 32 }, { 34, 34 }, { 45, 45 }, { 53, 53 } }, 1 },
            // Question 81 keeps the file it asks about when the window is closed.
            { { { 78, 78 }, { 81, 81 } }, 2 },
            { { { 39, 40 }, { 56, 56 }, { 66, 66 } }, 0 },
        },
        &QuestionLayout::escape);
    // A count of one asked in the singular: the same window as the plural question.
    t[130] = t[67];
    // Replacing a file: yes or no, Escape and the focus on no.
    t[150] = { 4330, { kYes, kNo, kHidden }, 2, 2 };
    // An engraving line wider than its plate: keep it (yes) or go back to the lines (no, Escape).
    t[151] = { 4330, { kYes, kNo, kHidden }, 2, 2 };
    return t;
}

} // namespace

namespace
{

const std::vector<QuestionLayout>& questionTable()
{
    static const std::vector<QuestionLayout> table = buildTable();
    return table;
}

} // namespace

bool questionHasLayout(int questionNr)
{
    return questionNr >= 1 && questionNr <= kQuestionCount && questionTable()[questionNr].title != 0;
}

const QuestionLayout& questionLayout(int questionNr)
{
    static const QuestionLayout unknown { 4330, {}, 0, 3 };
    if (!questionHasLayout(questionNr))
        return unknown;
    return questionTable()[questionNr];
}
