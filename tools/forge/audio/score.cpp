// Reads the score format (see score.h) into a flat list of note events.
#include "audio/score.h"

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace forge::audio {

namespace {

// Semitones above C, indexed by the letter minus 'a' or 'A'. The octave number changes at c, not
// at a, so a4 is 12 * 5 + 9 = 69 and c4 is 60.
const int kLetterPitch[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g

// Intervals are semitones above the root; 14 is a ninth, an octave higher than the 2 of sus2.
struct ChordQuality {
    const char* name;
    std::vector<int> intervals;
};

// Names are compared with the whole rest of the chord symbol, so the order of entries does not
// matter and "m" cannot swallow "maj7" or "m7". The empty name is the plain major triad, as in
// "G".
const ChordQuality kQualities[] = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},      {"maj7", {0, 4, 7, 11}},
    {"m7", {0, 3, 7, 10}},   {"sus2", {0, 2, 7}},      {"sus4", {0, 5, 7}},       {"7sus4", {0, 5, 7, 10}},
    {"dim", {0, 3, 6}},      {"aug", {0, 4, 8}},       {"6", {0, 4, 7, 9}},       {"m6", {0, 3, 7, 9}},
    {"add9", {0, 4, 7, 14}}, {"9", {0, 4, 7, 10, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}},
};

struct Section {
    // Zero means no length was given; Finish then takes the longest voice.
    int bars = 0;
    // Where the section line stood, so Finish can report a bar count that does not fit after
    // reading has moved on.
    int line = 0;
    int transpose = 0;  // semitones added to every pitched voice, for a section in another key
    std::map<std::string, std::vector<std::string>> voices;  // voice -> the text of each bar
};

// Works in two passes. ParseText hands each line to Line, which fills the score's settings and
// instruments and keeps sections and form as text. Finish then checks the lengths and calls Emit
// once per form entry to make the events. Because of that split, a form may name sections written
// below it. Meter and key are also applied in the second pass, so their last values hold for the
// whole score. The score and error pointers are borrowed and must outlive the parser.
class Parser {
  public:
    Parser(Score* score, std::string* error) : score_(score), error_(error) {}

    bool ParseText(const std::string& text, const std::filesystem::path& dir, const std::string& label,
                   int depth);
    bool Finish();

  private:
    // Returns false so callers can write return Fail(...). The message takes its place from label_
    // and line_, so both must already point at the line to blame.
    bool Fail(const std::string& message) {
        *error_ = label_ + ":" + std::to_string(line_) + ": " + message;
        return false;
    }
    bool Line(const std::vector<std::string>& words, const std::string& raw, const std::filesystem::path& dir,
              int depth);
    bool Key(const std::vector<std::string>& words);
    bool VoiceLine(const std::string& raw);
    int FindInstrument(const std::string& name) const;
    bool Note(const std::string& token, const Instrument& instrument, NoteEvent* event,
              std::string* why) const;
    void Emit(const Section& section, double start);

    Score* score_;
    std::string* error_;
    std::string label_;
    int line_ = 0;
    // Shift for each letter a to g: 1 sharp, -1 flat, 0 natural. All zero until a key line, which
    // reads as C major.
    int accidental_[7] = {};
    std::map<std::string, Section> sections_;
    // Empty until the first section line, which is how VoiceLine spots a voice outside a section.
    std::string current_;
    std::set<std::string> written_;  // voices given a line in the current section
    // Section names in playing order with repeats written out; several form lines add up.
    std::vector<std::string> form_;
    int form_line_ = 0;
    std::string form_label_;
};

// Returns an index or -1. Indices stay valid as instruments are only appended, so events can store
// them.
int Parser::FindInstrument(const std::string& name) const {
    for (size_t i = 0; i < score_->instruments.size(); ++i) {
        if (score_->instruments[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Turns root and mode into a key signature by finding the major key that shares it. D minor: pitch
// class 2, offset 9, parent (2 - 9) mod 12 = 5, which is F major, so one flat on b.
bool Parser::Key(const std::vector<std::string>& words) {
    static const struct {
        const char* name;
        int offset;  // semitones above the major key that shares the signature
    } kModes[] = {{"major", 0},  {"dorian", 2},     {"phrygian", 4},
                  {"lydian", 5}, {"mixolydian", 7}, {"minor", 9}};
    if (words.size() != 3) return Fail("expected: key ROOT MODE");
    const std::string& root = words[1];
    if (root.empty() || root[0] < 'A' || root[0] > 'G' || root.size() > 2)
        return Fail("bad key root " + root);
    int pc = kLetterPitch[root[0] - 'A'];
    if (root.size() == 2) {
        if (root[1] != '#' && root[1] != 'b') return Fail("bad key root " + root);
        pc += root[1] == '#' ? 1 : -1;
    }
    int offset = -1;
    for (const auto& mode : kModes) {
        if (words[2] == mode.name) offset = mode.offset;
    }
    if (offset < 0) return Fail("unknown mode " + words[2]);
    // The remainder of a negative number is negative in C++, hence the added 12; roots such as Cb
    // (-1) come into range here too.
    int parent = ((pc - offset) % 12 + 12) % 12;
    // Number of sharps or flats of the major key on each pitch class. -1 means the other table
    // holds that key, and the loop below then runs zero times. Pitch class 6 is spelled with six
    // sharps.
    static const int kSharps[12] = {0, -1, 2, -1, 4, -1, 6, 1, -1, 3, -1, 5};
    static const int kFlats[12] = {0, 5, -1, 3, -1, 1, -1, -1, 4, -1, 2, -1};
    // Clears the previous signature, so a second key line replaces the first instead of adding to
    // it.
    for (int& a : accidental_) a = 0;
    // Sharps and flats join a signature in a fixed order, so a count of n means the first n
    // letters: two sharps are f and c.
    for (int i = 0; i < kSharps[parent]; ++i) accidental_["fcgdaeb"[i] - 'a'] = 1;
    for (int i = 0; i < kFlats[parent]; ++i) accidental_["beadgcf"[i] - 'a'] = -1;
    return true;
}

// Reads one pitched token into velocity and pitches, leaving instrument, beat and beats alone.
// VoiceLine calls it to check a token, Emit to use it. An upper-case first letter means a chord
// symbol, a lower-case one means notes.
bool Parser::Note(const std::string& token, const Instrument& instrument, NoteEvent* event,
                  std::string* why) const {
    std::string body = token;
    event->velocity = 0.8;
    if (!body.empty() && (body.back() == '!' || body.back() == '?')) {
        event->velocity = body.back() == '!' ? 1.0 : 0.5;
        body.pop_back();
    }
    event->pitches.clear();
    if (!body.empty() && body[0] >= 'A' && body[0] <= 'G') {
        int root = kLetterPitch[body[0] - 'A'];
        size_t at = 1;
        if (at < body.size() && (body[at] == '#' || body[at] == 'b')) root += body[at++] == '#' ? 1 : -1;
        std::string quality = body.substr(at);
        // Chord symbols carry no octave and ignore the key signature. Am with octave 3 has root 9,
        // so its pitches are 48 + 9 = 57, 60 and 64.
        int octave = static_cast<int>(instrument.params.Number("octave", 3));
        for (const ChordQuality& q : kQualities) {
            if (quality != q.name) continue;
            for (int interval : q.intervals) event->pitches.push_back(12 * (octave + 1) + root + interval);
            return true;
        }
        *why = "unknown chord " + token;
        return false;
    }
    for (const std::string& part : SplitOn(body, '+')) {
        if (part.size() < 2 || part[0] < 'a' || part[0] > 'g') {
            *why = "bad note " + token;
            return false;
        }
        int letter = part[0] - 'a';
        size_t at = 1;
        // A written sign replaces the key's shift rather than adding to it. In F major both b4 and
        // bb4 give 70, while bn4 gives 71.
        int accidental = accidental_[letter];
        if (part[at] == '#' || part[at] == 'b' || part[at] == 'n') {
            accidental = part[at] == '#' ? 1 : part[at] == 'b' ? -1 : 0;
            ++at;
        }
        std::string octave = part.substr(at);
        // Exactly one digit may remain, so octaves run from 0 to 9. The cast matters because
        // isdigit is undefined for negative char values.
        if (octave.empty() || octave.size() > 1 || !std::isdigit(static_cast<unsigned char>(octave[0]))) {
            *why = "bad note " + token;
            return false;
        }
        event->pitches.push_back(12 * (octave[0] - '0' + 1) + kLetterPitch[letter] + accidental);
    }
    return true;
}

// Stores a voice's bars as text after checking every token. The instrument must be defined above
// this line, since its kind decides which tokens are legal.
bool Parser::VoiceLine(const std::string& raw) {
    if (current_.empty()) return Fail("voice line outside a section");
    size_t colon = raw.find(':');
    std::vector<std::string> head = SplitWords(raw.substr(0, colon));
    if (head.size() != 1) return Fail("expected: voice: bar | bar");
    const std::string& voice = head[0];
    int index = FindInstrument(voice);
    if (index < 0) return Fail("unknown instrument " + voice);
    std::string body = raw.substr(colon + 1);
    // Cuts a comment before splitting at '|', or a bar sign inside the comment would start another
    // bar. A '#' counts only at the start or after a blank, so c#5 survives.
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '#' && (i == 0 || body[i - 1] == ' ' || body[i - 1] == '\t')) {
            body.resize(i);
            break;
        }
    }
    Section& section = sections_[current_];
    // Only the first line of a voice in a section clears it; further lines append bars. A voice
    // line without bars therefore silences a copied voice.
    if (!written_.count(voice)) section.voices[voice].clear();  // replaces what like copied
    written_.insert(voice);
    const Instrument& instrument = score_->instruments[index];
    for (const std::string& bar : SplitOn(body, '|')) {
        std::vector<std::string> tokens = SplitWords(bar);
        // Empty bars are dropped, so a leading or trailing '|' is harmless. A silent bar has to be
        // written as "."
        if (tokens.empty()) continue;
        // Check each token now, so mistakes are reported on their own line.
        for (const std::string& token : tokens) {
            if (instrument.kind == "drum") {
                if (token.find_first_not_of("Xxo.") != std::string::npos)
                    return Fail("bad drum step " + token);
                continue;
            }
            if (token == "-" || token == ".") continue;
            // The probe is thrown away; only whether the token parses counts here.
            NoteEvent probe;
            std::string why;
            if (!Note(token, instrument, &probe, &why)) return Fail(why);
        }
        section.voices[voice].push_back(bar);
    }
    return true;
}

// Dispatches on the first word, so words must not be empty; ParseText skips blank lines for that
// reason.
bool Parser::Line(const std::vector<std::string>& words, const std::string& raw,
                  const std::filesystem::path& dir, int depth) {
    const std::string& head = words[0];
    // The colon must touch the name: "lead: a4" is a voice line, while "lead : a4" is looked up as
    // a keyword.
    if (head.find(':') != std::string::npos) return VoiceLine(raw);
    if (head == "tempo" || head == "meter" || head == "tail") {
        if (words.size() != 2) return Fail("expected: " + head + " NUMBER");
        // atof gives 0 for text that is no number, so "tempo fast" fails the check below. Tail is
        // exempt because it may be zero.
        double value = std::atof(words[1].c_str());
        if (value <= 0.0 && head != "tail") return Fail("bad " + head);
        if (head == "tempo") score_->tempo = value;
        if (head == "meter") score_->beats_per_bar = static_cast<int>(value);
        if (head == "tail") score_->tail = value;
        return true;
    }
    if (head == "key") return Key(words);
    if (head == "loop") {
        if (words.size() != 2 || (words[1] != "on" && words[1] != "off"))
            return Fail("expected: loop on|off");
        score_->loop = words[1] == "on";
        return true;
    }
    if (head == "effects") {
        std::string why;
        // Fail runs only when Parse returned false, and itself returns false.
        return score_->effects.Parse(words, 1, &why) || Fail(why);
    }
    if (head == "instrument") {
        if (words.size() < 3) return Fail("expected: instrument NAME KIND settings");
        if (FindInstrument(words[1]) >= 0) return Fail("instrument " + words[1] + " defined twice");
        Instrument instrument{words[1], words[2], {}};
        std::string why;
        if (!instrument.params.Parse(words, 3, &why)) return Fail(why);
        score_->instruments.push_back(std::move(instrument));
        return true;
    }
    if (head == "include") {
        if (words.size() != 2) return Fail("expected: include FILE");
        // The top text has depth 0, so five levels of includes are allowed. The limit also ends a
        // file that includes itself.
        if (depth > 4) return Fail("includes nested too deeply");
        std::ifstream in(dir / words[1]);
        if (!in) return Fail("cannot read " + words[1]);
        std::stringstream text;
        text << in.rdbuf();
        // ParseText overwrites label_ and line_, so both are put back for later messages about the
        // including file.
        std::string saved_label = label_;
        int saved_line = line_;
        bool ok = ParseText(text.str(), dir, words[1], depth + 1);
        label_ = saved_label;
        line_ = saved_line;
        return ok;
    }
    if (head == "section") {
        if (words.size() < 2) return Fail("expected: section NAME [bars=N] [like OTHER] [transpose=N]");
        if (sections_.count(words[1])) return Fail("section " + words[1] + " defined twice");
        Section section;
        section.line = line_;
        for (size_t i = 2; i < words.size(); ++i) {
            if (words[i].rfind("bars=", 0) == 0) {
                section.bars = std::atoi(words[i].c_str() + 5);
                if (section.bars <= 0) return Fail("bad bar count");
            } else if (words[i].rfind("transpose=", 0) == 0) {
                char* end = nullptr;
                long semitones = std::strtol(words[i].c_str() + 10, &end, 10);
                // Refuses an empty number and trailing characters such as "2x", and keeps the
                // shift within two octaves either way.
                if (*end != '\0' || end == words[i].c_str() + 10 || std::labs(semitones) > 24)
                    return Fail("bad transpose " + words[i]);
                section.transpose = static_cast<int>(semitones);
            } else if (words[i] == "like" && i + 1 < words.size()) {
                auto it = sections_.find(words[++i]);
                if (it == sections_.end()) return Fail("unknown section " + words[i]);
                // Copies the voices as they stand now, so later lines in either section leave the
                // other unchanged. Transpose is not copied.
                section.voices = it->second.voices;
                // An explicit bars= wins whether it comes before or after like.
                if (section.bars == 0) section.bars = it->second.bars;
            } else {
                return Fail("unexpected " + words[i]);
            }
        }
        current_ = words[1];
        written_.clear();
        sections_[current_] = std::move(section);
        return true;
    }
    if (head == "form") {
        form_line_ = line_;
        form_label_ = label_;
        // "A*3" adds A three times. Names are looked up in Finish, not here.
        for (size_t i = 1; i < words.size(); ++i) {
            std::string name = words[i];
            int times = 1;
            size_t star = name.find('*');
            if (star != std::string::npos) {
                times = std::atoi(name.c_str() + star + 1);
                name = name.substr(0, star);
                if (times <= 0) return Fail("bad repeat in " + words[i]);
            }
            for (int k = 0; k < times; ++k) form_.push_back(name);
        }
        return true;
    }
    return Fail("unknown line: " + head);
}

// Runs for the top text and again for each include, stopping at the first failing line.
// Instruments, sections and the current section carry over between texts.
bool Parser::ParseText(const std::string& text, const std::filesystem::path& dir, const std::string& label,
                       int depth) {
    label_ = label;
    line_ = 0;
    // Gives Finish a name to report under when there is no form line at all.
    if (depth == 0) form_label_ = label;
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
        ++line_;
        std::vector<std::string> words = SplitWords(raw);
        if (words.empty()) continue;
        if (!Line(words, raw, dir, depth)) return false;
    }
    return true;
}

// Appends one playing of a section, beginning at beat start. Relies on Finish for section lengths
// that the voices fill, and on VoiceLine for valid, non-empty bars.
void Parser::Emit(const Section& section, double start) {
    const double bar_beats = score_->beats_per_bar;
    for (const auto& [voice, bars] : section.voices) {
        if (bars.empty()) continue;
        int index = FindInstrument(voice);
        const Instrument& instrument = score_->instruments[index];
        // An index rather than a pointer, because push_back may move the events. It outlives the
        // bar, so a hold can cross a bar line, but starts afresh for each voice and section.
        int open = -1;  // the event that a "-" extends
        for (int b = 0; b < section.bars; ++b) {
            // Short voices repeat: two bars in a section of eight play four times.
            std::vector<std::string> tokens = SplitWords(bars[b % bars.size()]);
            // Joins the words and splits them into single characters, so blanks inside a drum bar
            // do not affect timing. "x... x..." is eight steps, half a beat each in a 4-beat bar.
            if (instrument.kind == "drum") {
                std::string steps;
                for (const std::string& t : tokens) steps += t;
                tokens.clear();
                for (char c : steps) tokens.emplace_back(1, c);
            }
            // Never divides by zero, since VoiceLine stored no bar without tokens. "a4 - c5 -" in
            // 4 beats has step 1, giving two notes of 2 beats each.
            double step = bar_beats / tokens.size();
            for (size_t k = 0; k < tokens.size(); ++k) {
                const std::string& token = tokens[k];
                double beat = start + b * bar_beats + k * step;
                if (token == "-") {
                    // A hold with nothing open, after a rest or at the section's start, adds no
                    // sound.
                    if (open >= 0) score_->events[open].beats += step;
                    continue;
                }
                open = -1;
                if (token == ".") continue;
                NoteEvent event;
                event.instrument = index;
                event.beat = beat;
                event.beats = step;
                if (instrument.kind == "drum") {
                    event.velocity = token == "X" ? 1.0 : token == "x" ? 0.75 : 0.4;
                } else {
                    std::string why;
                    // The result can be ignored because VoiceLine already accepted this token for
                    // the same instrument.
                    Note(token, instrument, &event, &why);
                    // Shifts after the key signature has been applied, so the written notes keep
                    // their meaning and chords move as a whole.
                    for (int& pitch : event.pitches) pitch += section.transpose;
                    // Taken before push_back, so it is the index the new event is about to get.
                    open = static_cast<int>(score_->events.size());
                }
                score_->events.push_back(event);
            }
        }
    }
}

// Settles and checks all section lengths before emitting anything, then lays the sections end to
// end in form order.
bool Parser::Finish() {
    label_ = form_label_;
    line_ = form_line_;
    if (form_.empty()) return Fail("no form");
    for (auto& [name, section] : sections_) {
        int longest = 0;
        for (const auto& [voice, bars] : section.voices) longest = std::max<int>(longest, bars.size());
        if (section.bars == 0) section.bars = longest;
        for (const auto& [voice, bars] : section.voices) {
            // Voices must repeat a whole number of times. Lengths 2 and 4 give a section of 4, but
            // 2 and 3 give 3, which 2 does not divide, so that is refused.
            if (!bars.empty() && section.bars % bars.size() != 0) {
                line_ = section.line;
                return Fail("section " + name + ": " + voice + " has " + std::to_string(bars.size()) +
                            " bars, which do not fill " + std::to_string(section.bars));
            }
        }
    }
    double beat = 0.0;
    for (const std::string& name : form_) {
        auto it = sections_.find(name);
        if (it == sections_.end()) return Fail("form names unknown section " + name);
        // Zero bars means neither a length nor any voice bars. A section with bars=N and no voices
        // passes and plays as N bars of silence.
        if (it->second.bars == 0) return Fail("section " + name + " is empty");
        Emit(it->second, beat);
        beat += it->second.bars * score_->beats_per_bar;
    }
    score_->total_beats = beat;
    return true;
}

}  // namespace

// Resets the score first, so nothing from an earlier parse remains. After a failure it may be
// partly filled. Finish runs only if every line was read.
bool ParseScoreText(const std::string& text, const std::filesystem::path& dir, const std::string& label,
                    Score* score, std::string* error) {
    *score = Score{};
    Parser parser(score, error);
    return parser.ParseText(text, dir, label, 0) && parser.Finish();
}

// Includes resolve against the file's own folder, while messages show just its file name.
bool ParseScoreFile(const std::filesystem::path& file, Score* score, std::string* error) {
    std::ifstream in(file);
    if (!in) {
        *error = "cannot read " + file.string();
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseScoreText(text.str(), file.parent_path(), file.filename().string(), score, error);
}

}  // namespace forge::audio
