// The game's calls to the operating system's file interface.
#include "gui/base/system_file.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

namespace {

// Widens the seconds to 64 bits before multiplying, so that 2 s and 5 ns become 2000000005 and a
// file time compares as one integer.
std::int64_t Nanoseconds(const timespec& t) {
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

// The text before the last slash: "/a/b" gives "/a", "/a" gives "/", and "a" gives ".". Both "/"
// and "." give themselves, which is what ends the recursion in MakeFolders.
std::string Folder(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".")
           : slash == 0               ? std::string("/")
                                      : path.substr(0, slash);
}

// Makes `folder` and the folders above it where missing, readable by the user alone.
bool MakeFolders(const std::string& folder, int& error) {
    struct stat status {};
    // stat follows links, so a link to a folder counts as a folder.
    if (::stat(folder.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            return true;
        }
        error = ENOTDIR;
        return false;
    }
    if (errno != ENOENT) {
        error = errno;
        return false;
    }
    const std::string parent = Folder(folder);
    // Parents are made first, since mkdir makes only the last folder of a path.
    if (parent != folder && !MakeFolders(parent, error)) {
        return false;
    }
    // EEXIST counts as success: another process may have made the folder since the stat above.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = errno;
        return false;
    }
    return true;
}

// The process's file creation mask, read without changing it: setting it to read it would race
// with files other threads create meanwhile.
mode_t ProcessUmask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The mask stands there in octal, so "0022" is read in base 8 and gives 18, the same as
        // 022.
        if (line.rfind("Umask:", 0) == 0) {
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
        }
    }
    return 022;
}

// write may take fewer bytes than asked, so the rest is offered again until all are taken. On
// false, errno says why.
bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            // A write of 0 bytes sets no errno, and the caller would otherwise report a stale one.
            if (wrote == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

}  // namespace

TReadOnlyFile::TReadOnlyFile(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO that has no writer would wait for one. O_NOCTTY keeps a
    // terminal from becoming the process's controlling one.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat status {};
    if (fd_ < 0 || ::fstat(fd_, &status) != 0) {
        error_ = errno;
    } else if (!S_ISREG(status.st_mode)) {
        error_ = EINVAL;
    } else {
        identity_ = {status.st_dev, status.st_ino, status.st_size, Nanoseconds(status.st_mtim),
                     Nanoseconds(status.st_ctim)};
        return;
    }
    if (fd_ >= 0) {
        ::close(fd_);
        // Makes IsOpen false and keeps the destructor from closing the descriptor number a second
        // time.
        fd_ = -1;
    }
}

TReadOnlyFile::~TReadOnlyFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::int64_t TReadOnlyFile::Read(char* into, std::int64_t bytes) {
    ssize_t got = 0;
    do {
        got = ::read(fd_, into, static_cast<std::size_t>(bytes));
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        error_ = errno;
    }
    return got;
}

// Moving past the end of the file succeeds; the next Read then returns 0.
bool TReadOnlyFile::Skip(std::int64_t bytes) {
    if (::lseek(fd_, static_cast<off_t>(bytes), SEEK_CUR) < 0) {
        error_ = errno;
        return false;
    }
    return true;
}

TReplaceResult ReplaceFile(const std::string& path, std::string_view bytes, bool makeFolders,
                           int& error, bool userOnly) {
    std::string target = path;
    // A new file gets what any program's new file gets; a replaced one keeps its own mode.
    mode_t mode = 0666 & ~ProcessUmask();
    struct stat status {};
    // lstat describes a link itself, where stat would already have followed it.
    if (::lstat(path.c_str(), &status) == 0) {
        if (S_ISLNK(status.st_mode)) {
            // Through a link only to a regular file: never to a device, a FIFO or a folder, and
            // never to a place where nothing is yet.
            const std::unique_ptr<char, decltype(&::free)> resolved(
                ::realpath(path.c_str(), nullptr), &::free);
            // This stat overwrites `status`, so the mode taken below is that of the file the link
            // leads to.
            if (!resolved || ::stat(resolved.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
                return TReplaceResult::NotRegular;
            }
            target = resolved.get();
        } else if (!S_ISREG(status.st_mode)) {
            return TReplaceResult::NotRegular;
        }
        mode = status.st_mode & 0777;
    } else if (errno != ENOENT) {
        error = errno;
        return TReplaceResult::Failed;
    } else if (makeFolders && !MakeFolders(Folder(path), error)) {
        return TReplaceResult::Failed;
    }

    const auto slash = target.rfind('/');
    // The temporary file lies in the target's own folder because rename cannot cross file systems:
    // "/a/b.conf" is written as "/a/.b.conf." and six characters that mkostemp fills in.
    std::string temporary = Folder(target) + "/." +
                            (slash == std::string::npos ? target : target.substr(slash + 1)) +
                            ".XXXXXX";
    if (userOnly) {
        mode = 0600;
    }
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return TReplaceResult::Failed;
    }
    // fchmod ignores the umask, which is why a new file's mode was masked beforehand. The sync
    // comes before the rename, so the name never passes to contents not yet on disk.
    const bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Kept at once, since close may change errno.
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = !written ? writeError : errno;
        ::unlink(temporary.c_str());
        return TReplaceResult::Failed;
    }
    return TReplaceResult::Replaced;
}

std::string ExecutablePath() {
    std::string path(PATH_MAX, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) {
            return {};
        }
        // readlink cuts a long path without saying so; a completely filled buffer may hold a cut
        // one, so it is doubled and read again.
        if (static_cast<std::size_t>(length) < path.size()) {
            path.resize(static_cast<std::size_t>(length));
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::string ErrorText(int error) {
    return std::strerror(error);
}
