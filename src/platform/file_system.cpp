#include "platform/file_system.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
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

}  // namespace

std::optional<std::string> ReadFilePrefix(const std::string& path, std::size_t maxBytes, std::string* error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = DescribeErrno(errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        if (error) *error = DescribeErrno(EISDIR);
        return std::nullopt;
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
            if (error) *error = DescribeErrno(code);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

bool ReplaceFileContent(const std::string& path, const std::string& content, std::string* error) {
    struct stat old {};
    bool hadOld = ::stat(path.c_str(), &old) == 0;
    if (hadOld && S_ISDIR(old.st_mode)) {
        if (error) *error = DescribeErrno(EISDIR);
        return false;
    }
    std::string temp = FolderOf(path) + "/.quillaby-save-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        if (error) *error = DescribeErrno(errno);
        return false;
    }
    // Keep the old file's permissions; a new file gets the usual ones.
    mode_t mode = hadOld ? (old.st_mode & 07777) : 0644;
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, content) && ::fsync(fd) == 0;
    int code = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        if (error) *error = DescribeErrno(code);
    }
    return ok;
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
