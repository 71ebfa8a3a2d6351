// A pack's files read once, then written into a zip archive or a folder.
#include "shell/pack_export.h"

#include <algorithm>
#include <filesystem>

#include "platform/file_read.h"
#include "platform/file_write.h"
#include "platform/files.h"

namespace quillane {

namespace fs = std::filesystem;

namespace {

// The folder's own name, whether or not the path ends in a separator.
std::string FolderName(const std::string& folder) {
    fs::path p = platform::PathFromUtf8(folder).lexically_normal();
    // A path that ends in a separator has an empty last part, so the part before it is taken:
    // "packs/foo/" stays "packs/foo/" when normalised, its parent is "packs/foo", and the name is
    // "foo".
    if (p.filename().empty()) p = p.parent_path();
    return platform::Utf8FromPath(p.filename());
}

}  // namespace

std::string ReadPackFolder(const std::string& folder, std::vector<ArchiveFile>& files) {
    files.clear();
    const fs::path dir = platform::PathFromUtf8(folder);
    std::error_code ec;
    // symlink_status does not follow links, so a link to a folder is refused here just as a file
    // or a missing path is.
    if (!fs::is_directory(fs::symlink_status(dir, ec))) return folder + ": not a folder";
    std::vector<std::string> names;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->symlink_status(ec).type() == fs::file_type::regular)
            names.push_back(platform::Utf8FromPath(it->path().filename()));
    // Tested after the loop because a folder that cannot be opened and a listing that breaks off
    // both end the loop through ec; without the test either would pass for a shorter pack.
    if (ec) return folder + ": the folder cannot be read";
    // Directory iteration has no set order; sorting makes the order of the files, and so of the
    // zip's entries, the same on each run.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        ArchiveFile f{name, {}};
        if (platform::ReadFileCapped(platform::Utf8FromPath(dir / platform::PathFromUtf8(name)),
                                     kMaxPackFileBytes, f.bytes) != platform::ReadResult::Ok)
            return name + ": cannot be read (unreadable or over 16 MiB)";
        files.push_back(std::move(f));
    }
    return "";
}

std::string ExportPackZip(const std::string& folder, const std::string& zip_path) {
    std::vector<ArchiveFile> files;
    std::string fault = ReadPackFolder(folder, files);
    if (!fault.empty()) return fault;
    const std::string root = FolderName(folder);
    // A path such as "/" has no last part, and "." or ".." names no folder that entries could be
    // unpacked into.
    if (root.empty() || root == "." || root == "..") return folder + ": the folder has no name to pack under";
    // The first entry, a name ending in "/" with no bytes, is the folder itself, so a pack without
    // files still unpacks as a folder.
    std::vector<ArchiveFile> entries{{root + "/", {}}};
    // The bytes are moved out of files, not copied; only the names in it are of use after this
    // loop.
    for (ArchiveFile& f : files) entries.push_back({root + "/" + f.name, std::move(f.bytes)});
    const std::string zip = StoredZip(entries);
    // entries holds at least the folder, so an empty result can only mean that no zip was made.
    if (zip.empty()) return folder + ": too big for a zip file";
    if (!platform::ReplaceFileAtomically(zip_path, zip)) return zip_path + ": cannot be written";
    return "";
}

std::string ExportPackFolder(const std::string& folder, const std::string& to) {
    std::vector<ArchiveFile> files;
    // The whole pack is in memory before the target is touched, so a pack that cannot be read
    // leaves no half-made copy.
    std::string fault = ReadPackFolder(folder, files);
    if (!fault.empty()) return fault;
    const fs::path out = platform::PathFromUtf8(to);
    std::error_code ec;
    fs::create_directories(out, ec);
    // The outcome is judged by what now stands at the path, not by ec: a folder that was there
    // already will do, a link to one will not.
    if (!fs::is_directory(fs::symlink_status(out, ec))) return to + ": cannot be made a folder";
    // Files are replaced one by one. A failure leaves those before it in the target, and files
    // there under other names are left alone.
    for (const ArchiveFile& f : files)
        if (!platform::ReplaceFileAtomically(platform::Utf8FromPath(out / platform::PathFromUtf8(f.name)),
                                             f.bytes))
            return to + ": " + f.name + " cannot be written";
    return "";
}

}  // namespace quillane
