// Where the game's data files are: beside the program in its build or unpacked folder, or in the
// share/quillane folder of an installed prefix.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace quillane {

// The folders that may hold the data, in the order they are tried: the current folder, the program's
// folder, the data folder relative to the program (so an installed prefix can be moved), and the data
// folder the build was configured for.
std::vector<std::filesystem::path> DataFolderCandidates(const std::filesystem::path& current,
                                                        const std::filesystem::path& program,
                                                        const std::filesystem::path& from_program,
                                                        const std::filesystem::path& configured);

// The same with the relative and configured folders of this build.
std::vector<std::filesystem::path> DataFolderCandidates(const std::filesystem::path& current,
                                                        const std::filesystem::path& program);

// The first candidate that holds a Data folder; empty when none does.
std::filesystem::path FindDataFolder(const std::vector<std::filesystem::path>& candidates,
                                     const std::function<bool(const std::filesystem::path&)>& holds_data);

}  // namespace quillane
