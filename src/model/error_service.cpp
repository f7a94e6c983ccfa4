// The error messages: title and picture by number, the inserts the service fills itself, the
// body text, and the window that shows them.
#include "model/error_service.h"

#include "model/batch_errors.h"
#include "model/e_global.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/program_settings.h"
#include "model/program_version.h"
#include "model/project_document.h"

#include <QDebug>
#include <algorithm>
#include <array>
#include <utility>

namespace
{

constexpr int kErrorTitle = 4310;
constexpr int kInformationTitle = 4312;
// Message n is language text n + 8000.
constexpr int kMessageTextBase = 8000;

// Messages shown with the information picture; every other number is an error. Sorted.
constexpr std::array<qint32, 33> kInformationMessages = { 48, 49, 50, 53, 54, 76, 80, 102, 104, 106, 109, 112,
    113, 115, 204, 221, 334, 620, 650, 854, 922, 931, 932, 934, 936, 937, 938, 940, 941, 942, 950, 954, 971 };

// A value longer than this is cut where it is put into a message: a name of tens of thousands
// of characters from a file would make the window taller than the screen. The start and the
// end are kept, the end of a path naming the file.
constexpr qsizetype kInsertMostChars = 400;
constexpr qsizetype kInsertKeptEnd = 120;

QString readableInsert(const QString& text)
{
    if (text.size() <= kInsertMostChars)
        return text;
    const QString mark = QStringLiteral("\u2026");
    qsizetype start = kInsertMostChars - kInsertKeptEnd - mark.size();
    qsizetype end = text.size() - kInsertKeptEnd;
    // A character of two code units is kept whole or left out whole.
    if (text.at(start - 1).isHighSurrogate())
        --start;
    if (text.at(end).isLowSurrogate())
        ++end;
    return text.left(start) + mark + text.mid(end);
}

} // namespace

bool TerrorMsg::isInformation(qint32 nr)
{
    return std::binary_search(kInformationMessages.begin(), kInformationMessages.end(), nr);
}

QString TerrorMsg::title(qint32 nr)
{
    return lang_get_text_params(isInformation(nr) ? kInformationTitle : kErrorTitle,
        programSettings().languageIndex, QString::number(nr));
}

QString TerrorMsg::body(qint32 nr) const
{
    // Message 35 tells the same as 34, with the undo file named.
    const int text = kMessageTextBase + (nr == 35 ? 34 : nr);
    return lang_get_text_params(text, programSettings().languageIndex, readableInsert(text1),
        readableInsert(text2), readableInsert(text3), readableInsert(text4));
}

void TerrorMsg::setInsertsOfWindow(qint32 nr, qint32 pageRef)
{
    switch (nr) {
    case 9:
        text1 = programSettings().clipboardFileName;
        break;
    case 14:
        text1 = doc().projectSetting.font;
        break;
    case 35:
        text1 = doc().pageSetting.undoFile;
        break;
    case 108:
    case 111:
    case 548:
    case 549:
        text3 = programVersionText();
        break;
    case 600:
        text3 = QStringLiteral("#%1 %2").arg(pageRef).arg(symbib_get_objekt_name(false, pageRef));
        break;
    case 602:
        text1 = QString::number(pageRef);
        break;
    case 604:
        // With the "[" library "]" prefix where the user has it switched on.
        text3 = symbib_get_objekt_name(programSettings().computerSetting.showSID, pageRef);
        break;
    default:
        break;
    }
}

void TerrorMsg::visa(qint32 nr, qint32 pageRef)
{
    if (printBatchMode) {
        // Recorded as it would have shown, the caller's inserts left as they were.
        const std::array<QString, 4> inserts = { text1, text2, text3, text4 };
        setInsertsOfWindow(nr, pageRef);
        recordBatchError(title(nr) + QStringLiteral(": ") + body(nr));
        std::tie(text1, text2, text3, text4) = std::tie(inserts[0], inserts[1], inserts[2], inserts[3]);
        return;
    }
    shownNr = nr;
    setInsertsOfWindow(nr, pageRef);
    if (m_window)
        m_window->visa(nr, title(nr), body(nr), isInformation(nr));
    else
        qWarning().noquote() << title(nr) + QStringLiteral(": ") + body(nr);
}

void TerrorMsg::errorMsg_close()
{
    if (m_window)
        m_window->errorMsg_close();
}

bool TerrorMsg::isShowing() const
{
    return m_window && m_window->isShowing();
}

ErrorWindowView* TerrorMsg::installWindow(ErrorWindowView* window)
{
    return std::exchange(m_window, window);
}

TerrorMsg& errorMsg()
{
    // Lives until the process ends, like every form of the program.
    static TerrorMsg* service = new TerrorMsg();
    return *service;
}
