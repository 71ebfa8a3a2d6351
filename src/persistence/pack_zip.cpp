// The zip format's three records for stored entries: a local header before each file's bytes, the
// central directory after them, and its end record.
#include "persistence/pack_zip.h"

#include "platform/checksum.h"

namespace quillane {

namespace {

void Put16(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

constexpr uint32_t kLocalHeader = 0x04034b50, kCentralHeader = 0x02014b50, kEndRecord = 0x06054b50;
constexpr uint32_t kVersion = 20;          // 2.0: folders and stored entries
constexpr uint32_t kMadeOnUnix = 3 << 8;   // so unzip takes the external attributes as permissions
constexpr uint32_t kUtf8Names = 1u << 11;  // general purpose flag: names are UTF-8
constexpr uint32_t kDosDate = (0 << 9) | (1 << 5) | 1;  // 1980-01-01
constexpr uint32_t kFileMode = 0100644, kFolderMode = 040755;
constexpr uint32_t kMsDosFolder = 0x10;

// The fields local and central headers share, from "version needed" to the extra field's length.
void PutCommon(std::string& out, const ArchiveFile& f, uint32_t crc) {
    Put16(out, kVersion);
    Put16(out, kUtf8Names);
    Put16(out, 0);  // stored
    Put16(out, 0);  // time 00:00:00
    Put16(out, kDosDate);
    Put32(out, crc);
    Put32(out, static_cast<uint32_t>(f.bytes.size()));
    Put32(out, static_cast<uint32_t>(f.bytes.size()));
    Put16(out, static_cast<uint32_t>(f.name.size()));
    Put16(out, 0);  // no extra field
}

}  // namespace

std::string StoredZip(const std::vector<ArchiveFile>& files) {
    if (files.size() > kMaxArchiveFiles) return "";
    std::string out, central;
    for (const ArchiveFile& f : files) {
        if (f.bytes.size() > kMaxStoredBytes || f.name.empty() || f.name.size() > 0xFFFF) return "";
        if (out.size() > kMaxStoredBytes) return "";
        const uint32_t offset = static_cast<uint32_t>(out.size());
        const uint32_t crc = platform::Crc32(f.bytes);
        Put32(out, kLocalHeader);
        PutCommon(out, f, crc);
        out += f.name;
        out += f.bytes;

        const bool folder = f.name.back() == '/';
        Put32(central, kCentralHeader);
        Put16(central, kMadeOnUnix | kVersion);
        PutCommon(central, f, crc);
        Put16(central, 0);  // no comment
        Put16(central, 0);  // disk 0
        Put16(central, 0);  // internal attributes: binary
        Put32(central, ((folder ? kFolderMode : kFileMode) << 16) | (folder ? kMsDosFolder : 0));
        Put32(central, offset);
        central += f.name;
    }
    if (out.size() + central.size() > kMaxStoredBytes) return "";
    const uint32_t central_at = static_cast<uint32_t>(out.size());
    out += central;
    Put32(out, kEndRecord);
    Put16(out, 0);  // this disk
    Put16(out, 0);  // the central directory's disk
    Put16(out, static_cast<uint32_t>(files.size()));
    Put16(out, static_cast<uint32_t>(files.size()));
    Put32(out, static_cast<uint32_t>(central.size()));
    Put32(out, central_at);
    Put16(out, 0);  // no comment
    return out;
}

}  // namespace quillane
