// The calls' listener: the sound is brought to the model's 16 kHz and handed to pocketsphinx with a
// grammar of one or more words from the closed list, so a call is heard as a run of known words.
#include "recogniser.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "audio/speech.h"
#include "audio/synth.h"

namespace forge::audio {
namespace {

const char* const kModel = "/usr/share/pocketsphinx/model/en-us/en-us";
constexpr int kModelRate = 16000;
constexpr double kQuiet = 0.25;  // seconds of silence around the sound, as a call is heard in a pause

struct Entry {
    const char* word;
    const char* phones;  // CMU dictionary spelling; a second pronunciation repeats the word
};

// Pronunciations as the CMU dictionary gives them; "woohoo" is missing there and spelt as its parts.
const Entry kDictionary[] = {
    {"woohoo", "W UW HH UW"},
    {"wow", "W AW"},
    {"yeah", "Y AE"},
    {"phew", "F Y UW"},
    {"why", "W AY"},
    {"why", "HH W AY"},
    {"ow", "AW"},
    {"well", "W EH L"},
    {"you", "Y UW"},
    {"yes", "Y EH S"},
    {"oh", "OW"},
    {"good", "G UH D"},
    {"good", "G IH D"},
    {"whoa", "W OW"},
    {"whoa", "HH W OW"},
    {"whoa", "HH OW"},
    {"woo", "W UW"},
    {"yay", "Y EY"},
    {"hooray", "HH UH R EY"},
    {"no", "N OW"},
    {"go", "G OW"},
    {"hey", "HH EY"},
    {"hi", "HH AY"},
    {"boo", "B UW"},
    {"new", "N UW"},
    {"new", "N Y UW"},
    {"yell", "Y EH L"},
    {"wall", "W AO L"},
    {"low", "L OW"},
    {"how", "HH AW"},
    {"now", "N AW"},
    {"yo", "Y OW"},
    {"bow", "B AW"},
    {"bow", "B OW"},
    {"we", "W IY"},
    {"ha", "HH AA"},
    {"fun", "F AH N"},
    {"cool", "K UW L"},
};

void PutLe(std::string* bytes, uint32_t v, int size) {
    for (int i = 0; i < size; ++i) bytes->push_back(static_cast<char>(v >> (8 * i) & 0xff));
}

// Low-passed under the new Nyquist (fourth-order Butterworth at 7 kHz), read at the model's rate,
// quiet on both sides, written as 16-bit mono WAV.
std::string ModelWav(const std::vector<float>& sound) {
    Svf first, second;
    first.Set(7000.0, 0.54);
    second.Set(7000.0, 1.31);
    std::vector<float> smooth(sound.size());
    for (size_t i = 0; i < sound.size(); ++i) {
        smooth[i] = static_cast<float>(second.Step(first.Step(sound[i]).low).low);
    }
    const size_t quiet = static_cast<size_t>(kQuiet * kModelRate);
    std::vector<int16_t> samples(quiet, 0);
    for (float v : Resample(smooth, static_cast<double>(kRate) / kModelRate)) {
        samples.push_back(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));
    }
    samples.resize(samples.size() + quiet, 0);
    std::string bytes = "RIFF";
    PutLe(&bytes, static_cast<uint32_t>(36 + 2 * samples.size()), 4);
    bytes += "WAVEfmt ";
    PutLe(&bytes, 16, 4);
    PutLe(&bytes, 1, 2);  // PCM
    PutLe(&bytes, 1, 2);  // mono
    PutLe(&bytes, kModelRate, 4);
    PutLe(&bytes, 2 * kModelRate, 4);
    PutLe(&bytes, 2, 2);
    PutLe(&bytes, 16, 2);
    bytes += "data";
    PutLe(&bytes, static_cast<uint32_t>(2 * samples.size()), 4);
    for (int16_t s : samples) PutLe(&bytes, static_cast<uint16_t>(s), 2);
    return bytes;
}

bool Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

const std::vector<std::string>& RecogniserWords() {
    static const std::vector<std::string> words = [] {
        std::vector<std::string> list;
        for (const Entry& e : kDictionary) {
            if (list.empty() || list.back() != e.word) list.emplace_back(e.word);
        }
        return list;
    }();
    return words;
}

std::string RecogniserMissing() {
    if (std::system("command -v pocketsphinx_continuous >/dev/null 2>&1") != 0) {
        return "pocketsphinx_continuous is not installed (Debian: pocketsphinx)";
    }
    if (!std::filesystem::exists(std::filesystem::path(kModel) / "mdef")) {
        return std::string("no en-us model at ") + kModel + " (Debian: pocketsphinx-en-us)";
    }
    return "";
}

bool Recognise(const std::vector<float>& sound, std::string* heard, std::string* error) {
    char folder[] = "/tmp/quillane-listen-XXXXXX";
    if (!mkdtemp(folder)) {
        *error = "cannot make a working folder";
        return false;
    }
    const std::filesystem::path dir = folder;
    std::string dictionary, grammar = "#JSGF V1.0;\ngrammar calls;\npublic <calls> = <word>+;\n<word> = ";
    std::string previous;
    int repeat = 1;
    for (const Entry& e : kDictionary) {
        repeat = previous == e.word ? repeat + 1 : 1;
        dictionary += std::string(e.word) + (repeat > 1 ? "(" + std::to_string(repeat) + ")" : "") + " " +
                      e.phones + "\n";
        if (repeat == 1) grammar += (previous.empty() ? "" : " | ") + std::string(e.word);
        previous = e.word;
    }
    grammar += ";\n";
    bool written = Write(dir / "calls.dict", dictionary) && Write(dir / "calls.gram", grammar) &&
                   Write(dir / "call.wav", ModelWav(sound));
    std::string command = std::string("pocketsphinx_continuous -hmm ") + kModel + " -dict " +
                          (dir / "calls.dict").string() + " -jsgf " + (dir / "calls.gram").string() +
                          " -infile " + (dir / "call.wav").string() + " -logfn /dev/null 2>/dev/null";
    std::string out;
    if (written) {
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[512];
            for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
            written = pclose(pipe) == 0;
        } else {
            written = false;
        }
    }
    std::filesystem::remove_all(dir);
    if (!written) {
        *error = "pocketsphinx_continuous failed";
        return false;
    }
    // One line per stretch of speech it found; the words of all of them, in order.
    std::istringstream words(out);
    heard->clear();
    for (std::string word; words >> word;) *heard += (heard->empty() ? "" : " ") + word;
    return true;
}

}  // namespace forge::audio
