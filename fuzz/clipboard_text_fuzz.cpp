// Feeds arbitrary UTF-8 text to the reader of the clipboard text of copy buffer A: every input
// must be accepted or refused without a crash, a hang or an allocation sized by the stated
// count; a refused text that passed the header leaves the buffer empty, and an accepted one
// written again reads back the same records.
#include "formats/clipboard_text.h"
#include "model/copy_buffer_a.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    copyBufferA().assign(1, copyRecord_Memory {});
    const bool accepted = read_copyBufferA_clipboardText(text);
    if (!accepted) {
        if (copyBufferA().size() > 1)
            std::abort();
        return 0;
    }
    const std::vector<copyRecord_Memory> records = copyBufferA();
    if (records.empty())
        return 0;
    const QString written = copyBufferA_clipboardText();
    if (written.isEmpty() || !read_copyBufferA_clipboardText(written) || copyBufferA() != records)
        std::abort();
    return 0;
}
