// Feeds arbitrary typed-file projects of versions 1.x to the upgrade: the version steps and the
// conversion into the store must end in a project or a failure, without a crash, a hang or an
// oversized allocation. The input packs the project's files (project_v1_fuzz_files.h).
#include "formats/project_upgrade_v1.h"
#include "model/column_store.h"
#include "platform/byte_stream.h"
#include "project_v1_fuzz_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

// The notices the upgrade shows go to the log without a window: not wanted here.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/");
    QDir().mkpath(folder + QStringLiteral("Data"));
    ByteReader in(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    while (in.remaining() >= 3) {
        const quint8 selector = in.u8();
        const quint16 length = in.u16();
        QByteArray bytes;
        in.readBytes(std::min<qint64>(length, in.remaining()), bytes);
        QFile file(folder + kFuzzV1Files[selector % kFuzzV1Files.size()]);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    run_project_upgrade_v1(V1ProjectFiles { folder, QStringLiteral("Old") });
    clear_project_lists();
    return 0;
}
