// Command-line options: each checked fully, so a typo stops the program instead of being ignored.
#include "shell/options.h"

#include <cstdlib>

namespace quillane {

namespace {

// Turns the argument list into a CommandLine, stopping at the first argument it cannot accept with
// the reason in error. Options are matched whole; those with a value take the following argument
// through a lambda that also moves the loop on, and numbers pass through ParseInt with the range
// each option allows. Nothing is opened or acted on here: even --help only sets a flag for the
// caller.
bool ParseInt(const std::string& text, int64_t lo, int64_t hi, int64_t& out) {
    // Twelve characters always fit an int64_t, so strtoll cannot overflow. Empty text must be
    // refused here, since strtoll would read it as 0 and the end check would pass.
    if (text.empty() || text.size() > 12) return false;
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    // The end pointer rests on the first character not used, so "12x" fails at the x. Leading
    // blanks and a plus sign are strtoll's to accept, so "+7" passes as 7.
    return *end == 0 && out >= lo && out <= hi;
}

}  // namespace

const char* UsageText() {
    return "usage: quillane [options]\n"
           "  --window            play in a window instead of full screen\n"
           "  --integer-scale     scale the picture by whole multiples only\n"
           "  --seed N            seed the random generator with N (0..4294967295)\n"
           "  --warp L            start a game at level L (1..50) right away\n"
           "  --config-dir DIR    keep game.ini and screenshots in DIR\n"
           "  --pack DIR          play the level pack in folder DIR\n"
           "  --headless          no window, no sound, no waiting\n"
           "  --script FILE       drive the run from a script\n"
           "  --frames N          stop after N frames\n"
           "  --record FILE       write the seed and every frame's input to FILE\n"
           "  --replay FILE       play back a recorded run\n"
           "  --audio-log FILE    write every sound and music request to FILE\n"
           "  --help              show this text\n"
           "  --version           show the version\n";
}

// The result is meant for use only on true: on false it holds whatever was parsed before the bad
// argument. A repeated option overwrites the earlier one, so "--frames 10 --frames 20" gives 20.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error) {
    out = CommandLine{};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The next argument is taken as it stands, even when it looks like an option: "--script
        // --headless" names a script "--headless" and leaves the headless flag off.
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string v;
        int64_t n = 0;
        if (arg == "--window") {
            out.window = true;
        } else if (arg == "--integer-scale") {
            out.integer_scale = true;
        } else if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--help") {
            out.help = true;
        } else if (arg == "--version") {
            out.version = true;
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            if (!ParseInt(v, 0, 0xFFFFFFFFll, n)) {
                error = "--seed needs a number from 0 to 4294967295, not \"" + v + "\"";
                return false;
            }
            // The flag tells a given seed of 0 from no seed at all.
            out.run.has_seed = true;
            out.run.seed = static_cast<uint32_t>(n);
        } else if (arg == "--warp") {
            if (!value(v)) return false;
            if (!ParseInt(v, 1, 50, n)) {
                error = "--warp needs a level from 1 to 50, not \"" + v + "\"";
                return false;
            }
            out.run.warp_level = static_cast<int32_t>(n);
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            // The upper bound keeps the cast to int32_t exact, and the lower one leaves 0 to mean
            // that no limit was given.
            if (!ParseInt(v, 1, 2000000000, n)) {
                error = "--frames needs a positive number, not \"" + v + "\"";
                return false;
            }
            out.frames = static_cast<int32_t>(n);
        } else if (arg == "--config-dir") {
            if (!value(out.config_dir)) return false;
        } else if (arg == "--pack") {
            if (!value(out.run.pack_dir)) return false;
        } else if (arg == "--script") {
            if (!value(out.script)) return false;
        } else if (arg == "--record") {
            if (!value(out.record)) return false;
        } else if (arg == "--replay") {
            if (!value(out.replay)) return false;
        } else if (arg == "--audio-log") {
            if (!value(out.audio_log)) return false;
        } else {
            error = "unknown option \"" + arg + "\"";
            return false;
        }
    }
    // Checked after the loop so that the order of the two options does not matter.
    if (!out.record.empty() && !out.replay.empty()) {
        error = "--record and --replay cannot be used together";
        return false;
    }
    return true;
}

}  // namespace quillane
