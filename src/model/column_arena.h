// The memory of a large table's integer columns: one block, taken when a bulk reader reserves
// the table's rows, out of which every column gets its part. One block of huge pages is filled
// with far fewer page faults than hundreds of separately allocated columns.
#pragma once

#include <QtGlobal>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

class ColumnArena
{
public:
    ColumnArena() = default;
    ~ColumnArena();
    ColumnArena(const ColumnArena&) = delete;
    ColumnArena& operator=(const ColumnArena&) = delete;

    // Takes a block of `bytes` when the arena has none; false when it has one or none is given.
    bool reserve(std::size_t bytes);
    // A part of `bytes` of the block, aligned to 64 bytes, or nullptr when the block has no room.
    void* carve(std::size_t bytes);
    bool owns(const void* part) const
    {
        const char* p = static_cast<const char*>(part);
        return m_block && p >= m_block && p < m_block + m_size;
    }
    // A part of carve() is no longer used: its memory goes back to the system, and the whole
    // block once no part is in use.
    void giveBack(void* part, std::size_t bytes);
    bool hasBlock() const { return m_block != nullptr; }

private:
    void release();

    char* m_block = nullptr;
    std::size_t m_size = 0;
    std::size_t m_used = 0;
    int m_parts = 0;
};

// Allocates from its arena while the arena's block has room, otherwise as std::allocator does.
// A copy of a column is allocated as usual: only the table's own columns live in its arena.
template <class T> class ColumnAllocator
{
public:
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    ColumnAllocator() = default;
    explicit ColumnAllocator(ColumnArena* arena)
        : m_arena(arena)
    {
    }
    template <class U>
    ColumnAllocator(const ColumnAllocator<U>& other)
        : m_arena(other.arena())
    {
    }

    T* allocate(std::size_t n)
    {
        if (m_arena) {
            if (void* part = m_arena->carve(n * sizeof(T)))
                return static_cast<T*>(part);
        }
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n)
    {
        if (m_arena && m_arena->owns(p))
            m_arena->giveBack(p, n * sizeof(T));
        else
            std::allocator<T>().deallocate(p, n);
    }
    ColumnAllocator select_on_container_copy_construction() const { return ColumnAllocator(); }

    ColumnArena* arena() const { return m_arena; }
    friend bool operator==(const ColumnAllocator& a, const ColumnAllocator& b)
    {
        return a.m_arena == b.m_arena;
    }

private:
    ColumnArena* m_arena = nullptr;
};

// The column of an integer or boolean field.
using IntColumn = std::vector<qint32, ColumnAllocator<qint32>>;
