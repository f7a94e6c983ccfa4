// The block of a large table's integer columns.
#include "model/column_arena.h"

#include "platform/large_blocks.h"

namespace
{

// Hands out one reserved block in parts, moving forward only. Returned parts are counted but their
// room is not carved again; the last one returned releases the block, after which reserve can take
// a new one.
constexpr std::size_t kPartAlignment = 64;

} // namespace

ColumnArena::~ColumnArena()
{
    release();
}

bool ColumnArena::reserve(std::size_t bytes)
{
    if (m_block || bytes == 0)
        return false;
    m_block = static_cast<char*>(reserveLargeBlock(bytes));
    if (!m_block)
        return false;
    m_size = bytes;
    m_used = 0;
    m_parts = 0;
    return true;
}

void* ColumnArena::carve(std::size_t bytes)
{
    const std::size_t start = (m_used + kPartAlignment - 1) / kPartAlignment * kPartAlignment;
    // Testing start before the subtraction keeps m_size - start from wrapping around when the
    // rounded start lies past the end.
    if (!m_block || bytes == 0 || start > m_size || bytes > m_size - start)
        return nullptr;
    m_used = start + bytes;
    ++m_parts;
    return m_block + start;
}

void ColumnArena::giveBack(void* part, std::size_t bytes)
{
    if (--m_parts == 0)
        release();
    else
        discardLargeBlockPages(part, bytes);
}

void ColumnArena::release()
{
    releaseLargeBlock(m_block, m_size);
    m_block = nullptr;
    m_size = m_used = 0;
    m_parts = 0;
}
