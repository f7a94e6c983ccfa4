// The dialog `TdbObjImport`: the objects of another library listed through three filters; the
// wanted ones are moved to an import list, and OK copies the list into the library open for
// editing.
#pragma once

#include "ui/form_base.h"

#include <QTemporaryDir>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QTableWidget;
class QTimer;

class TdbObjImport : public FormBase
{
    Q_OBJECT
public:
    explicit TdbObjImport(QWidget* parent = nullptr);

    // Set when something was copied; the command then marks the library changed.
    bool importerat_objekt = false;
    QString selected_filename;

    // Shows the dialog modally: an empty list and no source each time.
    int run();

    // The handlers, callable by tests.
    void openSource(const QString& path); // what bSClick does after the pick
    void selClick(); // ">": the current object of the listing
    void mbAllClick(); // ">>": every listed object not in the target
    void nSelClick(); // "<"
    void mbAll2Click(); // "<<"
    void okClick() override;
    void setFilter(int column, const QString& pattern);

    QTableWidget* dataGrid() const { return m_data; }
    QTableWidget* importGrid() const { return m_import; }
    std::vector<qint32> importList() const { return m_list; }

private:
    void bSClick();
    void fillList(qint32 keep);
    // Lists object `id` after asking about each object it refers to (question 61).
    void selectWithReferences(qint32 id);
    void showImportList();
    bool isListed(qint32 id) const;
    qint32 rowObject(int row) const;

    std::vector<qint32> m_list; // object numbers of the source, in list order
    std::unique_ptr<QTemporaryDir> m_upgradeFolder; // the upgraded copy of an older source
    QLabel* m_source = nullptr;
    QLineEdit* m_filter[3] {};
    QTableWidget* m_data = nullptr;
    QTableWidget* m_import = nullptr;
    QTimer* m_timer = nullptr;
};

TdbObjImport& dbObjImport();
// Deletes the dialog; the next dbObjImport() makes a new one.
void destroyDbObjImport();
