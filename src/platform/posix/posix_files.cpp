// POSIX files: non-blocking opens checked to be regular files, atomic replacement with fsync, access().
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/drivers.h"
#include "platform/files.h"

namespace platform {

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

InputFile::~InputFile() {
    if (handle_ >= 0) close(static_cast<int>(handle_));
}

ReadResult InputFile::Open(const std::string& path) {
    if (handle_ >= 0) close(static_cast<int>(handle_));
    handle_ = -1;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return ReadResult::Failed;
    }
    handle_ = fd;
    return ReadResult::Ok;
}

int64_t InputFile::Read(void* buffer, size_t size) {
    if (handle_ < 0) return -1;
    for (;;) {
        const ssize_t n = read(static_cast<int>(handle_), buffer, size);
        if (n < 0 && errno == EINTR) continue;
        return n < 0 ? -1 : static_cast<int64_t>(n);
    }
}

FILE* OpenFile(const std::string& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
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

bool FolderWritable(const std::filesystem::path& dir) {
    return access(dir.c_str(), W_OK) == 0;
}

std::filesystem::path ProgramFile() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe;
}

std::string UserDataFolder() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        return "";
    }
    const std::filesystem::path dir = base / "quillane";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return "";
    return dir.string() + "/";
}

std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(utf8);
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    return path.string();
}

}  // namespace platform
