// The drawing head properties dialog `TritH_prop`: name, page type, page format or template,
// the frame's zones and margins, and the list and grid settings of its page type.
#pragma once

#include "formats/library/drawing_head_properties.h"
#include "ui/form_base.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TritH_prop : public FormBase
{
    Q_OBJECT
public:
    explicit TritH_prop(QWidget* parent = nullptr);

    // Shows `properties` for head `id` (0 new, -1 pasted, else the edited head); on OK leaves
    // the edited properties and gives true.
    bool run(drawingHeadProperties& properties, qint32 id);

    // The page reference: a page format (pFormatID > 0) or else the template mallID.
    void set_ritMall(qint32 pFormatID, qint32 mallID);
    // Lays the dialog out for the page type of the selected row.
    void LBox_byta();
    void set_margin_use(bool visible);

    QLineEdit* nameEdit() const { return m_name; }
    QLineEdit* descriptionEdit() const { return m_description; }
    QComboBox* pageTypeBox() const { return m_pageTypes; }
    QComboBox* statusBox() const { return m_status; }
    QLabel* pageFormatText() const { return m_pText; }
    QLabel* templateText() const { return m_pMallText; }
    QTabWidget* pages() const { return m_tabs; }
    QCheckBox* marginBox() const { return m_pmBox; }
    QCheckBox* secondTableBox() const { return m_list17; }
    QDoubleSpinBox* valueEdit(const QString& control) const { return m_values.value(control); }
    qint32 res_PF_bibID = 0;

    void okClick() override;

private:
    void fill(const drawingHeadProperties& p);
    drawingHeadProperties take() const;
    qint32 selectedPageType() const;
    void choosePageFormat();
    void chooseTemplate();

    int m_language = 0;
    qint32 m_id = 0;
    drawingHeadProperties m_shown;
    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_description = nullptr;
    QComboBox* m_pageTypes = nullptr;
    QLabel* m_pText = nullptr;
    QLabel* m_pMallText = nullptr;
    qint32 m_templateTag = 0;
    QList<QWidget*> m_templateRow;
    QComboBox* m_status = nullptr;
    QCheckBox* m_grid = nullptr;
    QComboBox* m_columnLabels = nullptr;
    QComboBox* m_rowLabels = nullptr;
    QCheckBox* m_pmBox = nullptr;
    std::array<QCheckBox*, 4> m_list12 {};
    QCheckBox* m_list17 = nullptr;
    QCheckBox* m_createGroups = nullptr;
    QLabel* m_gridHeading = nullptr;
    QLabel* m_created = nullptr;
    QLabel* m_modified = nullptr;
    QHash<QString, QDoubleSpinBox*> m_values;
    QHash<QString, QWidget*> m_valueLabels;
    QList<QLabel*> m_unitLabels;
};

// The dialog, created on first use and kept for the program run; deleted with the others.
TritH_prop& ritHuvud_form();
void destroyDrawingHeadForm();

// A new drawing head of `pageType` (0: the dialog's first type) through the dialog: the head
// number, 0 when cancelled or not stored.
qint32 ritHuvud_new(qint32 pageType);
// Edits head `id` of the library open for editing; the head number, 0 when nothing was stored.
qint32 ritHuvud_edit(qint32 id);
// Copies head `id` with its drawing into copy buffer A; false (error 308 shown) when it cannot.
bool ritHuvud_copy(qint32 id);
// A new head from the one in copy buffer A, through the dialog: the head number, 0 when
// cancelled or not stored.
qint32 ritHuvud_paste();
