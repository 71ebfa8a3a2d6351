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
// process writes path: under its FileLock.
void RemoveStaleTemporaries(const std::string& path);

// The path a chain of symbolic links at path ends in (path itself when it is no link; the end need not
// exist); empty when the chain loops or a link cannot be read.
std::string FollowLinks(const std::string& path);

// An existing regular file whose permissions let nobody write it (mode 0444): kept read-only on purpose.
bool IsReadOnlyFile(const std::string& path);

// Files can be created in the folder by this process.
bool FolderWritable(const std::string& dir);

// An exclusive advisory lock on the file lock_path (created if missing, never removed), held until the
// object is destroyed. Every process that saves the same file takes the same lock first, so their
// read-merge-write steps run one after another. Waits up to five seconds for the lock; locked() is false
// when it was not had by then, the lock file cannot be made or the file system refuses locks, and the
// caller goes on without.
class FileLock {
  public:
    explicit FileLock(const std::string& lock_path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool locked() const { return handle_ != -1; }

  private:
    intptr_t handle_ = -1;  // the system's file descriptor or handle
};

}  // namespace platform
