// autoplay: the autoplayer's benchmark. Plays each level of a range from a fresh start with several
// seeds and prints one JSON object a line per level:
//   autoplay --levels 1-50 --seeds 10 [--seed-base N] [--frames N] [--data DIR]
// or, with --games, whole games from the first level of the range on, one line per seed.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "command_line.h"
#include "session.h"

namespace {

// Both ends of the level range are played. With --games, only first matters: each seed's game
// starts there and last is not read.
struct Options {
    int first = 1, last = 50;
    int seeds = 10;
    unsigned seed_base = 1;
    int frames = 30000;
    bool games = false;
    std::string data = QUILLANE_GAME_DIR;
};

constexpr tools::CommandLine kCommandLine{
    "autoplay",
    "usage: autoplay [--levels A-B] [--seeds N] [--seed-base N] [--frames N] [--games] [--data DIR]\n"};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Moves i onto the value, so the loop's own ++i then steps past it. Fault ends the
        // program, so argv is not read beyond its last entry when an option comes last without its
        // value.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) kCommandLine.Fault(a + " needs a value");
            return argv[++i];
        };
        if (a == "--levels") {
            kCommandLine.Levels(value(), o.first, o.last);
        } else if (a == "--seeds") {
            o.seeds = kCommandLine.Number(value(), 1, 100000, "seed count");
        } else if (a == "--seed-base") {
            o.seed_base = static_cast<unsigned>(kCommandLine.Number(value(), 0, 2000000000, "seed"));
        } else if (a == "--frames") {
            o.frames = kCommandLine.Number(value(), 1, 100000000, "frame limit");
        } else if (a == "--data") {
            o.data = value();
        } else if (a == "--games") {
            o.games = true;
        } else {
            kCommandLine.Fault("unknown option " + a);
        }
    }
    return o;
}

// Builds a JSON object from the tally. A length above 1 means an entry already follows the brace,
// so a comma is due; an empty map gives "{}". The map's order keeps the causes sorted from run to
// run.
std::string Deaths(const std::map<std::string, int32_t>& deaths) {
    std::string s = "{";
    for (const auto& [cause, n] : deaths) {
        if (s.size() > 1) s += ", ";
        s += "\"" + cause + "\": " + std::to_string(n);
    }
    return s + "}";
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = Parse(argc, argv);
    try {
        // The constructor starts a trial game, so an unusable data folder ends in the catch below
        // with status 1 before any result line is printed. Usage faults have already left Parse
        // with status 2.
        quillane::autoplay::Session session(o.data);
        if (o.games) {
            for (int s = 0; s < o.seeds; ++s) {
                const unsigned seed = o.seed_base + static_cast<unsigned>(s);
                const auto r = session.PlayGame(o.first, seed, o.frames);
                std::printf(
                    "{\"from_level\": %d, \"seed\": %u, \"end\": \"%s\", \"last_level\": %d, "
                    "\"levels_won\": %d, \"lives_lost\": %d, \"captures\": %d, \"deaths\": %s}\n",
                    o.first, seed, r.end.c_str(), r.last_level, r.levels_won, r.lives_lost, r.captures,
                    Deaths(r.deaths).c_str());
                // Hands over each line as soon as its game ends, even into a pipe, where stdout
                // would otherwise hold lines back during a long run.
                std::fflush(stdout);
            }
            return 0;
        }
        for (int level = o.first; level <= o.last; ++level) {
            int won = 0, lives = 0;
            std::vector<int> frames, captures;
            std::map<std::string, int32_t> deaths;
            for (int s = 0; s < o.seeds; ++s) {
                // Every level gets the same run of seeds: base 1 with 10 seeds plays 1 to 10 on
                // each.
                const auto r = session.PlayLevel(level, o.seed_base + static_cast<unsigned>(s), o.frames);
                won += r.won;
                // Only won runs count towards the frame median, so runs cut off by the frame limit
                // or by lost lives do not distort it. Captures are gathered from every run.
                if (r.won) frames.push_back(r.frames);
                captures.push_back(r.captures);
                lives += r.lives_lost;
                for (const auto& [cause, n] : r.deaths) deaths[cause] += n;
            }
            // Takes its own copy to sort. An even count yields the upper of the two middle values:
            // 10, 20, 30, 40 gives index 2, so 30. No values gives -1, which the frame median
            // prints as null.
            auto median = [](std::vector<int> v) {
                if (v.empty()) return -1;
                std::sort(v.begin(), v.end());
                return v[v.size() / 2];
            };
            const int fm = median(frames);
            std::printf(
                "{\"level\": %d, \"seeds\": %d, \"won\": %d, \"frames_median\": %s, \"lives_lost\": %d, "
                "\"captures\": %d, \"deaths\": %s}\n",
                level, o.seeds, won, fm < 0 ? "null" : std::to_string(fm).c_str(), lives, median(captures),
                Deaths(deaths).c_str());
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "autoplay: %s\n", e.what());
        return 1;
    }
    return 0;
}
