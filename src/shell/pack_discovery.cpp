// Pack discovery: each folder of the packs folders read and checked, never followed through a link.
#include "shell/pack_discovery.h"

#include <algorithm>

#include "manifest/levels.h"
#include "platform/file_read.h"
#include "platform/files.h"
#include "playfield/levels.h"

namespace quillane {

namespace fs = std::filesystem;

// Reads pack folders into a list that keeps the unplayable ones, each with a fault text. A folder
// is checked in stages, first its kind, then pack.ini, then its levels, and the first fault stops
// the later stages. The full list starts with the shipped pack and grows root by root, and a name
// already held by a playable entry turns the newcomer into a faulty one, so list order decides who
// keeps a name.
PackInfo ReadPackFolder(const fs::path& folder, const DisplaySurfaces& p) {
    PackInfo pack;
    pack.folder = platform::Utf8FromPath(folder);
    const std::string leaf = platform::Utf8FromPath(folder.filename());
    std::error_code ec;
    // symlink_status looks at the link itself; status would report its target, and the link test
    // below could never be true.
    const fs::file_status status = fs::symlink_status(folder, ec);
    if (!fs::exists(status)) {
        pack.fault = "there is no such folder";
    } else if (fs::is_symlink(status)) {
        pack.fault = "the folder is a link, which is not followed";
    } else if (!fs::is_directory(status)) {
        pack.fault = "it is not a folder";
    } else {
        std::string text;
        const platform::ReadResult read = platform::ReadFileCapped(
            platform::Utf8FromPath(folder / manifest::kPackFile), kMaxPackIniBytes, text);
        if (read == platform::ReadResult::Missing) {
            pack.fault = "pack.ini: the file is missing";
        } else if (read == platform::ReadResult::Failed) {
            pack.fault = "pack.ini: the file cannot be read (unreadable, not a plain file or over 64 KiB)";
        } else {
            pack.fault = ReadPackIni(text, pack);
        }
        if (pack.fault.empty()) pack.fault = CheckPackLevels(pack.folder, p, pack.level_count);
    }
    // What the chooser shows of a pack that cannot name itself.
    if (pack.name.empty() || pack.name.size() > kMaxPackNameLength)
        pack.name = leaf.substr(0, kMaxPackNameLength);
    return pack;
}

std::vector<PackInfo> FindPacks(const std::vector<fs::path>& roots, const DisplaySurfaces& p) {
    std::vector<PackInfo> packs(1);
    packs[0].name = manifest::kShippedPackName;
    packs[0].description = "The game's own levels";
    packs[0].level_count = manifest::kLevelCount;
    packs[0].shipped = true;
    for (const fs::path& root : roots) {
        std::error_code ec;
        // This test does follow links, so a root may be a link although the entries inside it may
        // not. An error counts as no folder and skips the root.
        if (!fs::is_directory(root, ec)) continue;
        std::vector<fs::path> entries;
        // An error while listing ends the loop but keeps the entries gathered so far.
        for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
            entries.push_back(it->path());
        // Directory iteration has no promised order; sorting makes the winner of a shared name the
        // same on each run.
        std::sort(entries.begin(), entries.end());
        for (const fs::path& entry : entries) {
            PackInfo pack = ReadPackFolder(entry, p);
            if (pack.fault.empty()) {
                // Of three packs with one name the first keeps it, and both others are refused
                // with the first one's folder in their reason.
                const size_t taken = PackNamed(packs, pack.name);
                if (taken < packs.size())
                    pack.fault =
                        "the name " + pack.name + " is taken by " +
                        (packs[taken].shipped ? "the shipped levels" : "the pack in " + packs[taken].folder);
            }
            packs.push_back(std::move(pack));
        }
    }
    return packs;
}

size_t PackNamed(const std::vector<PackInfo>& packs, std::string_view name) {
    // Faulty packs are passed over, so a refused pack never holds a name. The result for no match
    // is not a valid index and must be compared with the size before use.
    for (size_t i = 0; i < packs.size(); ++i)
        if (packs[i].fault.empty() && SamePackName(packs[i].name, name)) return i;
    return packs.size();
}

}  // namespace quillane
