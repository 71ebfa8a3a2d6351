// POSIX files: non-blocking opens checked to be regular files, the program's path and the XDG folder.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/drivers.h"
#include "platform/files.h"

namespace platform {

InputFile::~InputFile() {
    if (handle_ >= 0) close(static_cast<int>(handle_));
}

// Can be called again on the same object: the earlier descriptor is closed first, and after a
// failure handle_ stays -1, so Read returns -1.
ReadResult InputFile::Open(const std::string& path) {
    if (handle_ >= 0) close(static_cast<int>(handle_));
    handle_ = -1;
    // Without O_NONBLOCK, opening a FIFO that has no writer would block here, before the check
    // below could refuse it.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    struct stat st {};
    // Checks the open descriptor, not the path, so a file swapped in after the open cannot slip
    // past.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return ReadResult::Failed;
    }
    handle_ = fd;
    size_ = static_cast<int64_t>(st.st_size);
    return ReadResult::Ok;
}

// May return fewer bytes than asked for, and 0 at the end of the file; -1 means failure.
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

std::filesystem::path ProgramFile() {
#ifdef __EMSCRIPTEN__
    // Under node the process is node itself; the program is the script, which argv[0] names.
    return {};
#else
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe;
#endif
}

std::string UserDataFolder() {
    std::filesystem::path base;
    // A relative XDG_DATA_HOME is ignored, as if unset. With HOME=/home/a the result is
    // /home/a/.local/share/quillane/.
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
    // Tests ec because create_directories also returns false when the folder already exists.
    if (ec) return "";
    return dir.string() + "/";
}

std::filesystem::path PathFromUtf8(std::string_view utf8) {
    // POSIX paths are plain bytes, so UTF-8 passes through unconverted in both directions.
    return std::filesystem::path(utf8);
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    return path.string();
}

}  // namespace platform
