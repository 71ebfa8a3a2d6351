// POSIX file access for the settings file: capped reads and atomic replacement.
#include "persistence/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quillane {
namespace {

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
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

ReadResult ReadFileCapped(const std::string& path, size_t max_bytes, std::string& out) {
    out.clear();
    // Non-blocking so that a FIFO in the file's place cannot hang start-up; it is refused below.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    struct stat st {};
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // Read to one byte past the cap rather than trusting st_size: the file may grow while it is read.
    char buffer[4096];
    while (ok) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        out.append(buffer, static_cast<size_t>(n));
        if (out.size() > max_bytes) ok = false;
    }
    close(fd);
    if (!ok) {
        out.clear();
        return ReadResult::Failed;
    }
    return ReadResult::Ok;
}

bool ReplaceFileAtomically(const std::string& path, std::string_view data) {
    const std::string temp = path + ".tmp";
    struct stat old {};
    const bool has_old = stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    // A leftover from a crashed save is removed; O_EXCL then refuses to write through a planted link.
    unlink(temp.c_str());
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = (!has_old || fchmod(fd, old.st_mode & 0777) == 0) && WriteAll(fd, data) && fsync(fd) == 0;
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

}  // namespace quillane
