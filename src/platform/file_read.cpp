// Capped reads of whole files: the file is checked to be a regular one before anything is read.
#include "platform/file_read.h"

#include <algorithm>

namespace platform {

ReadResult ReadFileCapped(const std::string& path, size_t max_bytes, std::string& out) {
    out.clear();
    InputFile file;
    const ReadResult opened = file.Open(path);
    if (opened != ReadResult::Ok) return opened;
    // Room for the size it has now, so a large file is not copied as the string grows.
    if (file.Size() > 0) out.reserve(std::min(static_cast<size_t>(file.Size()), max_bytes) + 1);
    // Read to one byte past the cap rather than trusting the size: the file may grow while it is read.
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const int64_t n = file.Read(buffer, sizeof buffer);
        if (n < 0) ok = false;
        if (n <= 0) break;
        out.append(buffer, static_cast<size_t>(n));
        if (out.size() > max_bytes) {
            ok = false;
            break;
        }
    }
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
