// The picture dialog of drawing pages: its help button opens the dialog's help page, and F5 reads
// the picture folder again, so that a file written while the dialog is open shows as it is now; a
// file the page could not draw is refused with its reason and the dialog stays open.
#include "editor/page_pictures.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "platform/shell.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"
#include "support/wait_for.h"
#include "ui/dialogs/edit_bitmap_form.h"
#include "ui/modal_runner.h"

#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace
{

// Points the program folder at the program's own files and replaces the shell's opener, so that a
// help page is noted in a list instead of being opened on the desktop. Both are global settings
// and are put back after each test.
class EditBitmapFormTest : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        m_savedFolder = programSettings().programFolder;
        programSettings().programFolder = QStringLiteral(QUELT_PROGRAM_DIR "/");
        // Returning true reports the page as opened. The lambda holds this fixture's address, so
        // TearDown has to remove it before the fixture is gone.
        Shell::setOpener([this](const QUrl& url) {
            opened.append(url.toLocalFile());
            return true;
        });
    }
    void TearDown() override
    {
        destroyEditBitmapForm();
        Shell::resetOpener();
        programSettings().programFolder = m_savedFolder;
        ShippedLanguage::TearDown();
    }

    // Local paths of what the dialog asked the shell to open, in order.
    QStringList opened;

private:
    QString m_savedFolder;
};

} // namespace

TEST_F(EditBitmapFormTest, HelpOpensItsPageAndF5ShowsAFileWrittenMeanwhile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TeditBitmapModel d;
    // The folder ends in a slash, because file names are simply appended to it.
    d.folder = dir.path() + QLatin1Char('/');
    const QString path = d.folder + QStringLiteral("logo.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file stays empty for now and is closed, so that the handler can open the same QFile
    // again and fill it.
    file.close();
    qint64 listedSize = -1;
    QString helpCaption;
    ScopedModalHandler handler([&](QDialog& dialog) {
        // Message windows come to the same handler; they are answered with 1 and otherwise left
        // alone.
        auto* shown = qobject_cast<TeditBitmap*>(&dialog);
        if (!shown)
            return 1; // a message window
        TeditBitmap& form = *shown;
        form.show();
        form.activateWindow();
        if (form.hlp) {
            helpCaption = form.hlp->text();
            form.hlp->click();
        }
        auto* model = form.findChild<QFileSystemModel*>();
        // QFileSystemModel reads folders in the background, so the file appears only after some
        // time. If it never does, the 2 makes the check of showModel fail.
        if (!model || !waitFor([&] { return model->index(path).isValid(); }))
            return 2;
        // Written while the dialog is open: the list knows the empty file until F5.
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QByteArray(1000, 'x'));
            file.close();
        }
        // The size tells the two states apart: 0 bytes as first listed, 1000 once the folder has
        // been read again.
        QTest::keyClick(&form, Qt::Key_F5);
        waitFor([&] { return model->size(model->index(path)) == 1000; });
        listedSize = model->size(model->index(path));
        // Picks the file by its full path; the model is given only the name, logo.png.
        form.selectFile(path);
        form.hide();
        return 1;
    });
    EXPECT_EQ(editBitmapForm().showModel(d), 1);
    EXPECT_EQ(helpCaption, lang_get_text(1102, programSettings().languageIndex));
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(listedSize, 1000);
    EXPECT_EQ(d.bitmap_selected, QStringLiteral("logo.png"));
}

// The three files are all created empty, and still the one inside the folder is accepted. The
// outcome thus follows from where a file lies and what it is called.
TEST_F(EditBitmapFormTest, AFileThePageCannotDrawIsRefusedWithItsReason)
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(dir.isValid() && elsewhere.isValid());
    TeditBitmapModel d;
    d.folder = dir.path() + QLatin1Char('/');
    const QString inside = d.folder + QStringLiteral("logo.png");
    const QString notPicture = d.folder + QStringLiteral("notes.txt");
    const QString outside = elsewhere.path() + QStringLiteral("/logo.png"); // the same name
    for (const QString& path : { inside, notPicture, outside }) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case {
        QString typed;
        bool accepted;
    };
    const Case cases[] = { { outside, false }, { notPicture, false }, { inside, true } };
    // Takes the message windows, so the handler below can cast its dialog straight to the picture
    // form.
    ScopedMessageWindows messages;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        messages.errors.clear();
        bool openAfterEnter = false;
        ScopedModalHandler handler([&](QDialog& dialog) {
            auto& form = static_cast<TeditBitmap&>(dialog);
            form.show();
            form.activateWindow();
            auto* name = form.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name)
                return 2;
            // Typed into the name field, as a user does: the preselected file is let go.
            name->setFocus();
            name->setText(c.typed);
            QTest::keyClick(name, Qt::Key_Return);
            // Read before the form is hidden: a form still visible after Return has refused the
            // file.
            openAfterEnter = form.isVisible();
            form.hide();
            return openAfterEnter ? 2 : form.result();
        });
        // Emptied so that the name compared below can only come from this pass.
        d.bitmap_selected.clear();
        EXPECT_EQ(editBitmapForm().showModel(d), c.accepted ? 1 : 2);
        EXPECT_EQ(openAfterEnter, !c.accepted);
        EXPECT_EQ(messages.errors, c.accepted ? QList<int> {} : QList<int> { 1658 });
        EXPECT_EQ(d.bitmap_selected, c.accepted ? QStringLiteral("logo.png") : QString());
    }
}
