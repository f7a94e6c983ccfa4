// Feeds arbitrary bytes to the library container reader as a ".qld" file: every input must end
// in a loaded slot or in the reader's failure, without a crash, a hang or an oversized
// allocation; a slot that loads is then read object by object.
#include "formats/library/symbib_container.h"
#include "library_fuzz_common.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (symbib_load_container_bytes(1, bytes))
        exerciseLibrarySlot(1);
    symbib_reset_state();
    return 0;
}
