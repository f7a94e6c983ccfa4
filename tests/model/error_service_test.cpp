// The error service without the ui: the inserts it fills itself, batch mode, and the
// messages written to stderr while no window is installed.
#include "model/batch_errors.h"
#include "model/bib_id.h"
#include "model/e_global.h"
#include "model/error_service.h"
#include "model/library_slot_access.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"

namespace
{

using ErrorServiceTest = ShippedLanguage;

symbolBib_v200 object(qint32 typ, const QString& name)
{
    symbolBib_v200 h;
    h.typ = typ;
    h.symbolNamn = name;
    return h;
}

TEST_F(ErrorServiceTest, ChoosesPictureAndTitleByNumber)
{
    EXPECT_TRUE(TerrorMsg::isInformation(76));
    EXPECT_FALSE(TerrorMsg::isInformation(75));
    // Notices of a changed ID and of how pages are marked: nothing went wrong.
    EXPECT_TRUE(TerrorMsg::isInformation(221));
    EXPECT_TRUE(TerrorMsg::isInformation(48));
    EXPECT_EQ(TerrorMsg::title(76), QStringLiteral("Information 76"));
    EXPECT_EQ(TerrorMsg::title(75), QStringLiteral("Error 75"));
}

// The list errors name the list the user asked for, and the page a list could not be filled on.
TEST_F(ErrorServiceTest, TheListErrorsNameTheListAndThePage)
{
    ScopedMessageWindows windows;
    TerrorMsg& e = errorMsg();
    e.text1 = QStringLiteral("Parts list");
    e.text2 = QStringLiteral("=A1+B2/13.2");
    e.visa(17);
    e.visa(23);
    ASSERT_EQ(windows.errorBodies.size(), 2);
    EXPECT_TRUE(windows.errorBodies[0].contains(QStringLiteral("\"Parts list\""))) << windows.errorBodies[0].toStdString();
    EXPECT_TRUE(windows.errorBodies[1].contains(QStringLiteral("\"Parts list\""))) << windows.errorBodies[1].toStdString();
    EXPECT_TRUE(windows.errorBodies[1].contains(QStringLiteral("=A1+B2/13.2"))) << windows.errorBodies[1].toStdString();
}

TEST_F(ErrorServiceTest, FillsItsOwnInserts)
{
    ScopedLibrarySlots libraries;
    const qint32 motor = bibID_make(2, libraries.slots.addObject(2, object(140, QStringLiteral("Motor"))));
    // Message 35 names the open page's undo file, not the program's shared one.
    const QString undoBefore = programSettings().undoFileName;
    programSettings().undoFileName = QStringLiteral("/program/undo.tmp");
    doc().pageSetting.undoFile = QStringLiteral("/p/Data/undo7.tmp");
    doc().projectFolder = QStringLiteral("/p/");
    programSettings().computerSetting.showSID = true;
    ScopedMessageWindows windows;
    TerrorMsg& e = errorMsg();
    e.text1 = e.text3 = QStringLiteral("caller's");

    e.visa(35);
    EXPECT_EQ(e.text1, QStringLiteral("/p/Data/undo7.tmp"));
    ASSERT_EQ(windows.errorBodies.size(), 1);
    EXPECT_TRUE(windows.errorBodies[0].contains(QStringLiteral("/p/Data/undo7.tmp")));
    EXPECT_EQ(windows.errorBodies[0], lang_get_text_params(8034, 2, e.text1, e.text2, e.text3, e.text4));

    e.visa(602, 17);
    EXPECT_EQ(e.text1, QStringLiteral("17"));
    e.visa(600, motor);
    EXPECT_EQ(e.text3, QStringLiteral("#%1 Motor").arg(motor));
    e.visa(604, motor);
    EXPECT_EQ(e.text3, QStringLiteral("[2]Motor"));
    programSettings().computerSetting.showSID = false;
    e.visa(604, motor);
    EXPECT_EQ(e.text3, QStringLiteral("Motor"));
    EXPECT_EQ(windows.errors, (QList<int> { 35, 602, 600, 604, 604 }));

    doc().projectFolder.clear();
    doc().pageSetting.undoFile.clear();
    programSettings().undoFileName = undoBefore;
}

TEST_F(ErrorServiceTest, NamesTheProjectFontAndTheProgramVersionWithoutAWindow)
{
    ASSERT_FALSE(errorMsg().isInstalled());
    const QString fontBefore = doc().projectSetting.font;
    doc().projectSetting.font = QStringLiteral("Font Not Here");
    TerrorMsg& e = errorMsg();
    e.text1.clear();
    e.text2 = QStringLiteral("Tahoma");

    e.visa(14);
    EXPECT_EQ(e.shownNr, 14);
    EXPECT_EQ(e.text1, QStringLiteral("Font Not Here"));
    EXPECT_EQ(e.body(14),
        QStringLiteral(
            "The project font \"Font Not Here\" is not installed. The font \"Tahoma\" is used instead."));

    e.text1 = QStringLiteral("Symbols.qld");
    e.text2 = QStringLiteral("2.4.0");
    e.visa(111);
    EXPECT_EQ(e.shownNr, 111);
    EXPECT_EQ(e.text3, QStringLiteral("2.3.2"));
    EXPECT_TRUE(e.body(111).endsWith(QStringLiteral("This program is version 2.3.2.")))
        << e.body(111).toStdString();
    EXPECT_FALSE(e.isShowing());
    doc().projectSetting.font = fontBefore;
}

// A name of 65,535 characters read from a file is cut where the message is built: its start and
// its end stay, the rest gives way to an ellipsis, so the window keeps a readable size.
TEST_F(ErrorServiceTest, ALongNameIsCutToAReadableLengthInTheMessage)
{
    TerrorMsg& e = errorMsg();
    const QString start = QStringLiteral("/libraries/");
    const QString end = QStringLiteral("symbols.qld");
    struct Case {
        const char* name;
        QString insert;
        bool cut;
    };
    const Case cases[] = {
        { "a name of 65,535 characters", start + QString(65535 - 22, QLatin1Char('n')) + end, true },
        { "a name of 401 characters", start + QString(401 - 22, QLatin1Char('n')) + end, true },
        { "a name of 400 characters", start + QString(400 - 22, QLatin1Char('n')) + end, false },
        { "a name of characters of two code units",
            start + QString::fromUcs4(U"\U0001F600").repeated(30000) + end, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        e.text1 = c.insert;
        const QString body = e.body(917);
        EXPECT_TRUE(body.contains(start)) << body.toStdString();
        EXPECT_TRUE(body.contains(end));
        EXPECT_EQ(body.contains(QChar(0x2026)), c.cut);
        EXPECT_LE(body.size(), 400 + 100);
        EXPECT_EQ(e.text1, c.insert); // the insert itself stays whole
        // No character is cut in half.
        EXPECT_EQ(QString::fromUtf8(body.toUtf8()), body);
    }
    e.text1.clear();
}

TEST_F(ErrorServiceTest, RecordsTheOpenPageInBatchMode)
{
    ScopedMessageWindows windows;
    doc().pageSetting.ref_nuSida = 4;
    doc().pageSetting.ref_NuLista = -1;
    doc().pageSetting.ref_NuListaID = -1;
    printBatchMode = true;
    batchError = false;
    errorMsg().text1 = QStringLiteral("kept");
    errorMsg().visa(602, 17);
    printBatchMode = false;
    doc().replaceWithFresh();
    EXPECT_TRUE(windows.errors.isEmpty());
    EXPECT_TRUE(batchError);
    EXPECT_EQ(batchErrorPage, (PageReference { 4, -1, -1 }));
    // The message held back is kept as it would have shown, with the inserts of its window.
    EXPECT_TRUE(batchErrorMessage.startsWith(TerrorMsg::title(602))) << batchErrorMessage.toStdString();
    EXPECT_TRUE(batchErrorMessage.contains(QStringLiteral("17"))) << batchErrorMessage.toStdString();
    EXPECT_EQ(errorMsg().text1, QStringLiteral("kept"));
}

} // namespace
