// Demo files: written as the run goes, read back whole.
#include "shell/replay.h"

#include <cstdlib>
#include <sstream>

#include "platform/file_read.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "shell/game.h"

namespace quillane {

namespace {

bool ReadNumber(std::istringstream& in, int64_t lo, int64_t hi, int64_t& out) {
    std::string word;
    if (!(in >> word) || word.size() > 12) return false;
    char* end = nullptr;
    out = std::strtoll(word.c_str(), &end, 10);
    return *end == 0 && out >= lo && out <= hi;
}

}  // namespace

bool ParseReplay(const std::string& text, Replay& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int32_t number = 0;
    out = Replay{};
    bool header = false;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::istringstream words(line);
        auto bad = [&](const char* why) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        // Numbers are read as C strings, so text after a NUL would pass unseen.
        if (line.find('\0') != std::string::npos) return bad("holds a NUL byte");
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
        } else if (first == "joystick") {
            out.joystick = true;
        } else if (first == "end") {
            if (!ReadNumber(words, 0, 2000000000, v)) return bad("bad end");
            out.end = static_cast<int32_t>(v);
        } else {
            std::istringstream frame_in(first);
            int64_t frame = 0;
            if (!ReadNumber(frame_in, 0, 2000000000, frame)) return bad("expected a frame number");
            ReplayFrame& f = out.frames[static_cast<int32_t>(frame)];
            std::string op;
            words >> op;
            if (op == "keys") {
                std::string list;
                words >> list;
                f.has_keys = true;
                f.keys.fill(0);
                if (list != "-") {
                    std::istringstream codes(list);
                    std::string code;
                    while (std::getline(codes, code, ',')) {
                        std::istringstream c(code);
                        if (!ReadNumber(c, 0, 255, v)) return bad("bad key code");
                        f.keys[v] = 0x80;
                    }
                }
            } else if (op == "lost") {
                f.lost = true;
            } else if (op == "joy") {
                int64_t x, y, b;
                if (!ReadNumber(words, -1000, 1000, x) || !ReadNumber(words, -1000, 1000, y) ||
                    !ReadNumber(words, 0, 255, b))
                    return bad("bad joystick state");
                f.has_joystick = true;
                f.joystick = {static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<uint8_t>(b)};
            } else if (op == "char") {
                if (!ReadNumber(words, 0, 255, v)) return bad("bad character");
                f.chars.push_back(static_cast<int32_t>(v));
            } else {
                return bad("unknown entry");
            }
        }
    }
    if (!header) {
        error = "empty replay";
        return false;
    }
    return true;
}

bool LoadReplay(const std::string& path, Replay& out, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!platform::ReadFileBytes(path, bytes, kMaxHarnessFile)) {
        error = "cannot read " + path + " (missing, unreadable or larger than 64 MiB)";
        return false;
    }
    return ParseReplay(std::string(bytes.begin(), bytes.end()), out, error);
}

bool Recorder::Open(const std::string& path, uint32_t seed, int32_t warp) {
    file_ = platform::OpenFile(path, "wb");
    if (!file_) return false;
    std::fprintf(file_, "quillane-replay 1\nseed %u\nwarp %d\n", seed, warp);
    if (input_.HasJoystick()) std::fprintf(file_, "joystick\n");
    return true;
}

bool Recorder::Close() {
    if (!file_) return true;
    std::fprintf(file_, "end %d\n", frame_);
    const bool ok = std::fclose(file_) == 0;
    file_ = nullptr;
    return ok;
}

platform::HResult Recorder::ReadKeyboard(uint8_t state[256]) {
    const platform::HResult result = input_.ReadKeyboard(state);
    if (!file_) return result;
    if (result == platform::DIERR_INPUTLOST) {
        std::fprintf(file_, "%d lost\n", frame_);
        return result;
    }
    std::array<uint8_t, 256> now{};
    if (result == platform::DD_OK)
        for (int i = 0; i < 256; ++i) now[i] = state[i];
    else
        now = last_keys_;  // a failed read leaves the snapshot as it was
    if (now != last_keys_ || frame_ == 0) {
        std::string list;
        for (int i = 0; i < 256; ++i)
            if (now[i] & 0x80) list += (list.empty() ? "" : ",") + std::to_string(i);
        std::fprintf(file_, "%d keys %s\n", frame_, list.empty() ? "-" : list.c_str());
        last_keys_ = now;
    }
    return result;
}

platform::HResult Recorder::ReadJoystick(platform::JoystickState& state) {
    const platform::HResult result = input_.ReadJoystick(state);
    if (file_ && result == platform::DD_OK &&
        (!joystick_written_ || state.x != last_joystick_.x || state.y != last_joystick_.y ||
         state.button0 != last_joystick_.button0)) {
        std::fprintf(file_, "%d joy %d %d %u\n", frame_, state.x, state.y, state.button0);
        last_joystick_ = state;
        joystick_written_ = true;
    }
    return result;
}

bool Recorder::PollEvent(platform::Event& event) {
    if (!events_.PollEvent(event)) return false;
    if (file_ && event.type == platform::Event::Type::kChar)
        std::fprintf(file_, "%d char %d\n", frame_, event.ch);
    return true;
}

platform::HResult Player::ReadKeyboard(uint8_t state[256]) {
    auto it = replay_.frames.find(frame_);
    if (it != replay_.frames.end()) {
        if (it->second.lost) return platform::DIERR_INPUTLOST;
        if (it->second.has_keys) keys_ = it->second.keys;
    }
    for (int i = 0; i < 256; ++i) state[i] = keys_[i];
    return platform::DD_OK;
}

platform::HResult Player::ReadJoystick(platform::JoystickState& state) {
    auto it = replay_.frames.find(frame_);
    if (it != replay_.frames.end() && it->second.has_joystick) joystick_ = it->second.joystick;
    state = joystick_;
    return platform::DD_OK;
}

void Player::BeforeFrame(Game& g) {
    auto it = replay_.frames.find(g.FrameCounter);
    if (it == replay_.frames.end()) return;
    for (int32_t ch : it->second.chars) typed_.PushChar(ch);
}

bool Player::AfterFrame(Game& g) {
    return replay_.end <= 0 || g.FrameCounter < replay_.end;
}

}  // namespace quillane
