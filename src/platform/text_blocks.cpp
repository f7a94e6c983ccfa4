// Texts read in bulk, kept side by side in shared blocks.
#include "platform/text_blocks.h"

#include <algorithm>

namespace
{

// Replaces a full block, dropping only this object's reference, so texts already handed out keep
// the old one alive.
constexpr qsizetype kLargestBlockUnits = 16 * 1024;

} // namespace

void TextBlocks::startBlock(qsizetype units)
{
    release();
    const qsizetype capacity = std::max(units, m_blockUnits);
    // Doubles whatever was asked for: a first request of 1001 units gets 1001, the next block 512.
    m_blockUnits = std::min(2 * m_blockUnits, kLargestBlockUnits);
    const auto [header, data] = QTypedArrayData<char16_t>::allocate(capacity);
    Q_CHECK_PTR(header);
    m_block = header;
    m_next = data;
    m_end = data + capacity;
}

void TextBlocks::release()
{
    if (m_block && !m_block->deref())
        QTypedArrayData<char16_t>::deallocate(m_block);
    m_block = nullptr;
    m_next = m_end = nullptr;
}
