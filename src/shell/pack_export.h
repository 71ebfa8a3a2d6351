// Sharing a pack: its folder written as one zip file another player unpacks into their packs folder,
// or copied as a folder.
#pragma once

#include <string>
#include <vector>

#include "persistence/pack_zip.h"

namespace quillane {

// A file of a pack bigger than this is none of its files (two level files and pack.ini).
inline constexpr size_t kMaxPackFileBytes = 16u << 20;

// The regular files directly in the pack folder, sorted by name; links, folders and anything else are
// left out. Fills files and returns empty, or returns why the folder cannot be read.
std::string ReadPackFolder(const std::string& folder, std::vector<ArchiveFile>& files);

// Writes the pack folder as the zip file zip_path, its files under a folder of the pack folder's own
// name, replacing the file whole or not at all. Returns why it could not, or empty.
std::string ExportPackZip(const std::string& folder, const std::string& zip_path);

// Copies the pack folder's files into the folder `to`, made when missing. Returns why it could not, or
// empty.
std::string ExportPackFolder(const std::string& folder, const std::string& to);

}  // namespace quillane
