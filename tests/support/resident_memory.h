// The resident memory of the running process, for benchmarks that report what a filled store
// or table takes, and for tests that bound what a piece of work takes at its peak.
#pragma once

#include <QByteArray>
#include <QFile>

// A "Vm...:" value of /proc/self/status in kB; 0 when it cannot be read.
inline double processStatusKilobytes(const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').front().toDouble();
    }
    return 0;
}

// Resident memory of the process in kB.
inline double residentKilobytes()
{
    return processStatusKilobytes("VmRSS:");
}

// The most resident memory the process has had in kB since it started or since
// resetPeakResidentMemory().
inline double peakResidentKilobytes()
{
    return processStatusKilobytes("VmHWM:");
}

// Sets the peak to the present resident memory; false when the system does not allow it.
inline bool resetPeakResidentMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}
