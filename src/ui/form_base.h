// The base of the program's dialogs: shown modally, centred on the main window; Enter runs the
// OK handler (outside multi-line text fields), Esc runs the cancel handler, and the help button
// opens the dialog's help topic. Result 1 is OK. A form whose fields the user changed asks before
// Cancel or Esc discards the changes.
#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>

class QHBoxLayout;
class QKeyEvent;
class QPushButton;
class UiTextTable;

class FormBase : public QDialog
{
    Q_OBJECT
public:
    explicit FormBase(QWidget* parent = nullptr);

    // The help topic the help button opens; 0 for none.
    int helpContext = 0;

    // Shows the dialog modally centred on the main window: default placement, pending events
    // run, centred, pending events run again, then shown. Returns the result (1 = OK).
    int showCentred();
    // The same, placed beside the screen point `point` instead of centred (a dialog about a
    // point of the drawing stands where it does not cover that point).
    int showBeside(const QPoint& point);

    // The OK handler: checks the fields and, when they hold, stores them and closes with 1.
    // The default closes with 1.
    virtual void okClick() { done(1); }
    // The cancel handler: closes with 2.
    virtual void cancelClick() { done(2); }
    // What Cancel, Esc and closing the window run: when the form holds changes, asks whether to
    // discard them and runs the cancel handler only when the answer is yes.
    void cancelRequested();

    // Whether Cancel asks before discarding changes; a form whose Cancel loses no work (a
    // picker, a search) turns it off.
    bool asksBeforeDiscarding = true;
    // Whether the user changed the form since it was shown: by default, whether a field, a
    // choice, a tick or a table cell of the form differs from what it held when shown.
    virtual bool holdsChanges() const;

    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* helpButton() const { return m_help; }
    // Gives the OK, Cancel and Help buttons the object names the form knows them by ("ok", "av",
    // "hlp"); they are "ok", "cancel" and "help" until then.
    void setButtonNames(const QString& ok, const QString& cancel, const QString& help);
    // The caption of the OK button by text number, where the form's own word fits better than
    // OK (a table that stores each change as it is made closes with Close).
    void setOkCaption(int textNumber);

    // The texts of the form's own controls by number, which follow the interface language;
    // made on first use, under the form's class name.
    UiTextTable& uiTexts();

    // Puts the standard captions of the user-interface language on OK, Cancel and Help; the
    // language pass does it again after every change of the language.
    void applyButtonTexts();

    // Shown: no button of the form is Enter's default (Enter runs the OK handler).
    void setVisible(bool visible) override;

    // When the form's content cannot shrink to its screen's free area, everything above the row
    // of OK, Cancel and Help moves into an area that scrolls, so that the row stays on the
    // screen. Done once, before the form is sized for showing.
    void keepButtonsOnScreen();

public Q_SLOTS:
    void reject() override { cancelRequested(); }

protected:
    // The row of OK, Cancel and Help at the bottom right, for the subclass's layout.
    QHBoxLayout* buttonRow();

    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_help = nullptr;
    int m_okCaption = 1100;
    QHBoxLayout* m_row = nullptr;
    UiTextTable* m_texts = nullptr;
    std::optional<QStringList> m_shownState; // what the controls held when the form was shown
};

// Shows any dialog the way every form is shown (see FormBase::showCentred).
int show_dialog_centred(QDialog& dialog);
// Shows any dialog that way, placed beside the screen point `point` (see FormBase::showBeside).
int show_dialog_beside(QDialog& dialog, const QPoint& point);

// Marks `window` as one that dialogs open beside themselves (a search, a preview): when a dialog
// closes, such a window that was shown while it stood goes with it; one shown before it stays.
void close_with_dialog(QWidget& window);
