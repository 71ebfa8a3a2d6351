// Whole-file reads with a size cap, and file replacement that never leaves a half-written file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillane {

enum class ReadResult { Ok, Missing, Failed };

// Reads the regular file at path into out. Missing when it does not exist; Failed when it cannot be
// opened or read, is not a regular file, or holds more than max_bytes (out is then empty).
ReadResult ReadFileCapped(const std::string& path, size_t max_bytes, std::string& out);

// Writes data to path + ".tmp" in the same folder, flushes it to disk and renames it over path, so path
// holds either its old contents or all of data. An existing file's permission bits are kept. On failure
// path is untouched, the temporary file is removed and false is returned.
bool ReplaceFileAtomically(const std::string& path, std::string_view data);

}  // namespace quillane
