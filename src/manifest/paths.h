// How the game's file names, written with backslashes ("Data\\Fonts\\fonts.dat"), are found on disk.
#pragma once

#include <string>

namespace quillane::manifest {

// A file name of the game's spelling as the file system has it: backslashes become slashes.
inline std::string OnDisk(const char* file) {
    std::string name(file);
    for (char& c : name)
        if (c == '\\') c = '/';
    return name;
}

}  // namespace quillane::manifest
