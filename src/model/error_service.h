// The error and information messages of the program, by number. The caller sets the inserts
// text1 to text4 and calls visa(nr, pageRef); the window the ui installs shows the message.
// Without an installed window (tests of the layers below the ui) the message goes to stderr.
#pragma once

#include <QString>
#include <QtGlobal>

// The window that shows a message; the ui implements it.
class ErrorWindowView
{
public:
    virtual ~ErrorWindowView() = default;
    // Shows message nr with its title and body text, with the information picture or the
    // error picture, until the user closes it. While the window is already up it only takes
    // the new texts.
    virtual void visa(qint32 nr, const QString& title, const QString& body, bool information) = 0;
    virtual void errorMsg_close() = 0;
    // True while the window is up.
    virtual bool isShowing() const = 0;
};

class TerrorMsg
{
public:
    // Inserts ##1 to ##4 of the message; never cleared by the service.
    QString text1, text2, text3, text4;
    // The number of the message shown last.
    qint32 shownNr = 0;

    // Shows message nr; pageRef is a number messages 600, 602 and 604 insert. In batch mode
    // records the open page and shows nothing. Some messages fill inserts of their own: 9 the
    // clipboard file, 14 the project font, 35 the undo file, 108, 111, 548 and 549 the
    // program version, 600 and 604 the name of the library object pageRef.
    void visa(qint32 nr, qint32 pageRef = 0);
    void errorMsg_close();

    // True when nr is an information message (information picture and title).
    static bool isInformation(qint32 nr);
    // The window's title of message nr: "Error nr" or "Information nr".
    static QString title(qint32 nr);
    // The body text of message nr with the inserts, each cut to a readable length (400
    // characters: its start and its end, with an ellipsis between them).
    QString body(qint32 nr) const;

    bool isShowing() const;

    // Installs the window that shows the messages (nullptr: none); returns the one before.
    ErrorWindowView* installWindow(ErrorWindowView* window);
    bool isInstalled() const { return m_window != nullptr; }

private:
    void setInsertsOfWindow(qint32 nr, qint32 pageRef);

    ErrorWindowView* m_window = nullptr;
};

// The program's one error service.
TerrorMsg& errorMsg();
