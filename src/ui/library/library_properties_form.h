// The library properties dialog `TsymBibProp`: description, font, default references, line
// types, translation languages and dates of a symbol library; the window over symBibPropDialog.
#pragma once

#include "session/symbib_library_settings.h"
#include "ui/form_base.h"

#include <array>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class TsymBibProp : public FormBase
{
    Q_OBJECT
public:
    explicit TsymBibProp(QWidget* parent = nullptr);

    // Caption and visible parts for mode 0 (a new library) or 1 (the open library's settings).
    void symbib_prop_set_mode(int mode);
    // Shows `dialog` modally; on OK leaves the accepted fields and results in it and gives true.
    bool run(symBibPropDialog& dialog);

    // A font the font dialog chose: error 547 when it is not installed, else the font edit
    // shows its name in that font.
    void takeFont(const QString& family);
    // A reference picker: the search window in the reference's mode, preselecting it.
    void referenceClick(int k);

    QTabWidget* pages() const { return m_tabs; }
    QPlainTextEdit* descriptionEdit() const { return m_description; }
    QLineEdit* fontEdit() const { return m_font; }
    QLineEdit* referenceEdit(int k) const { return m_references[size_t(k)]; }
    QLineEdit* lineTextEdit(int i) const { return m_lineText[size_t(i)]; }
    QDoubleSpinBox* lineEdit(int i, int column) const { return m_lineValues[size_t(i)][size_t(column)]; }
    QComboBox* translationBox(int n) const { return m_transBox[size_t(n)]; }
    const symBibPropDialog& shown() const { return m_dialog; }

    void okClick() override;

private:
    void showFields();
    void takeFields();
    void showReference(int k);
    void bbFontClick();

    int m_mode = 0;
    symBibPropDialog m_dialog;
    QTabWidget* m_tabs = nullptr;
    QWidget* m_translationsPage = nullptr;
    QPlainTextEdit* m_description = nullptr;
    QLineEdit* m_font = nullptr;
    std::array<QLineEdit*, 7> m_references {};
    std::array<QList<QWidget*>, 7> m_referenceRows;
    std::array<QLineEdit*, 11> m_lineText {};
    std::array<std::array<QDoubleSpinBox*, 3>, 11> m_lineValues {};
    std::array<QComboBox*, symbib_translation_slots> m_transBox {};
    QLabel* m_created = nullptr;
    QLabel* m_modified = nullptr;
};

// The dialog, created on first use and kept for the program run; deleted with the others.
TsymBibProp& symBibProp();
TsymBibProp* symBibPropIfCreated();
void destroyLibraryPropertiesForm();
