// The game's only calls to the operating system's file interface: opening without blocking,
// reading and skipping on one descriptor, replacing a file whole, and the executable's path.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>

// What tells one version of a file from another: a file swapped or rewritten differs in at
// least one of these (but a write through a shared mapping may change none of them).
struct TFileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const TFileIdentity&) const = default;
};

// A regular file open for reading. Opening never blocks, and the type is checked on the opened
// descriptor itself, so that a FIFO or a device swapped in after any check cannot hold the game.
class TReadOnlyFile {
public:
    // Opens `path`; IsOpen() is false when it cannot be opened or is no regular file, and
    // Error() then says why (an errno value; EINVAL for a file that is no regular file).
    explicit TReadOnlyFile(const std::string& path);
    ~TReadOnlyFile();
    TReadOnlyFile(const TReadOnlyFile&) = delete;
    TReadOnlyFile& operator=(const TReadOnlyFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Error() const { return error_; }
    const TFileIdentity& Identity() const { return identity_; }

    // Reads up to `bytes` bytes into `into`: the count read, 0 at the end of the file, or -1
    // with Error() set. Interrupted reads are resumed.
    std::int64_t Read(char* into, std::int64_t bytes);
    // Moves the reading position `bytes` on without reading; false with Error() set on failure.
    bool Skip(std::int64_t bytes);

private:
    int fd_ = -1;
    int error_ = 0;
    TFileIdentity identity_;
};

// How a file was found before it is replaced.
enum class TReplaceResult { Replaced, NotRegular, Failed };

// Replaces the file at `path` with `bytes` as one step: a new file beside it, written, synced
// and renamed over it, so that a reader sees the old contents or the new, never a part. Only a
// regular file, or a path where nothing is yet, is replaced; a link is followed only to a
// regular file (the file it names is replaced, the link stays), never to a device, a FIFO or a
// directory. With `makeFolders`, folders missing on the way are made, for the user alone. The
// file keeps the mode it had (a new one gets what the umask leaves), or with `userOnly` is
// readable and writable by its user alone. Every write is checked, and the file synced, before it
// takes the name. On Failed, `error` holds the errno value; nothing at `path` has changed.
TReplaceResult ReplaceFile(const std::string& path, std::string_view bytes, bool makeFolders,
                           int& error, bool userOnly = false);

// The running program's own file, as the bytes the system names it by (which need not be valid
// UTF-8); empty where the system cannot tell.
std::string ExecutablePath();

// The system's description of an errno value.
std::string ErrorText(int error);
