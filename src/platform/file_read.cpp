// POSIX capped reads: opened non-blocking and checked to be a regular file before anything is read.
#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

ReadResult ReadFileCapped(const std::string& path, size_t max_bytes, std::string& out) {
    out.clear();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    struct stat st {};
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // Room for the size it has now, so a large file is not copied as the string grows.
    if (ok && st.st_size > 0) out.reserve(std::min(static_cast<size_t>(st.st_size), max_bytes) + 1);
    // Read to one byte past the cap rather than trusting st_size: the file may grow while it is read.
    char buffer[65536];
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

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out, size_t max_bytes) {
    std::string text;
    const bool ok = ReadFileCapped(path, max_bytes, text) == ReadResult::Ok;
    out.assign(text.begin(), text.end());
    return ok;
}

}  // namespace platform
