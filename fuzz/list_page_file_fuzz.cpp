// Feeds arbitrary bytes to the list page file reader: every input is read or refused without a
// crash, a hang or an allocation sized by a count, and a refused one leaves no rows behind.
#include "formats/list_page_file.h"

#include <QByteArray>
#include <QtEndian>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    qint32 projID = 0;
    qint32 listId = 0;
    if (size >= 12) {
        projID = qFromLittleEndian<qint32>(data + 4);
        listId = qFromLittleEndian<qint32>(data + 8);
    }
    listaTables() = ListaTables {};
    qint32 magic = 0;
    const qint32 count = decode_lista_file(bytes, listId, projID, magic);
    const int rows = listaTable().rowCount();
    if (count == 0 && (rows != 0 || magic != 0))
        std::abort();
    if (count > 0 && rows < count)
        std::abort();
    if (count > 0)
        encode_lista_file(listaTable(), listId, count, projID);
    return 0;
}
