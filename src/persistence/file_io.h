// File replacement that never leaves a half-written file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillane {

// Writes data to path + ".tmp" in the same folder, flushes it to disk and renames it over path, so path
// holds either its old contents or all of data. An existing file's permission bits are kept. On failure
// path is untouched, the temporary file is removed and false is returned.
bool ReplaceFileAtomically(const std::string& path, std::string_view data);

}  // namespace quillane
