// Capped reads of whole files: the file is checked to be a regular one before anything is read.
#include "platform/file_read.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// Reads straight into out, never more than one byte past the cap, so the file is held once and a huge
// one costs no more than the cap.
template <typename Bytes>
ReadResult ReadInto(const std::string& path, size_t max_bytes, Bytes& out) {
    out.clear();
    InputFile file;
    const ReadResult opened = file.Open(path);
    if (opened != ReadResult::Ok) return opened;
    const size_t limit = std::min(max_bytes, SIZE_MAX - 1) + 1;
    constexpr size_t kStep = 65536;
    size_t used = 0;
    // Room for the size it has now and the one byte that tells it has grown since.
    out.resize(std::min(static_cast<size_t>(std::max<int64_t>(file.Size(), 0)) + 1, limit));
    bool ok = true;
    for (;;) {
        if (used == out.size()) {
            if (used == limit) {
                ok = false;  // past the cap
                break;
            }
            out.resize(std::min(used + std::max(used, kStep), limit));
        }
        const int64_t n = file.Read(out.data() + used, out.size() - used);
        if (n < 0) ok = false;
        if (n <= 0) break;
        used += static_cast<size_t>(n);
    }
    if (!ok) {
        Bytes().swap(out);
        return ReadResult::Failed;
    }
    out.resize(used);
    return ReadResult::Ok;
}

}  // namespace

ReadResult ReadFileCapped(const std::string& path, size_t max_bytes, std::string& out) {
    return ReadInto(path, max_bytes, out);
}

ReadResult ReadFileCapped(const std::string& path, size_t max_bytes, std::vector<uint8_t>& out) {
    return ReadInto(path, max_bytes, out);
}

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out, size_t max_bytes) {
    return ReadInto(path, max_bytes, out) == ReadResult::Ok;
}

}  // namespace platform
