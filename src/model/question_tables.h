// What each question number of the question window shows: title, the three buttons with
// their keyboard keys, the focused button and the answer to Escape.
#pragma once

#include <array>

// A button caption: a language text number, or one of these.
inline constexpr int kButtonHidden = 0;
inline constexpr int kButtonFromStr3 = -3; // the caller's str3
inline constexpr int kButtonFromStr4 = -4; // the caller's str4

struct QuestionButton {
    int caption = kButtonHidden;
    int key = 0; // language text whose first character is the button's key; 0 = no key
};

struct QuestionLayout {
    int title = 0; // language text of the window title
    std::array<QuestionButton, 3> buttons; // left, middle, right
    int focus = 0; // 1-3: the button that has the focus; 0 none
    int escape = 0; // answer given by Escape; 0: Escape does nothing
};

inline constexpr int kQuestionCount = 170;

// The layout of question `questionNr`. A number without a layout of its own (0, 58, 59, 69,
// 73, 82 to 129, 131 to 149, 152 to 170) gets the general title, no buttons and Escape answering 3, so that
// nothing of the previous question is left on the window and the window can still be closed.
const QuestionLayout& questionLayout(int questionNr);
// True when question `questionNr` has a layout of its own, and so a text.
bool questionHasLayout(int questionNr);
