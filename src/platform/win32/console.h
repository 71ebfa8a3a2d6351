// The console of a windowed program on Windows.
#pragma once

namespace platform {

// A windowed program has no console: --help, --version and usage errors then go to the console of the
// command prompt that started it, if any. Output already sent to a file or pipe stays there.
void UseParentConsole();

}  // namespace platform
