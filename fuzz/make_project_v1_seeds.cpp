// Writes the seeds of the typed-file project fuzz target: the test fixture's small project in
// the files of every version from 1.0.0 to 1.1.9, packed as the target reads its input.
#include "formats/v1_project_fixture.h"
#include "project_v1_fuzz_files.h"

#include <QFile>
#include <QtEndian>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_project_v1_seeds <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    bool ok = true;
    for (const auto& [minor, build] : v1fixture::kVersions) {
        QByteArray packed;
        const v1fixture::Project project(minor, build);
        for (const auto& [path, bytes] : project.files()) {
            const qsizetype selector = kFuzzV1Files.indexOf(path);
            if (selector < 0 || bytes.size() > 0xFFFF)
                return 1; // the fixture and the packing disagree
            char length[2];
            qToLittleEndian(quint16(bytes.size()), length);
            packed += char(selector);
            packed += QByteArray(length, 2);
            packed += bytes;
        }
        QFile file(folder + QStringLiteral("project_1_%1_%2.bin").arg(minor).arg(build));
        ok = ok && file.open(QIODevice::WriteOnly) && file.write(packed) == packed.size();
    }
    return ok ? 0 : 1;
}
