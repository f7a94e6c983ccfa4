// The library symbol properties dialog `Tsymbib_symbol`: the window over symbibSymbolDialog. It
// copies the fields into its controls when shown and back when OK is pressed; the checks and
// messages are the model's.
#pragma once

#include "editor/symbol_properties.h"
#include "ui/form_base.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class Tsymbib_symbol : public FormBase
{
    Q_OBJECT
public:
    explicit Tsymbib_symbol(QWidget* parent = nullptr);

    // Shows `dialog` modally with `title`; on OK leaves the accepted fields in it and gives true.
    bool run(symbibSymbolDialog& dialog, const QString& title);

    QTabWidget* pages() const { return m_tabs; }
    QComboBox* typeBox() const { return m_typ; }
    QLineEdit* nameEdit() const { return m_name; }
    QLineEdit* idEdit() const { return m_id; }
    QLineEdit* descriptionEdit() const { return m_description; }
    QDoubleSpinBox* xSizeEdit() const { return m_xSize; }
    QDoubleSpinBox* ySizeEdit() const { return m_ySize; }
    QDoubleSpinBox* gridEdit() const { return m_grid; }
    QCheckBox* gridOnBox() const { return m_gridOn; }
    QCheckBox* plintAllow2Box() const { return m_plintAllow2; }
    QCheckBox* forceIOtextBox() const { return m_forceIOtext; }
    QComboBox* statusBox() const { return m_status; }
    QLineEdit* alternativeEdit() const { return m_altSymbol; }
    QPushButton* alternativeButton() const { return m_altClick; }

    void okClick() override;

private:
    void showFields();
    void takeFields();
    void typeChanged();
    void statusChanged();
    void altClickClick();

    symbibSymbolDialog m_dialog;
    QTabWidget* m_tabs = nullptr;
    QComboBox* m_typ = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_name = nullptr;
    QLabel* m_idLabel = nullptr;
    QLineEdit* m_id = nullptr;
    QLineEdit* m_description = nullptr;
    QCheckBox* m_plintAllow2 = nullptr;
    QCheckBox* m_forceIOtext = nullptr;
    QDoubleSpinBox* m_xSize = nullptr;
    QDoubleSpinBox* m_ySize = nullptr;
    QDoubleSpinBox* m_grid = nullptr;
    QCheckBox* m_gridOn = nullptr;
    QList<QLabel*> m_units;
    QComboBox* m_status = nullptr;
    QLineEdit* m_altSymbol = nullptr;
    QPushButton* m_altClick = nullptr;
    QLabel* m_created = nullptr;
    QLabel* m_modified = nullptr;
    QWidget* m_statusTab = nullptr;
    QWidget* m_datesTab = nullptr;
};

// The dialog, created on first use and kept for the program run; deleted with the others.
Tsymbib_symbol& symbib_symbol_form();
void destroySymbolPropertiesForm();
