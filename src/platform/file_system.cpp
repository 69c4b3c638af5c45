#include "platform/file_system.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <string_view>
#include <sys/file.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string DescribeErrno(int code) { return std::strerror(code); }

// The folder part of a path, for placing the temporary file beside the target.
std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}


constexpr std::string_view kTemporaryPrefix = ".quillaby-save-";
constexpr std::string_view kTemporaryPattern = "XXXXXX";   // what mkstemp fills in

// Why a path that exists cannot be read or written as a level-set file.
std::string NotARegularFile(mode_t mode) {
    if (S_ISDIR(mode)) return DescribeErrno(EISDIR);
    const char* what = S_ISFIFO(mode) ? "a named pipe" : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                       : S_ISSOCK(mode)                  ? "a socket"
                                                         : "not a file";
    return std::string("This is ") + what + ", not a regular file.";
}

// Follows a chain of symbolic links to the path it ends at, which need not exist yet; a
// relative link is read from the folder that holds it. 0, or the error that stopped it.
int FinalTarget(const std::string& path, std::string& target) {
    target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(info.st_mode)) return 0;
        std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0) return errno;
        if (static_cast<std::size_t>(n) >= link.size()) return ENAMETOOLONG;   // changed while read
        link.resize(static_cast<std::size_t>(n));
        target = link.front() == '/' ? link : FolderOf(target) + "/" + link;
    }
    return ELOOP;
}

// A temporary file beside the target, held under an exclusive lock for as long as the save
// runs; the lock goes with the process, which is how a later save tells a live save's
// temporary from one a killed save left behind. -1 with errno on failure.
int CreateLockedTemporary(const std::string& folder, std::string& temp) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        temp = folder + "/" + std::string(kTemporaryPrefix) + std::string(kTemporaryPattern);
        int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0) return -1;
        struct stat mine {}, named {};
        // Another save may have taken it for stale between its creation and the lock.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &mine) == 0 && ::stat(temp.c_str(), &named) == 0 &&
            mine.st_ino == named.st_ino && mine.st_dev == named.st_dev)
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Removes the temporaries that saves of this program killed part-way left in the folder:
// this user's regular files named like them that no running save holds locked.
void RemoveStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() != kTemporaryPrefix.size() + kTemporaryPattern.size() || name.rfind(kTemporaryPrefix, 0) != 0)
            continue;
        const std::string path = folder + "/" + std::string(name);
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) continue;
        struct stat info {}, named {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &named) == 0 &&
            named.st_ino == info.st_ino && named.st_dev == info.st_dev)
            ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

// Makes a rename in the folder durable. A file system that cannot sync a folder says so
// with EINVAL; the rename stands there as well as it can.
bool SyncFolder(const std::string& folder, int& code) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        code = errno;
        return false;
    }
    bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    code = errno;
    ::close(fd);
    return ok;
}

}  // namespace

std::optional<std::string> ReadFilePrefix(const std::string& path, std::size_t maxBytes, std::string* error) {
    auto fail = [&](const std::string& reason) -> std::optional<std::string> {
        if (error) *error = reason;
        return std::nullopt;
    };
    // Only a regular file is read: a named pipe or a device would block the program in open
    // or read for as long as nobody writes. The check comes before opening, and opening does
    // not wait in any case, for the path may change in between.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return fail(DescribeErrno(errno));
    if (!S_ISREG(info.st_mode)) return fail(NotARegularFile(info.st_mode));
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return fail(DescribeErrno(errno));
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const std::string reason = NotARegularFile(info.st_mode);
        ::close(fd);
        return fail(reason);
    }
    std::string text;
    char buffer[65536];
    while (text.size() < maxBytes) {
        std::size_t want = std::min(sizeof buffer, maxBytes - text.size());
        ssize_t n = ::read(fd, buffer, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            int code = errno;
            ::close(fd);
            return fail(DescribeErrno(code));
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

bool ReplaceFileContent(const std::string& path, const std::string& content, std::string* error) {
    auto fail = [&](int code) {
        if (error) *error = DescribeErrno(code);
        return false;
    };
    // Saving to a symbolic link saves the file it leads to; the link stays.
    std::string target;
    if (int code = FinalTarget(path, target); code != 0) return fail(code);
    struct stat old {};
    bool hadOld = ::stat(target.c_str(), &old) == 0;
    if (hadOld && S_ISDIR(old.st_mode)) return fail(EISDIR);
    if (hadOld && !S_ISREG(old.st_mode)) {
        if (error) *error = NotARegularFile(old.st_mode);
        return false;
    }
    const std::string folder = FolderOf(target);
    RemoveStaleTemporaries(folder);

    std::string temp;
    int fd = CreateLockedTemporary(folder, temp);
    if (fd < 0) return fail(errno);
    // Keep the old file's permissions; a new file gets the usual ones.
    mode_t mode = hadOld ? (old.st_mode & 07777) : 0644;
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, content) && ::fsync(fd) == 0;
    int code = errno;
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        code = errno;
    }
    if (!ok) ::unlink(temp.c_str());
    // Closing only now keeps the temporary locked, so no other save takes it for stale.
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    // The new name is on disk only once the folder is: a power cut could otherwise bring
    // back the old file, or none.
    if (ok && !SyncFolder(folder, code)) ok = false;
    return ok ? true : fail(code);
}

void RemoveLeftoverTemporaries(const std::string& path) {
    std::string target;
    if (FinalTarget(path, target) == 0) RemoveStaleTemporaries(FolderOf(target));
}

std::optional<unsigned long long> FileLength(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return static_cast<unsigned long long>(info.st_size);
}

bool SameExistingFile(const std::string& a, const std::string& b) {
    struct stat first {}, second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool FileExists(const std::string& path) { return PathExists(path, false); }

bool PathExists(const std::string& path, bool foldersCount) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    return S_ISREG(info.st_mode) || (foldersCount && S_ISDIR(info.st_mode));
}

bool IsReadOnlyPath(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    bool noWriteBits = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    return noWriteBits || ::access(path.c_str(), W_OK) != 0;
}
