// POSIX whole-file writes through a unique temporary file, link following, and advisory locks.
#include "platform/file_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

constexpr std::string_view kTempInfix = ".tmp-";
// mkstemp's six random characters.
constexpr size_t kTempSuffix = 6;

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, std::string_view data) {
    struct stat old {};
    const bool has_old = stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    // mkstemp creates the name with O_EXCL, so it never writes through a link planted there.
    std::string temp = path + std::string(kTempInfix) + std::string(kTempSuffix, 'X');
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    const mode_t mode = has_old ? (old.st_mode & 0777) : 0644;
    bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, data) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk only with its folder; the new file is in place either way.
    const int dir = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

void RemoveStaleTemporaries(const std::string& path) {
    const std::string folder = FolderOf(path);
    const std::string prefix = NameOf(path) + std::string(kTempInfix);
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> stale;
    while (const dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        if (name.size() == prefix.size() + kTempSuffix && name.compare(0, prefix.size(), prefix) == 0)
            stale.push_back(folder + "/" + name);
    }
    closedir(dir);
    for (const std::string& name : stale) {
        struct stat st {};
        if (lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode)) unlink(name.c_str());
    }
}

std::string FollowLinks(const std::string& path) {
    std::string at = path;
    // The kernel's own limit on links followed in one lookup.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (lstat(at.c_str(), &st) != 0) return errno == ENOENT ? at : std::string();
        if (!S_ISLNK(st.st_mode)) return at;
        std::vector<char> target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = readlink(at.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<size_t>(n) >= target.size()) return "";
        const std::string link(target.data(), static_cast<size_t>(n));
        at = !link.empty() && link.front() == '/' ? link : FolderOf(at) + "/" + link;
    }
    return "";
}

bool IsReadOnlyFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0;
}

bool FolderWritable(const std::string& dir) {
    // mkstemp creates a new name with O_EXCL: it never follows a link or opens a FIFO planted there.
    std::string probe = (dir.empty() ? std::string(".") : dir) + "/.quillane-write-test-XXXXXX";
    const int fd = mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) return false;
    close(fd);
    unlink(probe.c_str());
    return true;
}

bool MoveAside(const std::string& path, std::string& moved_to) {
    for (int n = 1; n < 1000; ++n) {
        const std::string name = path + ".bad" + (n == 1 ? std::string() : std::to_string(n));
        // A hard link never replaces what has the name already; the old name stays until it is
        // replaced, so the file is never missing. A file system without hard links renames instead.
        int result = link(path.c_str(), name.c_str());
        if (result != 0 && errno != EEXIST) {
            struct stat st {};
            if (lstat(name.c_str(), &st) == 0) continue;
            result = rename(path.c_str(), name.c_str());
        }
        if (result == 0) {
            moved_to = name;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

SaveLock::SaveLock(const std::string& path) {
    // Anyone who may save in the folder may lock it, and nothing planted beside the file (a link, a
    // folder, a file of another owner) stands in the way.
    const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // A save holds the lock for milliseconds; one held far longer belongs to a stopped process, and
    // the shut-down goes on without it rather than hang.
    constexpr int kTries = 500;
    const timespec pause{0, 10 * 1000 * 1000};
    for (int n = 0; n < kTries; ++n) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            handle_ = fd;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        nanosleep(&pause, nullptr);
    }
    close(fd);
}

SaveLock::~SaveLock() {
    if (handle_ != -1) close(static_cast<int>(handle_));
}

}  // namespace platform
