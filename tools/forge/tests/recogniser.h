// A stand-in listener for the spoken calls: Debian's pocketsphinx (en-us) choosing among a closed
// list of short words, any number of them in a row.
#pragma once

#include <string>
#include <vector>

namespace forge::audio {

// The closed list: the four calls and the short words they are most easily mistaken for.
const std::vector<std::string>& RecogniserWords();

// Empty when pocketsphinx and its en-us model are installed, else what is missing.
std::string RecogniserMissing();

// The words heard in a mono 44.1 kHz sound, in order, as one line ("woohoo wow").
bool Recognise(const std::vector<float>& sound, std::string* heard, std::string* error);

}  // namespace forge::audio
