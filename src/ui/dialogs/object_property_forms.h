// The object dialogs of cable parts (TeditCable), cross references (TeditCrossRef), wire names and
// wire specifications (TwireEditSpec) and black-box connections (TblackBoxAnslutning): thin
// windows over the editor's dialog models, which check and store.
#pragma once

#include "ui/form_base.h"

#include <QPoint>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class TeditCableModel;
class TeditCrossRefModel;
class TwireEditSpecModel;
class TblackBoxAnslutningModel;

class TeditCrossRef : public FormBase
{
    Q_OBJECT
public:
    explicit TeditCrossRef(QWidget* parent = nullptr);
    ~TeditCrossRef() override;

    // The arrow buttons by kind 150 to 157.
    std::array<QRadioButton*, 8> arrows {};
    QGroupBox* rk = nullptr;
    QComboBox* installation = nullptr;
    QComboBox* location = nullptr;
    QLineEdit* symbolID = nullptr;
    QPushButton *clearSymbolID = nullptr, *lastID = nullptr, *nastaLediga = nullptr, *sistaID = nullptr,
                *openDB = nullptr, *openSDB = nullptr;
    QLineEdit* symBibEdit = nullptr;

    void loadFromModel(const TeditCrossRefModel& d);
    void storeToModel(TeditCrossRefModel& d) const;
    void okClick() override;
    void applyTexts();

private:
    QList<QWidget*> m_instLocRow;
};

class TeditCable : public FormBase
{
    Q_OBJECT
public:
    explicit TeditCable(QWidget* parent = nullptr);
    ~TeditCable() override;

    QComboBox* installation = nullptr;
    QComboBox* location = nullptr;
    QComboBox* kabelID = nullptr;
    // The project's designation signs in front of the installation, location and cable ID.
    QLabel* A1 = nullptr;
    QLabel* A2 = nullptr;
    QLabel* A3 = nullptr;
    QPushButton *clearSymbolID = nullptr, *lastID = nullptr, *nastaLediga = nullptr, *sistaID = nullptr,
                *openDB = nullptr, *openSDB = nullptr, *cabtyp = nullptr;
    QCheckBox* visaKabelnamn = nullptr;
    QCheckBox* kLista = nullptr;
    QLineEdit* symBibEdit = nullptr;
    QDoubleSpinBox* cabLength = nullptr;
    QLabel* enhet2 = nullptr; // the unit of the length: the cable type's
    QLineEdit* beskrivning = nullptr;
    QLabel* sh_t1 = nullptr; // the comment is kept per translation language
    QLabel* kabelnamn = nullptr;
    QLabel* kabeltyp = nullptr;
    QTabWidget* pc1 = nullptr;
    QTableWidget* partSelekt = nullptr;
    QTableWidget* stGrid = nullptr;
    QTabWidget* pc2 = nullptr;
    QLabel* totalPris = nullptr;

    void loadFromModel(const TeditCableModel& d);
    void storeToModel(TeditCableModel& d) const;
    void okClick() override;
    void applyTexts();
    // Selects the core grid's row of the conductor labelled `label` (a pick in the object ID
    // search window), the first row when there is none.
    void selectConductor(const QString& label);

private:
    void showTypeInfo(const TeditCableModel& d);
    std::array<QLabel*, 13> m_info {};
};

class TwireEditSpec : public FormBase
{
    Q_OBJECT
public:
    explicit TwireEditSpec(QWidget* parent = nullptr);
    ~TwireEditSpec() override;

    QTabWidget* pc1 = nullptr;
    QComboBox* installation = nullptr;
    QComboBox* location = nullptr;
    QLineEdit* wireNameEdit = nullptr;
    QPushButton* bb2 = nullptr;
    QComboBox* wireNameDefEdit = nullptr;
    QLabel* kabelnamn = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QLineEdit* descriptionEdit1 = nullptr;
    QLabel* sh_t1 = nullptr; // the comment is kept per translation language
    QDoubleSpinBox* wireLengthEdit = nullptr;
    QLabel* enhet2 = nullptr; // the unit of the length: the wire type's
    QLabel* totalPris = nullptr;
    QLineEdit* symBibEdit = nullptr;
    QPushButton* BitBtn3 = nullptr;

    void loadFromModel(const TwireEditSpecModel& d);
    void storeToModel(TwireEditSpecModel& d) const;
    void okClick() override;
    void applyTexts();

private:
    void showTypeInfo(const TwireEditSpecModel& d);
    QWidget* m_nameTab = nullptr;
    std::array<QWidget*, 3> m_specTabs {};
    QList<QWidget*> m_instLocRow;
    std::array<QLabel*, 15> m_info {};
    bool m_loading = false;
};

class TblackBoxAnslutning : public FormBase
{
    Q_OBJECT
public:
    explicit TblackBoxAnslutning(QWidget* parent = nullptr);
    ~TblackBoxAnslutning() override;

    QLabel* nameLabel = nullptr;
    QLineEdit* anslutning = nullptr;
    // cb124 top, cb125 right, cb126 bottom, cb127 left.
    std::array<QRadioButton*, 4> directions {};
    QLabel* symBibLabel = nullptr;
    QLineEdit* symBibEdit = nullptr;
    QPushButton* BitBtn3 = nullptr;

    void loadFromModel(const TblackBoxAnslutningModel& d);
    void storeToModel(TblackBoxAnslutningModel& d) const;
    void okClick() override;
    void applyTexts();
};

// The program's one window of each dialog, created on first use.
TeditCrossRef& editCrossRefForm();
TeditCable& editCableForm();
TwireEditSpec& wireEditSpecForm();
TblackBoxAnslutning& blackBoxAnslutningForm();
void destroyObjectPropertyForms();

// Show the dialog over its model modally: 1 after a store, 2 after cancel.
int showEditCrossRefForm();
int showEditCableForm();
int showWireEditSpecForm();
// The black-box connection dialog stands beside `besideScreenPoint` when given one.
int showBlackBoxAnslutningForm(const std::optional<QPoint>& besideScreenPoint = std::nullopt);
