// The lists behind the symbol dialog's two terminal windows: every IO terminal of the project's
// online IO symbols, for tying a row of an IO list to one, and the terminals of one terminal
// strip in terminal-number order with the page each stands on.
#pragma once

#include "model/translation_array.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

// One IO terminal of an IO symbol (kind 148): its symbol's designation, the terminal, the
// address of the symbol it is tied to ("-" for none), its PLC address, symbol text and
// description in every translation slot.
struct IoTerminalChoice {
    qint32 symbolRow = 0;
    qint32 inst_Ref = 0;
    qint32 loc_Ref = 0;
    QString installation, location, symbolID;
    QString IOplint, linkedTo, IOplc, IOsymbol;
    translationArray15 description;
};

// The parent IO rows of every active, online symbol of kind 148, in store order.
std::vector<IoTerminalChoice> collect_io_terminals(qint32 referencePage);
// Index of the last choice with the given terminal on a symbol of that designation; -1 for none.
int preselected_io_terminal(const std::vector<IoTerminalChoice>& choices, qint32 instRef, qint32 locRef,
    const QString& symbolID, const QString& IOplint);

// One terminal of a strip: its number and the designation of its page.
struct StripTerminal {
    QString plintNr;
    QString page;
};
// The active, online terminals (kind 142) of the strip, by the value of their numbers (whole
// number, else its first digits), equal values by their trimmed, case-blind text; a later-found
// terminal of equal text comes first.
std::vector<StripTerminal> terminal_strip(qint32 instRef, qint32 locRef, const QString& symbolID);
// True when s1 comes before s2 or equals it, trimmed and case-blind, in the locale's order.
bool dara_alfacompareString(const QString& s1, const QString& s2);
