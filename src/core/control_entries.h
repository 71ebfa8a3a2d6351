// The [Controls] section of game.ini as text: persistence keeps it, input reads and writes its names.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quillane {

// Key and value in the file's order ("Fire", "Space,LeftCtrl"). Empty while the file has no such section
// and the keys were never changed.
using ControlEntries = std::vector<std::pair<std::string, std::string>>;

}  // namespace quillane
