// The data fingerprint of recordings: the same bytes give the same digits on every platform.
#include "shell/data_fingerprint.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/file_read.h"

namespace quillane {

namespace {

// Far above any file the forge writes; a larger one is hashed as unreadable.
constexpr size_t kMaxHashedFile = 64u << 20;

struct Fnv1a {
    uint64_t hash = 0xcbf29ce484222325ull;
    void Add(const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i) hash = (hash ^ p[i]) * 0x100000001b3ull;
    }
    void AddNumber(uint64_t v) {
        uint8_t bytes[8];
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(v >> (8 * i));
        Add(bytes, sizeof bytes);
    }
};

}  // namespace

std::string DataFingerprint() {
    namespace fs = std::filesystem;
    std::vector<std::string> names = {"fields.dat", "game.dat"};
    std::vector<std::string> data;
    std::error_code ec;
    for (fs::recursive_directory_iterator it("Data", ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) data.push_back(it->path().generic_string());
    }
    std::sort(data.begin(), data.end());
    names.insert(names.end(), data.begin(), data.end());

    Fnv1a h;
    std::string bytes;
    for (const std::string& name : names) {
        h.Add(name.data(), name.size() + 1);  // with its terminating NUL
        if (platform::ReadFileCapped(name, kMaxHashedFile, bytes) == platform::ReadResult::Ok) {
            h.AddNumber(bytes.size());
            h.Add(bytes.data(), bytes.size());
        } else {
            h.AddNumber(~0ull);
        }
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(h.hash));
    return digits;
}

}  // namespace quillane
