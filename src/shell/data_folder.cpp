// Where the game's data files are; the installed folders come from the build's configuration.
#include "shell/data_folder.h"

#include "manifest/levels.h"
#include "manifest/sounds.h"

#ifndef QUILLANE_DATA_FROM_PROGRAM
// Builds an ordered list of folders and picks the first that passes a test given by the caller,
// for which HoldsGameData has the right form. The two macros are fallbacks that a build can
// override with its own definitions, and only the two-argument overload reads them.
#define QUILLANE_DATA_FROM_PROGRAM "../share/quillane"
#endif
#ifndef QUILLANE_DATA_DIR
#define QUILLANE_DATA_DIR ""
#endif

namespace quillane {

namespace fs = std::filesystem;

std::vector<fs::path> DataFolderCandidates(const fs::path& current, const fs::path& program,
                                           const fs::path& from_program, const fs::path& configured) {
    std::vector<fs::path> out = {program};
    // Normalizing works on the text alone, without touching the disk: /opt/q/bin with
    // ../share/quillane becomes /opt/q/share/quillane.
    if (!from_program.empty()) out.push_back((program / from_program).lexically_normal());
    if (!configured.empty()) out.push_back(configured);
    out.push_back(current);
    return out;
}

std::vector<fs::path> DataFolderCandidates(const fs::path& current, const fs::path& program) {
    return DataFolderCandidates(current, program, QUILLANE_DATA_FROM_PROGRAM, QUILLANE_DATA_DIR);
}

bool HoldsGameData(const fs::path& folder) {
    // With an error code passed in, the checks don't throw; a path that can't be examined counts
    // as not there.
    std::error_code ec;
    for (const char* file : {manifest::kFieldsFile, manifest::kGameFile})
        if (!fs::is_regular_file(folder / file, ec)) return false;
    for (const char* sub : {"Data", manifest::kSoundFolder, manifest::kMusicFolder})
        if (!fs::is_directory(folder / sub, ec)) return false;
    return true;
}

fs::path FindDataFolder(const std::vector<fs::path>& candidates,
                        const std::function<bool(const fs::path&)>& holds_data) {
    for (const fs::path& folder : candidates)
        if (holds_data(folder)) return folder;
    return {};
}

}  // namespace quillane
