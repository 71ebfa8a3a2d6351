// Script parsing and playing: commands act on the frame their number names.
#include "shell/harness.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "input/input.h"
#include "input/key_codes.h"
#include "platform/file_read.h"
#include "platform/file_write.h"
#include "platform/headless/headless.h"
#include "platform/image_io.h"
#include "shell/game.h"
#include "shell/state_json.h"

namespace quillane {

namespace {

bool ParseFrame(const std::string& word, int32_t& frame) {
    if (word.empty() || word.size() > 9) return false;
    for (char c : word)
        if (c < '0' || c > '9') return false;
    frame = std::atoi(word.c_str());
    return true;
}

// The screen is written as PNG or BMP, chosen by the name; any other ending would mislabel the file.
bool IsScreenshotName(const std::string& name) {
    if (name.size() < 5) return false;
    std::string ending = name.substr(name.size() - 4);
    for (char& ch : ending) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return ending == ".png" || ending == ".bmp";
}

// Commands of one frame keep their order in the file. Scripts are mostly written in order already, and
// a stable sort of a large one would take its size again.
void SortByFrame(std::vector<ScriptCommand>& commands) {
    auto earlier = [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; };
    if (!std::is_sorted(commands.begin(), commands.end(), earlier))
        std::stable_sort(commands.begin(), commands.end(), earlier);
}

}  // namespace

bool ParseScript(const std::string& text, std::vector<ScriptCommand>& out, std::string& error) {
    std::string line;
    int32_t number = 0;
    out.clear();
    // One command a line at most: the vector is sized once, and the text is walked in place rather
    // than copied into a stream, so a large script costs about its own size again.
    out.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        line.assign(text, at, end - at);
        at = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        std::istringstream words(line.substr(start));
        std::string frame_word, op;
        words >> frame_word >> op;
        ScriptCommand c;
        c.line = number;
        auto bad = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        // Names are handed on as C strings, so text after a NUL would pass unseen.
        if (line.find('\0') != std::string::npos) return bad("holds a NUL byte");
        if (!ParseFrame(frame_word, c.frame))
            return bad("expected a frame number, found \"" + frame_word + "\"");
        std::string rest;
        std::getline(words, rest);
        const size_t rest_start = rest.find_first_not_of(" \t");
        rest = rest_start == std::string::npos ? "" : rest.substr(rest_start);
        if (op == "down" || op == "up" || op == "tap") {
            c.op = op == "down" ? ScriptCommand::Op::kDown
                   : op == "up" ? ScriptCommand::Op::kUp
                                : ScriptCommand::Op::kTap;
            c.key = KeyCodeFromName(rest);
            if (c.key < 0) return bad("unknown key \"" + rest + "\"");
        } else if (op == "type") {
            c.op = ScriptCommand::Op::kType;
            if (rest.empty()) return bad("type needs a text");
            c.text = rest;
        } else if (op == "screenshot" || op == "state") {
            c.op = op == "state" ? ScriptCommand::Op::kState : ScriptCommand::Op::kScreenshot;
            if (rest.empty()) return bad(op + " needs a file name");
            if (c.op == ScriptCommand::Op::kScreenshot && !IsScreenshotName(rest))
                return bad("screenshot writes .png or .bmp, not \"" + rest + "\"");
            c.text = rest;
        } else if (op == "quit" || op == "unfocus") {
            c.op = op == "quit" ? ScriptCommand::Op::kQuit : ScriptCommand::Op::kUnfocus;
            if (!rest.empty()) return bad(op + " takes nothing after it");
        } else {
            return bad("unknown command \"" + op + "\"");
        }
        out.push_back(c);
    }
    SortByFrame(out);
    return true;
}

bool LoadScript(const std::string& path, std::vector<ScriptCommand>& out, std::string& error) {
    std::string text;
    if (platform::ReadFileCapped(path, kMaxHarnessFile, text) != platform::ReadResult::Ok) {
        error = "cannot read " + path + " (missing, unreadable or larger than 64 MiB)";
        return false;
    }
    return ParseScript(text, out, error);
}

ScriptDirector::ScriptDirector(std::vector<ScriptCommand> commands, platform::ScriptedInput* keys,
                               platform::QueuedEvents* typed)
    : commands_(std::move(commands)), keys_(keys), typed_(typed) {
    SortByFrame(commands_);
}

void ScriptDirector::BeforeFrame(Game& g) {
    if (!keys_ || !typed_) return;
    const int32_t frame = g.FrameCounter;
    // Taps of an earlier frame end before this frame's commands, so a key tapped and then held stays down.
    if (tapped_frame_ < frame) {
        for (int32_t key : tapped_) keys_->keys[key] = 0;
        tapped_.clear();
    }
    // Commands are taken in order, each once: a frame costs what it holds, whatever the script's length.
    while (input_next_ < commands_.size() && commands_[input_next_].frame < frame) ++input_next_;
    for (; input_next_ < commands_.size() && commands_[input_next_].frame == frame; ++input_next_) {
        const ScriptCommand& c = commands_[input_next_];
        switch (c.op) {
            case ScriptCommand::Op::kDown:
                keys_->keys[c.key] = 0x80;
                break;
            case ScriptCommand::Op::kUp:
                keys_->keys[c.key] = 0;
                break;
            case ScriptCommand::Op::kTap:
                keys_->keys[c.key] = 0x80;
                tapped_.push_back(c.key);
                tapped_frame_ = frame;
                // A real keyboard also types these two.
                if (c.key == DIK_RETURN) typed_->PushChar(13);
                if (c.key == kKeyBackspace) typed_->PushChar(8);
                break;
            case ScriptCommand::Op::kType:
                for (char ch : c.text) typed_->PushChar(static_cast<unsigned char>(ch));
                break;
            case ScriptCommand::Op::kUnfocus:
                typed_->PushFocusLoss();
                break;
            default:
                break;
        }
    }
}

void ScriptDirector::EndAfterLastLine() {
    for (const ScriptCommand& c : commands_)
        if (c.op == ScriptCommand::Op::kQuit) return;
    end_frame_ = commands_.empty() ? 0 : commands_.back().frame;
}

bool ScriptDirector::AfterFrame(Game& g) {
    const int32_t frame = g.FrameCounter - 1;
    bool go_on = end_frame_ < 0 || frame < end_frame_;
    while (output_next_ < commands_.size() && commands_[output_next_].frame < frame) ++output_next_;
    for (; output_next_ < commands_.size() && commands_[output_next_].frame == frame; ++output_next_) {
        const ScriptCommand& c = commands_[output_next_];
        if (c.op == ScriptCommand::Op::kScreenshot) {
            if (!g.FDDSBack || !platform::WriteScreenshot(c.text, *g.FDDSBack)) {
                std::fprintf(stderr, "quillane: cannot write screenshot %s\n", c.text.c_str());
                failed_ = true;
            }
        } else if (c.op == ScriptCommand::Op::kState) {
            if (!platform::ReplaceFileAtomically(c.text, GameStateJson(g))) {
                std::fprintf(stderr, "quillane: cannot write state %s\n", c.text.c_str());
                failed_ = true;
            }
        } else if (c.op == ScriptCommand::Op::kQuit) {
            go_on = false;
        }
    }
    return go_on;
}

}  // namespace quillane
