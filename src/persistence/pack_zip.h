// A zip archive of stored (uncompressed) files, as a pack is exported for another player: any unzip
// takes it, and the same files always give the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillane {

struct ArchiveFile {
    std::string name;   // the path in the archive, '/' between folders; a name ending in '/' is a folder
    std::string bytes;  // a folder's are empty
};

// Entries over 4 GiB, or more than 65535 of them, need the zip64 form, which this does not write.
inline constexpr uint64_t kMaxStoredBytes = 0xFFFFFFFFu;
inline constexpr size_t kMaxArchiveFiles = 0xFFFF;

// The archive holding the files in the order given, each stored with its CRC-32, dated 1 January 1980
// (the format's first day) so the bytes hang on the files alone. Empty when the files do not fit the
// limits above.
std::string StoredZip(const std::vector<ArchiveFile>& files);

}  // namespace quillane
