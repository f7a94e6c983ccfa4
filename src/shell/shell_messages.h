// The question window and the error window as the shell's own operations call them: question
// n with its inserts, answered 1 to 3 (1 the left button); error n with its inserts. Both run
// through ModalRunner, so tests answer them; the windows carry their form names ("eMessage",
// "errorMsg") and, as properties, the number and inserts they were shown with.
#pragma once

#include <QString>

// Shows question `questionNr` (text questionNr + 10000, inserts ##1 to ##3) and returns the
// button pressed, 1 to 3; 0 when no answer was given.
int ask_question(
    int questionNr, const QString& str1 = {}, const QString& str2 = {}, const QString& str3 = {});

// Shows error or information message `nr` (text nr + 8000, inserts ##1 and ##2).
void show_error(int nr, const QString& text1 = {}, const QString& text2 = {});

// True while the question window or the error window is on screen.
bool message_window_visible();
