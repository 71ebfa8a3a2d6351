// Demo files: written as the run goes, read back whole.
#include "shell/replay.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "input/bindings.h"
#include "platform/file_read.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "shell/game.h"

namespace quillane {

namespace {

bool ReadNumber(std::istringstream& in, int64_t lo, int64_t hi, int64_t& out) {
    std::string word;
    // Twelve characters are enough for the largest limit used here, 4294967295, and too few to
    // overflow strtoll, so its range error needs no check.
    if (!(in >> word) || word.size() > 12) return false;
    char* end = nullptr;
    out = std::strtoll(word.c_str(), &end, 10);
    // end must have reached the end of the word, so "12x" and a lone "-" are refused. out has been
    // written by then even when the answer is false.
    return *end == 0 && out >= lo && out <= hi;
}

bool IsFingerprint(const std::string& word) {
    return word.size() == 16 && word.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

int32_t Replay::LastFrame() const {
    // Without an end line, one past the last entry's frame is used: a last entry at frame 99 gives
    // 100, so frame 99 is still played.
    if (end >= 0) return end;
    return entries.empty() ? 0 : entries.back().frame + 1;
}

// Reads the text line by line and stops at the first bad one, with its number in error. After a
// false return out may hold the lines read up to there, so it must not be played.
bool ParseReplay(const std::string& text, Replay& out, std::string& error) {
    std::string line;
    int32_t number = 0;
    out = Replay{};
    // One more than the newlines is the most lines the text can have, so entries never has to grow
    // while parsing.
    out.entries.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    bool header = false;
    for (size_t at = 0; at < text.size();) {
        // find gives npos when no newline is left; the min turns that into the text's end, so a
        // last line without a newline is read like the others.
        const size_t line_end = std::min(text.find('\n', at), text.size());
        line.assign(text, at, line_end - at);
        at = line_end + 1;
        // Counted before blank lines are skipped, so the number in an error matches the line in an
        // editor.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::istringstream words(line);
        auto bad = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        // Numbers are read as C strings, so text after a NUL would pass unseen.
        if (line.find('\0') != std::string::npos) return bad("holds a NUL byte");
        // The first line that is not blank must be the header, exactly. The setting lines after it
        // may come in any order, also between frames, as the chain below does not track where it
        // is.
        if (!header) {
            if (line != "quillane-replay 1") return bad("not a quillane replay");
            header = true;
            continue;
        }
        std::string first;
        words >> first;
        int64_t v = 0;
        if (first == "seed") {
            if (!ReadNumber(words, 0, 0xFFFFFFFFll, v)) return bad("bad seed");
            out.seed = static_cast<uint32_t>(v);
        } else if (first == "warp") {
            if (!ReadNumber(words, 0, 50, v)) return bad("bad warp level");
            out.warp = static_cast<int32_t>(v);
        } else if (first == "data") {
            std::string word;
            words >> word;
            if (!IsFingerprint(word)) return bad("bad data fingerprint");
            out.fingerprint = word;
        } else if (first == "pace") {
            std::string word;
            words >> word;
            if (word != "normal" && word != "relaxed") return bad("bad pace");
            out.relaxed = word == "relaxed";
        } else if (first == "bind") {
            std::string rest;
            std::getline(words, rest);
            const size_t eq = rest.find('=');
            const size_t name = rest.find_first_not_of(' ');
            // The name runs from the first character that is not a space to the first "=", and the
            // rest is the value, further "=" signs included: " fire=a=b" gives "fire" and "a=b". A
            // line with nothing before the "=" is refused.
            if (eq == std::string::npos || name == std::string::npos || name >= eq) return bad("bad binding");
            out.bindings.emplace_back(rest.substr(name, eq - name), rest.substr(eq + 1));
        } else if (first == "joystick") {
            out.joystick = true;
        } else if (first == "end") {
            if (!ReadNumber(words, 0, 2000000000, v)) return bad("bad end");
            out.end = static_cast<int32_t>(v);
        } else {
            // Any word that is not a setting has to be a frame number, so a misspelt setting is
            // reported here as a missing one.
            std::istringstream frame_in(first);
            int64_t frame = 0;
            if (!ReadNumber(frame_in, 0, 2000000000, frame)) return bad("expected a frame number");
            // A recording is in frame order; a frame that goes back was changed by hand, and would
            // play otherwise than it was recorded.
            if (!out.entries.empty() && frame < out.entries.back().frame)
                return bad("frame " + std::to_string(frame) + " after frame " +
                           std::to_string(out.entries.back().frame));
            ReplayEntry entry;
            entry.frame = static_cast<int32_t>(frame);
            std::string op;
            words >> op;
            if (op == "keys") {
                std::string list;
                words >> list;
                std::bitset<256> keys;
                // "-" stands for no key down; it leaves the set empty.
                if (list != "-") {
                    std::istringstream codes(list);
                    std::string code;
                    while (std::getline(codes, code, ',')) {
                        std::istringstream c(code);
                        if (!ReadNumber(c, 0, 255, v)) return bad("bad key code");
                        keys.set(static_cast<size_t>(v));
                    }
                }
                entry.kind = ReplayEntry::Kind::kKeys;
                // The size before the push is the index the new set will have, so these two lines
                // must keep their order. The joystick states below are done the same way.
                entry.value = static_cast<int32_t>(out.key_sets.size());
                out.key_sets.push_back(keys);
            } else if (op == "lost") {
                entry.kind = ReplayEntry::Kind::kLost;
            } else if (op == "joy") {
                int64_t x, y, b;
                if (!ReadNumber(words, -1000, 1000, x) || !ReadNumber(words, -1000, 1000, y) ||
                    !ReadNumber(words, 0, 255, b))
                    return bad("bad joystick state");
                entry.kind = ReplayEntry::Kind::kJoystick;
                entry.value = static_cast<int32_t>(out.joysticks.size());
                out.joysticks.push_back(
                    {static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<uint8_t>(b)});
            } else if (op == "unfocus") {
                entry.kind = ReplayEntry::Kind::kUnfocus;
            } else if (op == "unplug") {
                entry.kind = ReplayEntry::Kind::kUnplug;
            } else if (op == "char") {
                if (!ReadNumber(words, 0, 255, v)) return bad("bad character");
                entry.kind = ReplayEntry::Kind::kChar;
                entry.value = static_cast<int32_t>(v);
            } else {
                return bad("unknown entry");
            }
            out.entries.push_back(entry);
        }
    }
    // Reached without a header only when the text is empty or all its lines are blank.
    if (!header) {
        error = "empty replay";
        return false;
    }
    return true;
}

bool LoadReplay(const std::string& path, Replay& out, std::string& error) {
    std::string text;
    if (platform::ReadFileCapped(path, kMaxHarnessFile, text) != platform::ReadResult::Ok) {
        error = "cannot read " + path + " (missing, unreadable or larger than 64 MiB)";
        return false;
    }
    return ParseReplay(text, out, error);
}

bool Recorder::Open(const std::string& path, uint32_t seed, int32_t warp, const std::string& fingerprint) {
    file_ = platform::OpenFile(path, "wb");
    if (!file_) return false;
    // Unbuffered: each Flush is one write of whole lines.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    pending_ = "quillane-replay 1\nseed " + std::to_string(seed) + "\nwarp " + std::to_string(warp) + "\n";
    // An empty fingerprint is left out altogether, because ParseReplay refuses a data line that
    // does not hold 16 lowercase hex digits.
    if (!fingerprint.empty()) pending_ += "data " + fingerprint + "\n";
    if (input_.HasJoystick()) pending_ += "joystick\n";
    // The opening lines are written at once, so the file is a readable replay even if no frame
    // ever runs.
    return Flush();
}

bool Recorder::Flush() {
    if (!file_ || pending_.empty()) return !write_failed_;
    // write_failed_ stays set once a write falls short: the lines are dropped below either way, so
    // later good writes cannot make the recording whole again.
    if (std::fwrite(pending_.data(), 1, pending_.size(), file_) != pending_.size()) write_failed_ = true;
    pending_.clear();
    return !write_failed_;
}

void Recorder::Started(Game& g) {
    // A normal run's recording reads as one made before there was a pace.
    if (file_ && g.RelaxedPace) pending_ += "pace relaxed\n";
    // Bindings other than the defaults change what the recorded keys mean.
    if (g.Bindings == DefaultBindings()) return;
    for (const auto& [name, value] : EntriesOfBindings(g.Bindings))
        pending_ += "bind " + name + "=" + value + "\n";
}

bool Recorder::AfterFrame(Game&) {
    // The result is ignored on purpose of the return value: true lets the run go on after a failed
    // write, and Close reports the failure.
    Flush();
    return true;
}

bool Recorder::Close() {
    if (!file_) return true;
    // frame_ refers to the game's own counter, so this is the count as it stands at closing.
    // Player::AfterFrame stops the playback when it gets there.
    pending_ += "end " + std::to_string(frame_) + "\n";
    const bool written = Flush();
    // fclose stands first in the test so that the file is closed even when a write has failed.
    const bool ok = std::fclose(file_) == 0 && written;
    file_ = nullptr;
    return ok;
}

platform::HResult Recorder::ReadKeyboard(uint8_t state[256]) {
    const platform::HResult result = input_.ReadKeyboard(state);
    if (!file_) return result;
    if (result == platform::DIERR_INPUTLOST) {
        // last_keys_ is left alone, as Player too keeps its snapshot over a lost frame. A key that
        // changed meanwhile is noted at the next good read.
        pending_ += std::to_string(frame_) + " lost\n";
        return result;
    }
    std::array<uint8_t, 256> now{};
    if (result == platform::DD_OK)
        for (int i = 0; i < 256; ++i) now[i] = state[i];
    else
        now = last_keys_;  // a failed read leaves the snapshot as it was
    // Only changes are written, and Player holds a snapshot until the next one. Frame 0 is written
    // even with no key down, as "0 keys -".
    if (now != last_keys_ || frame_ == 0) {
        std::string list;
        for (int i = 0; i < 256; ++i)
            if (now[i] & 0x80) list += (list.empty() ? "" : ",") + std::to_string(i);
        pending_ += std::to_string(frame_) + " keys " + (list.empty() ? "-" : list) + "\n";
        last_keys_ = now;
    }
    return result;
}

platform::HResult Recorder::ReadJoystick(platform::JoystickState& state) {
    const platform::HResult result = input_.ReadJoystick(state);
    // The first good read is written whatever it holds; after that a line is added only when one
    // of the three recorded values changes.
    if (file_ && result == platform::DD_OK &&
        (!joystick_written_ || state.x != last_joystick_.x || state.y != last_joystick_.y ||
         state.button0 != last_joystick_.button0)) {
        pending_ += std::to_string(frame_) + " joy " + std::to_string(state.x) + " " +
                    std::to_string(state.y) + " " + std::to_string(state.button0) + "\n";
        last_joystick_ = state;
        joystick_written_ = true;
    }
    return result;
}

bool Recorder::PollEvent(platform::Event& event) {
    // The event is handed on unchanged. Characters, focus losses and unplugged pads are also
    // noted, under the frame about to run, since the message loop polls before it runs the frame.
    if (!events_.PollEvent(event)) return false;
    if (file_ && event.type == platform::Event::Type::kChar)
        pending_ += std::to_string(frame_) + " char " + std::to_string(event.ch) + "\n";
    // A focus loss can pause the game, so it is input as a key is.
    if (file_ && event.type == platform::Event::Type::kDeactivate)
        pending_ += std::to_string(frame_) + " unfocus\n";
    if (file_ && event.type == platform::Event::Type::kPadUnplugged)
        pending_ += std::to_string(frame_) + " unplug\n";
    return true;
}

bool WithoutFocusChanges::PollEvent(platform::Event& event) {
    // Dropped events are passed over within the loop, so false means that no event is waiting, not
    // that one was held back.
    while (events_.PollEvent(event))
        if (event.type != platform::Event::Type::kDeactivate &&
            event.type != platform::Event::Type::kRestore &&
            event.type != platform::Event::Type::kPadUnplugged)
            return true;
    return false;
}

void Player::Advance(int32_t frame) {
    // BeforeFrame and both device reads call this, and whichever comes first takes the frame's
    // entries. The later calls must change nothing, or they would clear what the first one found.
    if (frame == current_) return;
    current_ = frame;
    lost_ = false;
    // Only the marks of this frame are reset. keys_ and joystick_ live on, which is how a state
    // lasts until the next line that changes it.
    frame_keys_ = frame_joy_ = -1;
    events_.clear();
    const std::vector<ReplayEntry>& entries = replay_.entries;
    while (next_ < entries.size() && entries[next_].frame < frame) ++next_;
    // Should a frame have several keys or joy lines, the last one counts, while characters, focus
    // losses and unplugs are all kept in order.
    for (; next_ < entries.size() && entries[next_].frame == frame; ++next_) {
        const ReplayEntry& e = entries[next_];
        switch (e.kind) {
            case ReplayEntry::Kind::kKeys:
                frame_keys_ = e.value;
                break;
            case ReplayEntry::Kind::kLost:
                lost_ = true;
                break;
            case ReplayEntry::Kind::kJoystick:
                frame_joy_ = e.value;
                break;
            case ReplayEntry::Kind::kChar:
            case ReplayEntry::Kind::kUnfocus:
            case ReplayEntry::Kind::kUnplug:
                events_.push_back(e);
                break;
        }
    }
}

platform::HResult Player::ReadKeyboard(uint8_t state[256]) {
    Advance(frame_);
    // A frame whose read was lost keeps the snapshot as it was, whatever else it recorded.
    if (lost_) return platform::DIERR_INPUTLOST;
    if (frame_keys_ >= 0) {
        const std::bitset<256>& keys = replay_.key_sets[frame_keys_];
        // 0x80 is the same bit Recorder tests for a key that is down, so a replayed snapshot
        // records again as the same codes.
        for (size_t i = 0; i < 256; ++i) keys_[i] = keys[i] ? 0x80 : 0;
    }
    for (int i = 0; i < 256; ++i) state[i] = keys_[i];
    return platform::DD_OK;
}

platform::HResult Player::ReadJoystick(platform::JoystickState& state) {
    Advance(frame_);
    // Without a joy line in this frame the last state is given again; before the first one it is
    // the default state.
    if (frame_joy_ >= 0) joystick_ = replay_.joysticks[frame_joy_];
    state = joystick_;
    return platform::DD_OK;
}

void Player::Started(Game& g) {
    g.Bindings = BindingsFromEntries(replay_.bindings);
}

void Player::BeforeFrame(Game& g) {
    // Takes the frame's entries before the loop polls for events, so that what is queued here is
    // handled ahead of the frame, as it was when recorded.
    Advance(g.FrameCounter);
    for (const ReplayEntry& e : events_) {
        if (e.kind == ReplayEntry::Kind::kChar)
            typed_.PushChar(e.value);
        else if (e.kind == ReplayEntry::Kind::kUnplug)
            typed_.PushPadUnplugged();
        else
            typed_.PushFocusLoss();
    }
    // The message loop can come round again before the frame counter moves. Advance then does
    // nothing, and without this clear the same characters would be queued twice.
    events_.clear();
}

bool Player::AfterFrame(Game& g) {
    // The counter is read after the frame has run: with an end of 100, play goes on at 99 and
    // stops at 100.
    return g.FrameCounter < replay_.LastFrame();
}

}  // namespace quillane
