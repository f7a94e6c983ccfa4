// The resident memory of the running process, for benchmarks that report what a filled store
// or table takes.
#pragma once

#include <QByteArray>
#include <QFile>

// Resident memory of the process in kB, from /proc/self/status; 0 when it cannot be read.
inline double residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble();
    }
    return 0;
}
