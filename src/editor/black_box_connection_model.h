// The black-box connection dialog without its widgets: the name, library symbol and direction of
// a connection point on a black box's edge, or the direction alone of a connection graphic in
// the symbol editor, and the store of a placed black-box connection with its logic row.
#pragma once

#include <QString>
#include <QtGlobal>

class TblackBoxAnslutningModel
{
public:
    // In: 80 to 83 for a black-box connection, else the connection graphic's kind 124 to 127;
    // out: the kind of the checked direction (124 to 127).
    qint32 typ = 80;
    qint32 symbol_bibID = 0;
    int helpContext = 5110;
    int modalResult = 0;
    QString caption;
    QString anslutning; // the name, at most 20 characters
    QString symBibEdit;
    qint32 checked = 124; // the kind of the checked direction button (124 to 127), 0 none

    static constexpr int kNameLength = 20;

    // True for a black-box connection (name and symbol shown), false for the direction alone.
    bool blackBoxMode() const { return typ >= 80 && typ <= 83; }
    void FormShow();
    // Direction number 1 top, 2 right, 3 bottom, 4 left.
    void setDirections(int direction);
    int getDirection() const;
    // The name as one line.
    void anslutningExit();
    bool takeLibrarySymbol(qint32 bibID);
    // OK: false leaves the dialog open.
    bool tryckOK();
};

// The program's one black-box connection dialog.
TblackBoxAnslutningModel& blackBoxAnslutning();
