#include "files/common/whole_file.h"

#include <fcntl.h>
#include <linux/limits.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <tuple>
#include <utility>

namespace {

// The files that we write hold their lengths in 32 bits.
constexpr std::int64_t MaxFileSize = std::numeric_limits<std::int32_t>::max();

constexpr const char* NotRegular = "not a regular file";

FileResult SystemFailure(int error = errno) { return Failure(std::strerror(error)); }

class Descriptor {
public:
    explicit Descriptor(int number) : Number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    operator int() const { return Number; }
    bool Close() { return Number >= 0 && close(std::exchange(Number, -1)) == 0; }

private:
    int Number;
};

/// While it lives, a signal that would end the program goes to `handler` instead.
class SignalCaught {
public:
    SignalCaught(int signal, void (*handler)(int)) : Signal(signal) {
        sigaction(Signal, nullptr, &Previous);
        if (Previous.sa_handler == SIG_DFL) std::signal(Signal, handler);
    }
    SignalCaught(const SignalCaught&) = delete;
    SignalCaught& operator=(const SignalCaught&) = delete;
    ~SignalCaught() { sigaction(Signal, &Previous, nullptr); }

private:
    int Signal;
    struct sigaction Previous;
};

/// The name of the file that one save writes. Saves are made on one thread, but one may begin while another
/// is under way, so each leads to the one that it began inside.
struct TemporaryName {
    char Path[PATH_MAX] = "";
    const TemporaryName* Outer = nullptr;
};

/// The newest save's, while it owns a file of that name: before, the path may be half written or name
/// another's file. A signal handler reads it.
std::atomic<const TemporaryName*> Owned = nullptr;
static_assert(decltype(Owned)::is_always_lock_free);

void RemoveTemporariesAndEnd(int signal) {
    for (const TemporaryName* name = Owned; name; name = name->Outer) unlink(name->Path);
    std::signal(signal, SIG_DFL);
    raise(signal);
}

/// Unlike mkstemp, leaves it to the umask and the folder who may read a new file. The name is Owned if the
/// file is made.
int CreateTemporary(TemporaryName& name, const std::filesystem::path& folder, mode_t mode) {
    for (int attempt = 0;; ++attempt) {
        const int length =
            std::snprintf(name.Path, PATH_MAX, "%s/.plexara-%d-%d", folder.c_str(), getpid(), attempt);
        if (length >= PATH_MAX) {
            errno = ENAMETOOLONG;  // cut short, it could name some other file
            return -1;
        }
        const int file = open(name.Path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (file >= 0) {
            name.Outer = Owned;
            Owned = &name;
        }
        if (file >= 0 || errno != EEXIST) return file;
    }
}

/// With a list, the mode's group bits are the most that the list may grant, and not what the group may do.
bool CopyAccessList(int file, const std::string& original) {
    constexpr const char* Name = "system.posix_acl_access";
    const auto thereIsNone = [] { return errno == ENODATA || errno == ENOTSUP; };

    std::string list(XATTR_SIZE_MAX, '\0');
    const ssize_t size = getxattr(original.c_str(), Name, list.data(), list.size());
    if (size >= 0) return fsetxattr(file, Name, list.data(), size, 0) == 0;
    // The new file may have got one from its folder.
    return thereIsNone() && (fremovexattr(file, Name) == 0 || thereIsNone());
}

bool CopyPermissions(int file, const std::string& path, const struct stat& original) {
    // Only a member of the group can keep the group, and only root the owner. Neither is worth a lost save.
    constexpr uid_t SameOwner = -1;
    if (fchown(file, original.st_uid, original.st_gid) != 0)
        std::ignore = fchown(file, SameOwner, original.st_gid);
    return CopyAccessList(file, path) && fchmod(file, original.st_mode & ALLPERMS) == 0;
}

FileResult WriteAll(int file, std::string_view bytes) {
    const SignalCaught sizeLimit(SIGXFSZ, SIG_IGN);  // which makes writing past it an error
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return SystemFailure();
        if (written > 0) bytes.remove_prefix(written);
    }
    return {};
}

/// Reads on until `contents` has `size` bytes, or the file ends.
FileResult ReadUpTo(int file, std::size_t size, std::string& contents) {
    std::size_t filled = contents.size();
    for (contents.resize(size); filled < contents.size();) {
        const ssize_t count = read(file, contents.data() + filled, contents.size() - filled);
        if (count < 0 && errno != EINTR) return SystemFailure();
        if (count == 0) contents.resize(filled);
        if (count > 0) filled += count;
    }
    return {};
}

}  // namespace

std::filesystem::path FollowLinks(std::filesystem::path path) {
    constexpr int MaxLinks = 40;
    for (int i = 0; i < MaxLinks; ++i) {
        std::error_code noLink;
        const std::filesystem::path target = std::filesystem::read_symlink(path, noLink);
        if (noLink) break;
        path = path.parent_path() / target;
    }
    return path;
}

FileResult ReadWholeFile(const std::string& path, std::string& contents, StartCheck check) {
    // Without O_NONBLOCK, opening a pipe would wait for someone to write to it.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status;
    if (file < 0 || fstat(file, &status) != 0) return SystemFailure();
    if (!S_ISREG(status.st_mode)) return Failure(NotRegular);
    if (status.st_size > MaxFileSize) return SystemFailure(EFBIG);

    constexpr off_t StartSize = 4096;
    contents.clear();
    FileResult result = ReadUpTo(file, std::min(status.st_size, StartSize), contents);
    if (result) result = check(contents);
    return result ? ReadUpTo(file, status.st_size, contents) : result;
}

FileResult ReplaceFile(const std::string& path, const ByteProducer& produce) {
    struct stat original;
    const bool exists = stat(path.c_str(), &original) == 0;
    if (!exists && errno != ENOENT) return SystemFailure();
    if (exists) {
        if (!S_ISREG(original.st_mode)) return Failure(NotRegular);
        // A rename doesn't ask, and root may write to anything, so the mode is looked at as well.
        if (!(original.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))) return Failure("the file is read-only");
        if (access(path.c_str(), W_OK) != 0) return SystemFailure();
    }

    const std::filesystem::path target = FollowLinks(path);
    const std::filesystem::path folder = target.parent_path() / ".";
    const SignalCaught endings[] = {{SIGINT, RemoveTemporariesAndEnd},
                                    {SIGTERM, RemoveTemporariesAndEnd},
                                    {SIGHUP, RemoveTemporariesAndEnd}};
    TemporaryName temporary;
    Descriptor file(CreateTemporary(temporary, folder, exists ? S_IRUSR | S_IWUSR : DEFFILEMODE));
    if (file < 0) return SystemFailure();

    FileResult result;
    produce([&](std::string_view bytes) {
        if (result) result = WriteAll(file, bytes);
    });
    if (result && !((!exists || CopyPermissions(file, path, original)) && fsync(file) == 0 && file.Close() &&
                    rename(temporary.Path, target.c_str()) == 0))
        result = SystemFailure();
    if (!result) unlink(temporary.Path);
    Owned = temporary.Outer;
    if (!result) return result;

    // Makes the rename last through a power cut, where the file system can.
    fsync(Descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)));
    return {};
}

FileResult ReplaceFile(const std::string& path, std::string_view contents) {
    if (std::ssize(contents) > MaxFileSize) return SystemFailure(EFBIG);
    return ReplaceFile(path, [&](const ByteSink& sink) { sink(contents); });
}
