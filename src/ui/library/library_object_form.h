// The dialog every library object kind of the kind table shares: its text fields, numbers,
// status and dates, the title, and the OK check through the kind table. A kind's own dialog
// only lays out its fields and adds what is particular to it.
#pragma once

#include "formats/library/symbib_object_family.h"
#include "ui/form_base.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// What the dialog is shown for: it decides the title and whether the fields show the record.
enum class LibraryObjectMode { New, Edit, Paste };

class LibraryObjectForm : public FormBase
{
    Q_OBJECT
public:
    explicit LibraryObjectForm(qint32 typ, QWidget* parent = nullptr);

    const symbibObjectKind& kind() const { return *m_kind; }

    // Shows `record` and, on OK, leaves the edited record in it and gives true. A new object's
    // dialog keeps the texts and numbers it showed last, as a form that is reused does, unless
    // the kind starts new objects from its defaults; an edited or pasted object's record fills
    // the fields.
    bool run(symbibObjectRecord& record, LibraryObjectMode mode);

    // The field of text `field` of the kind table (a line edit, or a multi-line edit), the
    // number `value`, the status list and the date labels.
    QWidget* textWidget(int field) const { return m_texts[size_t(field)]; }
    QString fieldText(int field) const;
    void setFieldText(int field, const QString& text);
    QDoubleSpinBox* valueEdit(int value) const { return m_values[size_t(value)]; }
    // The list of a number that is a list choice, and the box of one that is a check box.
    QComboBox* choiceBox(int value) const { return m_choices[size_t(value)]; }
    QCheckBox* checkBox(int value) const { return m_checks[size_t(value)]; }
    QComboBox* statusBox() const { return m_status; }
    // The tab pages of a kind laid out on pages; nullptr for a kind whose rows are on the form.
    QTabWidget* pages() const { return m_pages; }
    // The alternative of a withdrawn object (kinds that have one; nullptr otherwise): its name,
    // taken for status 1 and 2 only, and the button that picks it in the library search window.
    QLineEdit* alternativeEdit() const { return m_altSymbol; }
    QPushButton* alternativeButton() const { return m_altClick; }
    // The alternative picker: the object the field names preselected in the search window; the
    // chosen one goes into the field unless it is unknown (error 613) or the object itself (614).
    void altClickClick();
    // Takes library 1's object `chosen` as the alternative; false after its error.
    bool takeAlternative(qint32 chosen);
    QLabel* createdLabel() const { return m_created; }
    // The marks beside the texts kept per language of the library, in field order.
    const std::vector<QLabel*>& translationMarks() const { return m_translationMarks; }
    QLabel* modifiedLabel() const { return m_modified; }

    // The OK check: trims the texts, tests them through the kind table, asks to confirm a
    // withdrawal, and closes with 1 when everything holds; otherwise shows the error and stays.
    void okClick() override;

protected:
    // Adds the rows of the form, in the order given: a text field, a number, the status list
    // and the two dates. `multiLine` gives a text field that takes several lines.
    void addTextRow(int field, int labelText, bool multiLine = false);
    void addValueRow(int value, int labelText, double minimum, double initial, QLabel* unit = nullptr);
    void addValueRow(int value, QLabel* label, double minimum, double initial, QLabel* unit = nullptr);
    // A label for beside a length field: it shows the library's length unit each time the
    // dialog opens.
    QLabel* lengthUnitLabel(const QString& objectName);
    // A number that is a list choice, its items the language texts given.
    void addChoiceRow(int value, int labelText, const std::vector<int>& itemTexts);
    // A number that is a check box, captioned with the language text given and ticked at first
    // when `ticked`.
    void addCheckRow(int value, int captionText, bool ticked);
    void addStatusAndDates();
    // Gives the kind an alternative row after its status, picked in search category `category`.
    // Called before addStatusAndDates.
    void withAlternative(int category) { m_altCategory = category; }
    // Starts a tab page captioned with the language text given: the rows added after it go on
    // that page. A kind that starts no page has its rows on the form itself. On a kind with pages
    // addStatusAndDates puts the status and alternative on a page of their own, and the dates on
    // another, both shown only for a stored object.
    void addPage(int captionText);
    // The page that shows first when a stored object is edited (the first page for a new one).
    void setEditPage(int page) { m_editPage = page; }
    QFormLayout* form() const { return m_form; }
    // Puts the layout together; called at the end of each kind's constructor.
    void finishLayout();

    // The slot of the record whose texts the fields show: the display slot for translated
    // kinds, slot 0 for the others.
    size_t shownSlot() const;
    // Hooks of the kinds: after the fields were filled or the record was shown, and when the
    // status changed.
    virtual void afterShow(const symbibObjectRecord&, LibraryObjectMode) { }
    virtual void statusChanged(int) { }
    // The kind's own test of the fields after the shared check passed: false when it showed an
    // error and the dialog stays open.
    virtual bool kindCheck() { return true; }
    // The title for a new object: most kinds 1200, some 1203.
    virtual int newTitleText() const { return 1200; }
    // True for kinds whose new object starts from the fields as the dialog was built (empty
    // texts, the kind's initial numbers and first list items), not from what it showed last.
    virtual bool newStartsFromDefaults() const { return false; }
    // Shows a number scaled by 10000 with four decimals.
    static double shownValue(qint32 stored) { return stored / 10000.0; }

    int m_language = 0;

private:
    // Shows or hides the pages of the status and the dates.
    void showStatusAndDates(bool shown);
    void fillFields(const symbibObjectRecord& record);
    // The fields as the dialog was built: kept by finishLayout, given back for a new object of a
    // kind that starts from its defaults.
    struct BuiltFields {
        std::vector<QString> texts;
        std::vector<double> numbers;
        std::vector<int> choices;
        std::vector<bool> ticks;
    };
    BuiltFields currentFields() const;
    void showFields(const BuiltFields& fields);
    // Copies the fields into m_record; false (the error shown) when a number cannot be stored.
    bool takeFields();
    // The alternative named in its field, upper case, for status 1 and 2: its record number into
    // m_record (0 for none); false after error 613 (unknown) or 614 (the object itself).
    bool takeAlternativeField();
    void enableAlternative(int status);

    const symbibObjectKind* m_kind;
    std::vector<QWidget*> m_texts;
    std::vector<QDoubleSpinBox*> m_values;
    std::vector<QComboBox*> m_choices;
    std::vector<QCheckBox*> m_checks;
    std::vector<QLabel*> m_lengthUnits;
    std::vector<QLabel*> m_translationMarks;
    std::vector<int> m_textLabels; // label text of each text field, for the errors that name it
    QComboBox* m_status = nullptr;
    int m_altCategory = 0;
    QLineEdit* m_altSymbol = nullptr;
    QPushButton* m_altClick = nullptr;
    QLabel* m_created = nullptr;
    QLabel* m_modified = nullptr;
    QFormLayout* m_form = nullptr; // the rows being added: of the form, or of the last page
    QTabWidget* m_pages = nullptr;
    QWidget* m_statusPage = nullptr;
    QWidget* m_datesPage = nullptr;
    QWidget* m_firstField = nullptr; // where the cursor stands when the dialog opens
    int m_editPage = 0;
    symbibObjectRecord m_record;
    BuiltFields m_builtFields;
    qint32 m_statusBefore = 0;
};

// A stored date as the library dialogs show it; empty for none.
QString library_date_text(double dayCount);

// The dialog of a kind's objects, created on first use and kept for the program run; nullptr
// for a type code without a dialog.
LibraryObjectForm* library_object_form(qint32 typ);
// Deletes the dialogs, so that no window outlives the application object.
void destroyLibraryObjectForms();
// The dialog of kind `typ` as the callback of the object flows.
symbibObjectDialog library_object_dialog(qint32 typ, LibraryObjectMode mode);
