#include "files/common/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <tuple>
#include <utility>

#include "platform/format.h"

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

/// While it lives, writing past the limit on file size is an error and not the end of the program.
class SizeSignalIgnored {
public:
    ~SizeSignalIgnored() { std::signal(SIGXFSZ, Previous); }

private:
    void (*Previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// Where a chain of symbolic links leads, whether or not something is there yet.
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

/// Unlike mkstemp, leaves it to the umask and the folder who may read a new file.
int CreateTemporary(const std::filesystem::path& folder, mode_t mode, std::filesystem::path& path) {
    for (int attempt = 0;; ++attempt) {
        path = folder / Format(".plexara-%d-%d", getpid(), attempt);
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (file >= 0 || errno != EEXIST) return file;
    }
}

bool CopyPermissions(int file, const struct stat& original) {
    // Only a member of the group can keep the group, and only root the owner. Neither is worth a lost save.
    constexpr uid_t SameOwner = -1;
    if (fchown(file, original.st_uid, original.st_gid) != 0)
        std::ignore = fchown(file, SameOwner, original.st_gid);
    return fchmod(file, original.st_mode & ALLPERMS) == 0;
}

FileResult WriteAll(int file, std::string_view bytes) {
    const SizeSignalIgnored guard;
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return SystemFailure();
        if (written > 0) bytes.remove_prefix(written);
    }
    return {};
}

}  // namespace

FileResult ReadWholeFile(const std::string& path, std::string& contents) {
    // Without O_NONBLOCK, opening a pipe would wait for someone to write to it.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status;
    if (file < 0 || fstat(file, &status) != 0) return SystemFailure();
    if (!S_ISREG(status.st_mode)) return Failure(NotRegular);
    if (status.st_size > MaxFileSize) return SystemFailure(EFBIG);

    contents.resize(status.st_size);
    for (std::size_t filled = 0; filled < contents.size();) {
        const ssize_t count = read(file, contents.data() + filled, contents.size() - filled);
        if (count < 0 && errno != EINTR) return SystemFailure();
        if (count == 0) contents.resize(filled);
        if (count > 0) filled += count;
    }
    return {};
}

FileResult ReplaceFile(const std::string& path, const std::function<void(const ByteSink&)>& produce) {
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
    std::filesystem::path temporary;
    Descriptor file(CreateTemporary(folder, exists ? S_IRUSR | S_IWUSR : DEFFILEMODE, temporary));
    if (file < 0) return SystemFailure();

    FileResult result;
    produce([&](std::string_view bytes) {
        if (result) result = WriteAll(file, bytes);
    });
    if (result && !((!exists || CopyPermissions(file, original)) && fsync(file) == 0 && file.Close() &&
                    rename(temporary.c_str(), target.c_str()) == 0))
        result = SystemFailure();
    if (!result) {
        unlink(temporary.c_str());
        return result;
    }

    // Makes the rename last through a power cut, where the file system can.
    fsync(Descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)));
    return {};
}

FileResult ReplaceFile(const std::string& path, std::string_view contents) {
    if (std::ssize(contents) > MaxFileSize) return SystemFailure(EFBIG);
    return ReplaceFile(path, [&](const ByteSink& sink) { sink(contents); });
}
