// The component picker TselectKomp: every component of the project's libraries in a list that
// sorts by a column and filters by a pattern per column, optionally only components with a
// layout size or layout symbol, or only components with a symbol. Its rows are kept per
// library between showings and read again when a library changed or the display language did.
#pragma once

#include "layout/component_picker.h"
#include "ui/form_base.h"

#include <array>
#include <vector>

class QTableWidget;
class QTimer;

class TselectKomp : public FormBase
{
    Q_OBJECT
public:
    explicit TselectKomp(QWidget* parent = nullptr);

    qint32 filID = 0; // in: the component to select; out: the chosen component
    bool filter_layoutInfo = false;
    bool filter_logikInfo = false;
    int sortKolumn = -1;

    // Shows the picker modally with the given filters and help topic; 1 with filID set, or 2.
    int run(qint32 component, bool layoutInfo, bool logikInfo, int help);

    // Shows the cached rows the filters let through, the one of filID selected.
    void selectKomp_filter();
    // Sorts the list by `column`: descending when it was sorted by it last, else ascending.
    void selectKomp_sort(int column);
    // Forgets the cached rows of every library.
    void resetCache();

    void okClick() override;

    QTableWidget* filterGrid() const { return m_filter; }
    QTableWidget* listGrid() const { return m_list; }
    const std::vector<KompRow>& shownRows() const { return m_shown; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The title and button texts in the interface language.
    void setCaptions();
    void loadLists();
    bool cacheCurrent() const;
    void fillList();
    void selectComponent(qint32 bibID);

    QTableWidget* m_filter = nullptr;
    QTableWidget* m_list = nullptr;
    QTimer* m_timer = nullptr;
    std::vector<KompRow> m_cache;
    std::vector<KompRow> m_shown;
    // What each library slot was when the cache was read: its file and its header's revision.
    struct SlotStamp {
        QString path;
        qint32 revision = -1;
        int entries = -1;
    };
    std::array<SlotStamp, 11> m_stamps;
    bool m_cacheBuilt = false;
};

// The picker, created on first use and kept for the program run.
TselectKomp& selectKomp();
void destroySelectKomp();

// Invalidates the cached component lists of all 10 library slots.
void reset_symbib_all();

// Lets the user choose any component of the open libraries with `current` (a bibID) marked;
// the chosen component's bibID, 0 when cancelled.
qint32 selectKomp_pick(qint32 current);
