// The log's system layer on POSIX: O_APPEND writes (each one atomic append on a local file
// system) and a bounded flock(2) on a lock file beside the log, which keeps the rotation count.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>

#include "base/posix_support.hpp"
#include "log/log_system.hpp"

namespace kelvara::logger::log_system {

struct LogFile::Impl {
    posix::UniqueFd fd;
    int error = 0;  // why the last append fell short
};

LogFile::LogFile() : impl_(std::make_unique<Impl>()) {}
LogFile::~LogFile() { close(); }

Result<> LogFile::open(const std::filesystem::path& file) {
    close();
    // Read for the check of the last byte, else append only; the first refusal tells why.
    // The user's alone (0600): the log tells what the program did. A file
    // of this user's made looser before is closed to others too; what is no
    // file (a device such as /dev/null in its place) keeps its mode.
    impl_->fd.reset(::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600));
    const int first = errno;
    if (!is_open() && first == EACCES)
        impl_->fd.reset(::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
    if (!is_open()) return failure(std::strerror(first));
    struct stat st {};
    if (::fstat(impl_->fd.get(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        (st.st_mode & 077) != 0)
        (void)::fchmod(impl_->fd.get(), st.st_mode & 0700);
    return {};
}

void LogFile::close() { impl_->fd.reset(); }
bool LogFile::is_open() const { return impl_->fd.valid(); }
// lseek, not fstat: a time stamp asked for before each write makes every write dirty the inode.
std::optional<std::uint64_t> LogFile::size() const {
    const off_t end = ::lseek(impl_->fd.get(), 0, SEEK_END);
    return end < 0 ? std::nullopt : std::optional<std::uint64_t>(end);
}

bool LogFile::ends_mid_line() const {
    const std::uint64_t n = size().value_or(0);
    char last = '\n';
    return n > 0 && ::pread(impl_->fd.get(), &last, 1, off_t(n - 1)) == 1 && last != '\n';
}
// A write cut short (at a size limit, on a full disk) says why when the rest is tried, once.
std::size_t LogFile::append(std::string_view bytes) {
    std::size_t done = 0;
    for (int tries = 0; done < bytes.size() && tries < 2;) {
        const ssize_t n = ::write(impl_->fd.get(), &bytes[done], bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n), ++tries;
    }
    impl_->error = done == bytes.size() ? 0 : errno;
    return done;
}

LogFile::NoRoom LogFile::out_of_room() const {
    if (impl_->error == EFBIG) return NoRoom::FileTooLarge;
    return impl_->error == ENOSPC || impl_->error == EDQUOT ? NoRoom::DiskFull : NoRoom::No;
}
bool LogFile::truncate(std::uint64_t size) {
    return ::ftruncate(impl_->fd.get(), off_t(size)) == 0;
}
bool LogFile::is_at(const std::filesystem::path& file) const {
    struct stat held = {}, named = {};
    return ::fstat(impl_->fd.get(), &held) == 0 && ::stat(file.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

struct ProcessLock::Impl {
    posix::UniqueFd fd;  // the lock file: a plain file of this user's, never a link
    std::uint64_t rotations = 0;
};

ProcessLock::ProcessLock(const std::filesystem::path& file) : impl_(std::make_unique<Impl>()) {
    const std::string lock = file.string() + ".lock";
    impl_->fd.reset(::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    struct stat st = {};
    if (::fstat(impl_->fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        impl_->fd.reset();
}

ProcessLock::~ProcessLock() = default;
ProcessLock::Taken ProcessLock::lock(int wait_ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    for (useconds_t pause = 10; ::flock(impl_->fd.get(), LOCK_EX | LOCK_NB) != 0;
         pause = pause < 1000 ? pause * 2 : 1000) {
        if (errno != EWOULDBLOCK && errno != EINTR) return Taken::NotHeld;  // no lock file
        if (std::chrono::steady_clock::now() >= until) return Taken::TimedOut;
        ::usleep(pause);
    }
    std::uint64_t count = 0;
    if (::pread(impl_->fd.get(), &count, sizeof count, 0) == sizeof count) impl_->rotations = count;
    return Taken::Held;
}

void ProcessLock::unlock() { (void)::flock(impl_->fd.get(), LOCK_UN); }
std::uint64_t ProcessLock::rotations() const { return impl_->rotations; }
void ProcessLock::count_rotation() {
    ++impl_->rotations;
    (void)::pwrite(impl_->fd.get(), &impl_->rotations, sizeof impl_->rotations, 0);
}

Result<> move_file(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return {};
    return failure(std::string("rename failed: ") + std::strerror(errno));
}
Result<> remove_file(const std::filesystem::path& file) {
    if (::unlink(file.c_str()) == 0 || errno == ENOENT) return {};
    return failure(std::string("unlink failed: ") + std::strerror(errno));
}
bool file_exists(const std::filesystem::path& file) { return ::access(file.c_str(), F_OK) == 0; }
void keep_running_past_file_size_limit() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace kelvara::logger::log_system
