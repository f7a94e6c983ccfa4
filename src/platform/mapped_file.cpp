// The mapping and its fault guard: while a mapping lives, a SIGBUS handler stands in front of
// the one before it. A fault inside a guarded mapping (its file was shortened, so the pages past
// the new end have no data) puts anonymous zero pages over the rest of the mapping and marks it;
// the read that faulted then goes on with zeros. Any other fault goes to the handler before.
#include "platform/mapped_file.h"

#include <QFile>
#include <array>
#include <csignal>
#include <cstdint>
#include <limits>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

struct GuardedRange {
    char* volatile begin = nullptr;
    volatile std::size_t size = 0;
    volatile sig_atomic_t faulted = 0;
};

// Few mappings live at once (one archive being restored); a mapping without a free slot is not
// made.
constexpr int kGuardSlots = 8;

struct FaultGuard {
    std::array<GuardedRange, kGuardSlots> ranges;
    int active = 0;
    struct sigaction previous {
    };
};

FaultGuard& faultGuard()
{
    static FaultGuard guard;
    return guard;
}

void onBusError(int signal, siginfo_t* info, void* context)
{
    FaultGuard& guard = faultGuard();
    char* const at = static_cast<char*>(info->si_addr);
    for (GuardedRange& range : guard.ranges) {
        char* const begin = range.begin;
        if (begin == nullptr || at < begin || at >= begin + range.size)
            continue;
        const std::uintptr_t pageSize = std::uintptr_t(sysconf(_SC_PAGESIZE));
        char* const page = reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(at) & ~(pageSize - 1));
        const std::size_t rest = std::size_t(begin + range.size - page);
        if (mmap(page, rest, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED)
            break;
        range.faulted = 1;
        return;
    }
    // Not ours: the handler before takes it, or the default action ends the program as it would
    // have without the guard (the faulting instruction runs again under it).
    if (guard.previous.sa_flags & SA_SIGINFO) {
        if (guard.previous.sa_sigaction != nullptr) {
            guard.previous.sa_sigaction(signal, info, context);
            return;
        }
    } else if (guard.previous.sa_handler != SIG_DFL && guard.previous.sa_handler != SIG_IGN) {
        guard.previous.sa_handler(signal);
        return;
    }
    sigaction(SIGBUS, &guard.previous, nullptr);
}

int addGuard(char* begin, std::size_t size)
{
    FaultGuard& guard = faultGuard();
    for (int slot = 0; slot < kGuardSlots; ++slot) {
        GuardedRange& range = guard.ranges[std::size_t(slot)];
        if (range.begin != nullptr)
            continue;
        if (guard.active == 0) {
            struct sigaction action {
            };
            action.sa_sigaction = onBusError;
            action.sa_flags = SA_SIGINFO;
            sigemptyset(&action.sa_mask);
            if (sigaction(SIGBUS, &action, &guard.previous) != 0)
                return -1;
        }
        range.faulted = 0;
        range.size = size;
        range.begin = begin;
        ++guard.active;
        return slot;
    }
    return -1;
}

void removeGuard(int slot)
{
    FaultGuard& guard = faultGuard();
    GuardedRange& range = guard.ranges[std::size_t(slot)];
    range.begin = nullptr;
    range.size = 0;
    if (--guard.active == 0)
        sigaction(SIGBUS, &guard.previous, nullptr);
}

} // namespace

MappedFile::MappedFile(const QFile& file)
    : m_handle(file.handle())
{
    struct stat status {
    };
    if (m_handle < 0 || fstat(m_handle, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0
        || quint64(status.st_size) > quint64(std::numeric_limits<qsizetype>::max()))
        return;
    void* data = mmap(nullptr, std::size_t(status.st_size), PROT_READ, MAP_SHARED, m_handle, 0);
    if (data == MAP_FAILED)
        return;
    m_guard = addGuard(static_cast<char*>(data), std::size_t(status.st_size));
    if (m_guard < 0) {
        munmap(data, std::size_t(status.st_size));
        return;
    }
    m_size = status.st_size;
    m_bytes = QByteArray::fromRawData(static_cast<const char*>(data), qsizetype(m_size));
}

MappedFile::~MappedFile()
{
    if (m_guard < 0)
        return;
    void* data = const_cast<char*>(m_bytes.constData());
    m_bytes = QByteArray();
    removeGuard(m_guard);
    munmap(data, std::size_t(m_size));
}

bool MappedFile::shortened() const
{
    if (m_guard >= 0 && faultGuard().ranges[std::size_t(m_guard)].faulted != 0)
        return true;
    struct stat status {
    };
    return m_handle >= 0 && (fstat(m_handle, &status) != 0 || status.st_size < m_size);
}
