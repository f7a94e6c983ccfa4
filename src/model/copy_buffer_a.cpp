// Copy buffer A kept in memory for the program's run.
#include "model/copy_buffer_a.h"

std::vector<copyRecord_Memory>& copyBufferA()
{
    static std::vector<copyRecord_Memory> buffer;
    return buffer;
}

bool clear_copyTarget()
{
    copyBufferA().clear();
    return true;
}

bool put_copyRecord_A(int index, const copyRecord_Memory& record)
{
    std::vector<copyRecord_Memory>& buffer = copyBufferA();
    if (index < 0 || size_t(index) == buffer.size()) {
        buffer.push_back(record);
        return true;
    }
    if (size_t(index) > buffer.size())
        return false;
    buffer[size_t(index)] = record;
    return true;
}

bool get_copyRecord_A(int index, copyRecord_Memory& record)
{
    const std::vector<copyRecord_Memory>& buffer = copyBufferA();
    if (index < 0 || size_t(index) >= buffer.size())
        return false;
    record = buffer[size_t(index)];
    return true;
}
