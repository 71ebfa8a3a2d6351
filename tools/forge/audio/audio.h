// The forge's audio family: which files it writes and how one of them is made.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace forge::audio {

// The game's forty effects, by their number in the game's sound table.
extern const char* const kSoundNames[40];

// Every file of the family relative to the game folder: music/*.ogg, then sounds/*.ogg.
std::vector<std::string> AudioFiles();

// Renders, masters and encodes one of AudioFiles() from the readable sources (the content folder).
bool ForgeAudioFile(const std::filesystem::path& sources, const std::string& file,
                    std::vector<unsigned char>* ogg, std::string* error);

}  // namespace forge::audio
