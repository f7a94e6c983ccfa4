// The project's wire names by number, kept in step with the wire table's number column, for the
// jobs that analyse page after page (the project check): each page's look-ups for names of the
// same number elsewhere read the index instead of the whole column.
#pragma once

#include <QHash>
#include <QString>
#include <vector>

class WireNumberIndex
{
public:
    // Brings the index up to the number column: the rows added since the last update are taken
    // in, and the rows whose number changed move to their new number.
    void update();
    // The rows whose number was `number` at the last update, in row order.
    const std::vector<int>& rowsOf(const QString& number) const;

private:
    void add(int row, const QString& number);
    void remove(int row, const QString& number);

    // Each row's number as the last update saw it. Sharing its text with the column, it tells a
    // row written since by its text's address alone: a written text never shares it.
    std::vector<QString> m_seen;
    QHash<QString, std::vector<int>> m_rows;
};

// Holds one index while it lives; the page analyses run meanwhile use it. Without one they find
// the names of a number by walking the column.
class WireNumberIndexHeld
{
public:
    WireNumberIndexHeld();
    ~WireNumberIndexHeld();
    WireNumberIndexHeld(const WireNumberIndexHeld&) = delete;
    WireNumberIndexHeld& operator=(const WireNumberIndexHeld&) = delete;

private:
    WireNumberIndex m_index;
    WireNumberIndex* m_before;
};

// The index held now, or nullptr.
WireNumberIndex* heldWireNumberIndex();
