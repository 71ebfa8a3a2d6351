// Finding the level packs: the shipped one, and every folder in the packs folders, each read and
// checked so that one that cannot be played is listed with its reason instead.
#pragma once

#include <filesystem>
#include <vector>

#include "persistence/pack.h"

namespace quillane {

struct DisplaySurfaces;

// Reads one pack folder: pack.ini, then its levels as the game checks them. A folder that is a link,
// or anything that is not a folder, is refused without being followed. The fault says why the pack
// cannot be played; its name is the folder's own while pack.ini gives none.
PackInfo ReadPackFolder(const std::filesystem::path& folder, const DisplaySurfaces& p);

// The shipped pack (the data folder's own levels, checked at start-up) first, then the packs of each
// folder of roots in turn, each folder's entries in name order. A pack whose name an earlier one took
// is refused, so names stay unique (game.ini keeps a hall of fame by name). A root that is missing
// adds nothing.
std::vector<PackInfo> FindPacks(const std::vector<std::filesystem::path>& roots, const DisplaySurfaces& p);

// The pack named name among packs; packs.size() when none is.
size_t PackNamed(const std::vector<PackInfo>& packs, std::string_view name);

}  // namespace quillane
