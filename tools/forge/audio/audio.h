// The forge's audio family: which files it writes and how one of them is made.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace forge::audio {

// Every file of the family relative to the game folder: the music, then the effects, as the game's
// manifest names them. A file's stem names its source (content/music/<stem>.score or an effect of
// content/sounds/effects.sfx).
std::vector<std::string> AudioFiles();

// Renders, masters and encodes one of AudioFiles() from the readable sources (the content folder).
bool ForgeAudioFile(const std::filesystem::path& sources, const std::string& file,
                    std::vector<unsigned char>* ogg, std::string* error);

}  // namespace forge::audio
