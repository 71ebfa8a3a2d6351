// Where the game's data files are: beside the program in its build or unpacked folder, or in the
// share/quillane folder of an installed prefix.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace quillane {

// The folders that may hold the data, in the order they are tried: the program's folder, the data
// folder relative to the program (so an installed prefix can be moved), the data folder the build was
// configured for, and last the current folder. The program's own data comes first, so a folder the game
// happens to be started from cannot stand in for it.
std::vector<std::filesystem::path> DataFolderCandidates(const std::filesystem::path& current,
                                                        const std::filesystem::path& program,
                                                        const std::filesystem::path& from_program,
                                                        const std::filesystem::path& configured);

// The same with the relative and configured folders of this build.
std::vector<std::filesystem::path> DataFolderCandidates(const std::filesystem::path& current,
                                                        const std::filesystem::path& program);

// True when the folder holds the whole set of the game's data: the two level files and the Data,
// sounds and music folders. A folder that merely has one of them (a user's own ~/Data) is not the game's.
bool HoldsGameData(const std::filesystem::path& folder);

// The first candidate that holds the data; empty when none does.
std::filesystem::path FindDataFolder(const std::vector<std::filesystem::path>& candidates,
                                     const std::function<bool(const std::filesystem::path&)>& holds_data);

}  // namespace quillane
