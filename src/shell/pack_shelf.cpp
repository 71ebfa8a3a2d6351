// The packs folder on disk: each pack a folder of fields.dat, game.dat and pack.ini.
#include "shell/pack_shelf.h"

#include <algorithm>
#include <system_error>

#include "manifest/levels.h"
#include "persistence/pack.h"
#include "platform/file_read.h"
#include "platform/file_write.h"
#include "shell/pack_export.h"

namespace quillane {

namespace fs = std::filesystem;

namespace {

// 1 MiB, tighter than the 16 MiB ReadPackFolder allows a file: a 2 MiB level file can be exported
// but not opened through Read.
constexpr size_t kMaxLevelFileBytes = 1 << 20;

}  // namespace

std::vector<std::string> FolderPackShelf::List() {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so an entry whose kind cannot be told is skipped without ending the
        // listing.
        std::error_code kind;
        // The link test has to come first, since is_directory follows links and would accept a
        // link to a folder.
        if (it->is_symlink(kind) || !it->is_directory(kind)) continue;
        names.push_back(platform::Utf8FromPath(it->path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool FolderPackShelf::Read(const std::string& name, PackFiles& out) {
    const fs::path folder = root_ / platform::PathFromUtf8(name);
    const auto path = [&](const char* file) { return platform::Utf8FromPath(folder / file); };
    using platform::ReadResult;
    // Both level files must read Ok. The fields are read straight into out, so after a false
    // return it may hold part of the pack.
    if (platform::ReadFileCapped(path(manifest::kFieldsFile), kMaxLevelFileBytes, out.fields) !=
            ReadResult::Ok ||
        platform::ReadFileCapped(path(manifest::kGameFile), kMaxLevelFileBytes, out.game) != ReadResult::Ok)
        return false;
    // Looser than for the level files: any result but Failed is accepted, not just Ok.
    return platform::ReadFileCapped(path(manifest::kPackFile), kMaxPackIniBytes, out.ini) !=
           ReadResult::Failed;
}

bool FolderPackShelf::Write(const std::string& name, const PackFiles& files) {
    const fs::path folder = root_ / platform::PathFromUtf8(name);
    std::error_code ec;
    // ec is not looked at, because a folder that could not be made shows as a failed write below.
    fs::create_directories(folder, ec);
    const auto path = [&](const char* file) { return platform::Utf8FromPath(folder / file); };
    // Each file is replaced whole, but not the three as one: the first failure stops the chain and
    // the files before it stay replaced.
    return platform::ReplaceFileAtomically(path(manifest::kFieldsFile), files.fields) &&
           platform::ReplaceFileAtomically(path(manifest::kGameFile), files.game) &&
           platform::ReplaceFileAtomically(path(manifest::kPackFile), files.ini);
}

bool FolderPackShelf::Export(const std::string& name, std::string& where) {
    // The parent is taken from the path's text: a root of "data/packs" gives "data/exports". This
    // needs a root without a separator at its end.
    const fs::path exports = root_.parent_path() / "exports";
    std::error_code ec;
    fs::create_directories(exports, ec);
    const std::string zip = platform::Utf8FromPath(exports / platform::PathFromUtf8(name + ".zip"));
    // On success where receives the zip's path, on failure the reason, so the caller must look at
    // the returned bool to know which it holds.
    const std::string fault = ExportPackZip(PathOf(name), zip);
    where = fault.empty() ? zip : fault;
    return fault.empty();
}

std::string FolderPackShelf::PathOf(const std::string& name) const {
    // An empty name gives the packs folder itself; joining an empty part would leave a separator
    // at the end of the path.
    return platform::Utf8FromPath(name.empty() ? root_ : root_ / platform::PathFromUtf8(name));
}

}  // namespace quillane
