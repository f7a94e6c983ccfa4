// The dimension and revision dialogs as a user drives them: a refused field puts its old value
// back with its error, a cell edit goes through the rules, OK hands the values over; the
// revision dialog stays open without its texts.
#include "layout/dimension_dialog.h"
#include "layout/dimension_geometry.h"
#include "layout/revision_marks.h"
#include "model/project_document.h"
#include "render/output_modes.h"
#include "support/fresh_project.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"
#include "support/shown_numbers.h"
#include "support/translation_languages.h"
#include "ui/layout/dimension_form.h"
#include "ui/layout/edit_revision_form.h"
#include "ui/layout/gravyr2layout.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace
{

class DimensionFormTest : public FreshProjectTest
{
protected:
    void SetUp() override
    {
        FreshProjectTest::SetUp();
        renderState().layoutScale = 1;
        pageMattsattningTyp d;
        d.aktiv = true;
        d.typ = dimensionKind_horizontal;
        d.langd = 1000000;
        d.y1 = 500000;
        d.pilUtseende = 1;
        d.mainTextAuto = true;
        d.mainTextHojd = 25000;
        d.pilar = 1;
        d.pil_Pos[0] = 200000;
        d.pil_Auto[0] = true;
        mattsattning_form_fill(m_form, 1, d);
    }

    TmattsattningForm m_form;
    ScopedMessageWindows m_messages;
};

// The old value comes back as the program writes numbers, here with a German desktop's comma.
TEST_F(DimensionFormTest, AStartBeyondTheArrowIsRefusedAndComesBack)
{
    const ScopedDesktopLocale german(QLocale(QLocale::German, QLocale::Germany));
    TmattsattningFormWidget form(m_form);
    form.FormShow();
    form.absStart->setText(QStringLiteral("30"));
    Q_EMIT form.absStart->editingFinished();
    EXPECT_EQ(m_messages.errors, QList<int> { 276 });
    EXPECT_EQ(form.absStart->text(), QStringLiteral("0,0")); // the project's one decimal
    EXPECT_EQ(m_form.absStart, 0);
}

// The project's decimals round what the fields show, not the lengths: fields the user leaves
// alone (also when the focus passes through them) give back the lengths they were given.
TEST_F(DimensionFormTest, UntouchedLengthsKeepTheirValueWhateverTheDecimals)
{
    doc().projectSetting.dec_digits = 0;
    m_form.absSlut += 0.4;
    m_form.relSlut += 0.4;
    m_form.startEndlinje = 1.25;
    m_form.stoppEndlinje = 2.5;
    m_form.textSize = 2.5;
    const TmattsattningForm given = m_form;
    TmattsattningFormWidget form(m_form);
    form.FormShow();
    EXPECT_EQ(form.textSize->text().size(), 1); // a whole number of millimetres
    for (QLineEdit* field : { form.absStart, form.absSlut, form.relSlut, form.posY })
        Q_EMIT field->editingFinished();
    form.okClick();
    ASSERT_EQ(form.result(), 1);
    EXPECT_TRUE(m_messages.errors.isEmpty());
    EXPECT_DOUBLE_EQ(m_form.absStart, given.absStart);
    EXPECT_DOUBLE_EQ(m_form.absSlut, given.absSlut);
    EXPECT_DOUBLE_EQ(m_form.relSlut, given.relSlut);
    EXPECT_DOUBLE_EQ(m_form.posY, given.posY);
    EXPECT_DOUBLE_EQ(m_form.startEndlinje, 1.25);
    EXPECT_DOUBLE_EQ(m_form.stoppEndlinje, 2.5);
    EXPECT_DOUBLE_EQ(m_form.textSize, 2.5);
}

TEST_F(DimensionFormTest, ADistanceTypedInTheTableMovesTheArrow)
{
    TmattsattningFormWidget form(m_form);
    form.FormShow();
    form.positionerXY->item(0, 2)->setText(QStringLiteral("40,5"));
    EXPECT_TRUE(m_messages.errors.isEmpty());
    EXPECT_DOUBLE_EQ(m_form.rows[0].position, 40.5);
    form.okClick();
    EXPECT_EQ(form.result(), 1);
}

// The dialog's fields stand in their frames: the line's position, the end lines, the arrows, the
// main text and the table of further arrows, each frame captioned with its text.
TEST_F(DimensionFormTest, TheFieldsStandInTheirCaptionedFrames)
{
    languageFilePath = shippedLanguageFile();
    programSettings().languageIndex = 2;
    TmattsattningFormWidget form(m_form);
    form.FormShow();
    struct Frame {
        const char* caption;
        std::vector<QWidget*> fields;
    };
    const Frame frames[] = {
        { "Position", { form.absStart, form.absSlut, form.relSlut, form.posY } },
        { "End lines", { form.startEndlinje, form.stoppEndlinje } },
        { "Arrows", { form.pil[0], form.pil[6], form.pilStorlek } },
        { "Text",
            { form.autoText, form.textX, form.textY, form.textSize, form.justX, form.justY, form.textPosition,
                form.textRot } },
        { "Further arrows", { form.positionerXY, form.addRow, form.sorteraKnapp, form.removeRow } },
    };
    ASSERT_EQ(form.frames.size(), std::size(frames));
    for (size_t i = 0; i < form.frames.size(); ++i) {
        SCOPED_TRACE(frames[i].caption);
        EXPECT_EQ(form.frames[i]->title(), QString::fromUtf8(frames[i].caption));
        for (QWidget* field : frames[i].fields)
            EXPECT_TRUE(form.frames[i]->isAncestorOf(field)) << field->objectName().toStdString();
    }
    languageFilePath.clear();
    programSettings().languageIndex = kLanguageIndexUnset;
}

TEST(RevisionFormTest, EmptyTextsKeepTheDialogOpen)
{
    ScopedMessageWindows messages;
    editRevisionForm() = TeditRevision {};
    TeditRevisionForm form;
    form.FormShow();
    form.short_revText->setText(QStringLiteral("   "));
    form.long_revText->setText(QStringLiteral("Long"));
    form.okClick();
    EXPECT_EQ(form.result(), 0);
    EXPECT_TRUE(form.short_revText->text().isEmpty());
    EXPECT_EQ(messages.errors, QList<int> { 606 });
}

// The engraving's line texts and note and the revision's two texts are kept per translation
// language of the project: their marks show while the project has languages.
TEST_F(DimensionFormTest, TheEngravingAndRevisionTextsAreMarkedWhileTheProjectHasLanguages)
{
    for (const bool languages : { true, false }) {
        SCOPED_TRACE(languages);
        setProjectLanguages(languages);
        Tgravyr2layout engraving;
        engraving.prepare();
        editRevisionForm() = TeditRevision {};
        TeditRevisionForm revision;
        revision.FormShow();
        const std::pair<QWidget*, QLabel*> marks[] = { { &engraving, engraving.sh_t1 },
            { &engraving, engraving.sh_t2 }, { &revision, revision.sh_t1 }, { &revision, revision.sh_t2 } };
        for (const auto& [form, mark] : marks)
            EXPECT_EQ(mark->isVisibleTo(form), languages) << mark->objectName().toStdString();
    }
}

// Ctrl+Enter in a text that may run over several lines inserts the line-break marker; the
// dialog stays open. In the engraving dialog also in the line grid's cell editor.
TEST(LineBreakKeyTest, CtrlEnterInsertsTheMarkerInTextFieldsAndGridCells)
{
    const auto ctrlEnter = [](QWidget* target) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
        QApplication::sendEvent(target, &press);
    };
    const QString marker(QChar(0x00A4));
    editRevisionForm() = TeditRevision {};
    TeditRevisionForm revision;
    revision.FormShow();
    for (QLineEdit* edit : { revision.short_revText, revision.long_revText }) {
        edit->setText(QStringLiteral("AB"));
        edit->setCursorPosition(1);
        ctrlEnter(edit);
        EXPECT_EQ(edit->text(), QStringLiteral("A") + marker + QStringLiteral("B"));
    }
    EXPECT_EQ(revision.result(), 0);

    Tgravyr2layout engraving;
    engraving.show();
    engraving.noteEdit()->setText(QStringLiteral("N"));
    ctrlEnter(engraving.noteEdit());
    EXPECT_EQ(engraving.noteEdit()->text(), QStringLiteral("N") + marker);
    QTableWidget* lines = engraving.linesGrid();
    lines->setRowCount(1);
    lines->setItem(0, 1, new QTableWidgetItem(QStringLiteral("L1")));
    lines->setCurrentCell(0, 1);
    lines->editItem(lines->item(0, 1));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor)
        editor = lines->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setCursorPosition(2);
    ctrlEnter(editor);
    EXPECT_EQ(editor->text(), QStringLiteral("L1") + marker);
    EXPECT_EQ(engraving.result(), 0);
}

} // namespace
