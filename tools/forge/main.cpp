// forge: the build-time generator of every bitmap, font, picture, sound, music track and level file.
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "forge.h"

namespace {

// Reads the command line as pairs of option and value, then either writes contact sheets or runs
// the generators, one thread for each chosen family. The threads share the options read-only and
// each stores its result in its own Job, which is read only after the joins. The exit code is 0 on
// success, 1 when a family failed and 2 for a wrong command line; contact sheets return their own
// code.
int Usage() {
    std::fprintf(
        stderr,
        "usage: forge --out DIR --pictures DIR --sources DIR [--only graphics|pictures|audio|levels]\n"
        "       forge --out DIR --pictures DIR --contact-sheet DIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    forge::Options options;
    std::string only;
    std::filesystem::path sheets;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Each option takes a value, so a last argument standing alone is an error whatever its
        // name.
        if (i + 1 >= argc) return Usage();
        std::string value = argv[++i];
        if (arg == "--out") {
            options.out = value;
        } else if (arg == "--pictures") {
            options.pictures = value;
        } else if (arg == "--sources") {
            options.sources = value;
        } else if (arg == "--only") {
            only = value;
        } else if (arg == "--contact-sheet") {
            sheets = value;
        } else {
            return Usage();
        }
    }
    if (options.out.empty() || options.pictures.empty()) return Usage();
    // Decided before the test for --sources, which this mode does not need; --only has no effect
    // here.
    if (!sheets.empty()) return forge::WriteContactSheets(options, sheets);
    if (options.sources.empty()) return Usage();

    // The families are independent; run them side by side to keep the build short.
    struct Job {
        const char* name;
        int (*run)(const forge::Options&);
        // A family left out by --only keeps this 0 and so does not count as failed.
        int result = 0;
    };
    Job jobs[] = {{"levels", forge::ForgeLevels},
                  {"graphics", forge::ForgeGraphics},
                  {"pictures", forge::ForgePictures},
                  {"audio", forge::ForgeAudio}};
    // One slot for each entry of jobs; a new family needs a larger array.
    std::thread threads[4];
    int started = 0;
    for (Job& job : jobs) {
        if (!only.empty() && only != job.name) continue;
        // The thread holds references to job and options, both locals of main, so it must be
        // joined before main returns.
        threads[started++] = std::thread([&job, &options] { job.result = job.run(options); });
    }
    // Happens only when --only named no family, so no thread is running at this return.
    if (started == 0) return Usage();
    for (int i = 0; i < started; ++i) threads[i].join();
    for (const Job& job : jobs) {
        if (job.result != 0) {
            std::fprintf(stderr, "forge: %s failed\n", job.name);
            return 1;
        }
    }
    return 0;
}
