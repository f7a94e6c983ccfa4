// Texts that a file reader makes by the million: each is copied into a block shared with the
// texts made after it, instead of being allocated on its own. The texts are ordinary QStrings.
#pragma once

#include <QString>
#include <QtEndian>

// Hands out texts whose characters lie side by side in shared blocks. Every text holds a
// reference on its block, as every copy of a QString does, so a block is freed when the last
// text in it goes, and a text or a copy of it stays valid however long it outlives the others
// and the TextBlocks that made it. A text changed while its block is shared is copied first, as
// any shared QString is; a text that alone holds its block may grow into the block's space,
// which no other text uses any more.
class TextBlocks
{
public:
    TextBlocks() = default;
    TextBlocks(const TextBlocks&) = delete;
    TextBlocks& operator=(const TextBlocks&) = delete;
    ~TextBlocks() { release(); }

    // The text of the `units` little-endian UTF-16 code units at `bytes`.
    QString fromLittleEndian(const char* bytes, qsizetype units)
    {
        // Each text is followed by a 0, as every QString's characters are.
        if (m_end - m_next <= units)
            startBlock(units + 1);
        char16_t* const text = m_next;
        qFromLittleEndian<quint16>(bytes, units, text);
        text[units] = u'\0';
        m_next += units + 1;
        m_block->ref();
        return QString(QString::DataPointer(m_block, text, units));
    }

private:
    // Starts a block with room for at least `units` code units.
    void startBlock(qsizetype units);
    // Gives up this object's own reference on the current block.
    void release();

    QTypedArrayData<char16_t>* m_block = nullptr;
    char16_t* m_next = nullptr;
    char16_t* m_end = nullptr;
    // The size of the next block: the first is small, so that a file of a few texts takes
    // little, and each next one twice the last up to a limit, so that one text kept for long
    // keeps little of the rest alive.
    qsizetype m_blockUnits = 256;
};
