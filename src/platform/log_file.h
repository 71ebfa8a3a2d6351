// The start-up error log: written without blocking and never through a link.
#pragma once

#include <string>

namespace platform {

// Replaces what the file at path holds with text. Refuses (false, nothing written) when path is a
// symbolic link, a hard link to another name, a FIFO, a device or anything else but a plain file of its
// own, so a log never hangs on a FIFO and never overwrites a file someone linked in its place.
bool ReplaceLogFile(const std::string& path, const std::string& text);

}  // namespace platform
