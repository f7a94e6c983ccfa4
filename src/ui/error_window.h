// The error window: every error or information message of the program, by number. The
// caller sets the inserts text1 to text4 and calls visa(nr, pageRef).
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;
class QTextEdit;

// Values some messages insert themselves, taken from records other parts of the program
// keep; installed at start-up. Missing sources give empty texts.
struct ErrorWindowSources {
    std::function<QString()> projectFont; // message 14
    std::function<QString()> pageUndoFile; // message 35
    std::function<QString()> programVersion; // messages 108, 111, 548, 549: "2.3.2"
    // Messages 600 and 604: the name of the library object with identifier bibID;
    // `libraryPrefix` asks for the "[" library "]" prefix where the user has it switched on.
    std::function<QString(qint32 bibID, bool libraryPrefix)> libraryObjectName;
};

class TerrorMsg : public QDialog
{
    Q_OBJECT
public:
    explicit TerrorMsg(QWidget* parent = nullptr);

    // Inserts ##1 to ##4 of the message; never cleared by the window.
    QString text1, text2, text3, text4;
    // The number of the message shown last.
    qint32 shownNr = 0;

    // Shows message nr; pageRef is a number messages 600, 602 and 604 insert. In batch mode
    // records the open page and shows nothing. While the window is already up it only takes
    // the new texts.
    void visa(qint32 nr, qint32 pageRef = 0);
    void errorMsg_close();
    void FormShow();

    // True when nr is an information message (information picture and title).
    static bool isInformation(qint32 nr);

    bool isShowing() const { return m_showing || isVisible(); }

    QLabel* fraga1 = nullptr; // error picture
    QLabel* fraga2 = nullptr; // information picture
    QTextEdit* errorText = nullptr;
    QPushButton* ok1 = nullptr;

    ErrorWindowSources sources;

public Q_SLOTS:
    // Escape does nothing: only OK or Enter closes the window.
    void reject() override { }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setInsertsOfWindow(qint32 nr, qint32 pageRef);

    bool m_showing = false;
};

// The program's one error window.
TerrorMsg& errorMsg();
