// Whole-file writes that never leave a part behind, and the small file questions the settings save asks.
// Paths are UTF-8; one implementation per system (posix/, win32/).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Writes data to a new, uniquely named temporary file beside path (path + ".tmp-" and six characters),
// flushes it to disk and renames it over path, so path holds either its old contents or all of data and
// two writers never share a temporary file. An existing file's permission bits are kept. On failure
// (a full disk, a folder that cannot be written) path is untouched, the temporary file is removed and
// false is returned.
bool ReplaceFileAtomically(const std::string& path, std::string_view data);

// Removes the temporary files a killed ReplaceFileAtomically left beside path. Safe only while no other
// process writes path: under its SaveLock.
void RemoveStaleTemporaries(const std::string& path);

// The path a chain of symbolic links at path ends in (path itself when it is no link; the end need not
// exist); empty when the chain loops or a link cannot be read.
std::string FollowLinks(const std::string& path);

// An existing regular file whose permissions let nobody write it (mode 0444): kept read-only on purpose.
bool IsReadOnlyFile(const std::string& path);

// Files can be created in the folder by this process: a trial file of a name of its own is made and
// removed, so nothing already in the folder (a link, a FIFO, a folder) is opened or touched.
bool FolderWritable(const std::string& dir);

// Gives the file at path a second name beside it, path + ".bad" or, when that is taken, ".bad2",
// ".bad3" ..., never replacing anything, and puts that name in moved_to. path itself may keep its
// name until it is replaced. False when no such name could be made.
bool MoveAside(const std::string& path, std::string& moved_to);

// An exclusive advisory lock for saving the file at path, held until the object is destroyed. Every
// process that saves the same file takes the same lock first, so their read-merge-write steps run one
// after another. It is held on something every such process can lock whatever stands beside the file:
// on POSIX the folder itself, on Windows path + ".lock" opened without following links. Waits up to
// five seconds for the lock; locked() is false when it was not had by then or the system refuses it,
// and the caller then needs another way to keep saves apart.
class SaveLock {
  public:
    explicit SaveLock(const std::string& path);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    bool locked() const { return handle_ != -1; }

  private:
    intptr_t handle_ = -1;  // the system's file descriptor or handle
};

}  // namespace platform
