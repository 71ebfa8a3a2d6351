// Wires a run together: which drivers, which folder, where game.ini lives, and who drives the input.
#include "shell/launcher.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "input/tap_input.h"
#include "manifest/sprites.h"
#include "platform/file_write.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/quit_signals.h"
#include "shell/audio_log.h"
#include "shell/data_fingerprint.h"
#include "shell/data_folder.h"
#include "shell/game.h"
#include "shell/harness.h"
#include "shell/options.h"
#include "shell/replay.h"
#include "shell/run.h"

namespace quillane {

namespace fs = std::filesystem;

namespace {

fs::path ProgramFolder(const char* argv0) {
    std::error_code ec;
    fs::path exe = platform::ProgramFile();
    if (exe.empty()) exe = fs::absolute(platform::PathFromUtf8(argv0), ec);
    return exe.parent_path();
}

// Data files are read from the current folder, so the game changes into the folder of its own data:
// beside the program or in an installed prefix's data folder, the current folder only when neither has
// it. Returns the folder the game then reads from.
fs::path EnterDataFolder(const fs::path& program) {
    std::error_code ec;
    fs::path current = fs::current_path(ec);
    const fs::path data = FindDataFolder(DataFolderCandidates(current, program), HoldsGameData);
    if (data.empty() || data == current) return current;
    fs::current_path(data, ec);
    return ec ? current : data;
}

// A relative path the user gave is meant from the folder the game was started in, which EnterDataFolder
// may leave.
void FromStartFolder(const fs::path& start, std::string& path) {
    if (!path.empty() && platform::PathFromUtf8(path).is_relative())
        path = platform::Utf8FromPath(start / platform::PathFromUtf8(path));
}

// The folder for game.ini and screenshots, made if missing; false with the reason when it cannot be
// made or written.
bool PrepareConfigFolder(const fs::path& dir, std::string& error) {
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) {
        error = "--config-dir " + platform::Utf8FromPath(dir) + " is not a folder";
        return false;
    }
    fs::create_directories(dir, ec);
    if (ec) {
        error = "--config-dir " + platform::Utf8FromPath(dir) + " cannot be created: " + ec.message();
        return false;
    }
    // A trial file tells what the permission bits do not (a read-only mount, or root's bypass of them).
    if (!platform::FolderWritable(platform::Utf8FromPath(dir))) {
        error = "--config-dir " + platform::Utf8FromPath(dir) + " cannot be written";
        return false;
    }
    return true;
}

class DirectorList : public FrameDirector {
  public:
    void Add(FrameDirector* d) {
        if (d) list_.push_back(d);
    }
    void Started(Game& g) override {
        for (auto* d : list_) d->Started(g);
    }
    void BeforeFrame(Game& g) override {
        for (auto* d : list_) d->BeforeFrame(g);
    }
    bool AfterFrame(Game& g) override {
        bool go_on = true;
        for (auto* d : list_) go_on = d->AfterFrame(g) && go_on;
        return go_on;
    }

  private:
    std::vector<FrameDirector*> list_;
};

// Ends a run after a number of frames when no script does.
class FrameLimit : public FrameDirector {
  public:
    explicit FrameLimit(int32_t frames) : frames_(frames) {}
    bool AfterFrame(Game& g) override { return frames_ <= 0 || g.FrameCounter < frames_; }

  private:
    int32_t frames_;
};

// Keeps a copy of the frame counter for the devices built before the game.
class FrameMirror : public FrameDirector {
  public:
    explicit FrameMirror(int32_t& out) : out_(out) {}
    void Started(Game& g) override { out_ = g.FrameCounter; }
    void BeforeFrame(Game& g) override { out_ = g.FrameCounter; }
    bool AfterFrame(Game& g) override {
        out_ = g.FrameCounter;
        return true;
    }

  private:
    int32_t& out_;
};

}  // namespace

int Launch(int argc, const char* const* argv, SdlFactory create_sdl) {
    CommandLine cl;
    std::string error;
    if (!ParseCommandLine(argc, argv, cl, error)) {
        std::fprintf(stderr, "quillane: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    if (cl.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (cl.version) {
        std::printf("quillane %s\n", QUILLANE_VERSION);
        return 0;
    }
    if (cl.headless && cl.script.empty() && cl.replay.empty() && cl.frames == 0) {
        std::fprintf(stderr, "quillane: --headless needs --script, --replay or --frames\n%s", UsageText());
        return 2;
    }

    std::error_code ec;
    const fs::path start = fs::current_path(ec);
    for (std::string* path :
         {&cl.config_dir, &cl.script, &cl.record, &cl.replay, &cl.audio_log, &cl.run.pack_dir})
        FromStartFolder(start, *path);

    std::vector<ScriptCommand> script;
    if (!cl.script.empty() && !LoadScript(cl.script, script, error)) {
        std::fprintf(stderr, "quillane: %s: %s\n", cl.script.c_str(), error.c_str());
        return 2;
    }
    for (ScriptCommand& c : script)
        if (c.op == ScriptCommand::Op::kScreenshot || c.op == ScriptCommand::Op::kState)
            FromStartFolder(start, c.text);
    if (!cl.config_dir.empty() && !PrepareConfigFolder(platform::PathFromUtf8(cl.config_dir), error)) {
        std::fprintf(stderr, "quillane: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    Replay replay;
    if (!cl.replay.empty()) {
        if (!LoadReplay(cl.replay, replay, error)) {
            std::fprintf(stderr, "quillane: %s: %s\n", cl.replay.c_str(), error.c_str());
            return 2;
        }
        for (const ScriptCommand& c : script) {
            if (c.op != ScriptCommand::Op::kScreenshot && c.op != ScriptCommand::Op::kState &&
                c.op != ScriptCommand::Op::kQuit) {
                std::fprintf(stderr, "quillane: %s: line %d: input lines cannot be combined with --replay\n",
                             cl.script.c_str(), c.line);
                return 2;
            }
        }
        cl.run.has_seed = true;
        cl.run.seed = replay.seed;
        cl.run.warp_level = replay.warp;
        cl.run.replay_pace = replay.relaxed ? Pace::kRelaxed : Pace::kNormal;
    }

    const fs::path program = ProgramFolder(argv[0]);
    const fs::path data = EnterDataFolder(program);

    // A replay holds the input only; played against other level files or artwork it would go its own
    // way without a word, so it is refused.
    std::string fingerprint;
    if (!cl.record.empty() || !cl.replay.empty()) fingerprint = DataFingerprint();
    if (!cl.replay.empty()) {
        if (replay.fingerprint.empty()) {
            std::fprintf(stderr,
                         "quillane: %s: warning: recorded without a data fingerprint; it plays "
                         "as recorded only against the same data\n",
                         cl.replay.c_str());
        } else if (replay.fingerprint != fingerprint) {
            std::fprintf(stderr,
                         "quillane: %s: recorded with other data files (fingerprint %s; this "
                         "game's data is %s)\n",
                         cl.replay.c_str(), replay.fingerprint.c_str(), fingerprint.c_str());
            return 2;
        }
    }

    // A hang-up or a kill request closes the game as the window does, so the scores are saved.
    platform::CatchQuitSignals();
    std::unique_ptr<platform::DriverSet> drivers;
    if (cl.headless) {
        drivers = platform::CreateHeadlessDrivers();
    } else {
        drivers = create_sdl(platform::DisplaySettings{cl.window, cl.integer_scale,
                                                       manifest::OnDisk(manifest::kIconFile),
                                                       manifest::kMaxBitmapFileBytes});
    }

    // game.ini lives beside a program that has its data beside it (the build or unpacked folder) when
    // that folder can be written; otherwise, and always for an installed program, in the user's own
    // folder. A folder of the user's, that one or the one --config-dir names, starts from the file beside
    // the program or, installed, the default in the data folder.
    const bool data_beside = HoldsGameData(program);
    const std::string shipped_ini = platform::Utf8FromPath((data_beside ? program : data) / "game.ini");
    fs::path config = platform::PathFromUtf8(cl.config_dir);
    std::string shipped = config.empty() ? "" : shipped_ini;
    if (config.empty()) {
        config = program;
        if (!data_beside || !platform::FolderWritable(platform::Utf8FromPath(config))) {
            const std::string pref = drivers->PrefPath();
            if (!pref.empty()) {
                config = platform::PathFromUtf8(pref);
                shipped = shipped_ini;
            }
        }
    }
    fs::create_directories(config, ec);
    cl.run.screenshot_dir = platform::Utf8FromPath(config);

    // A recording needs its seed before the run starts.
    if (!cl.record.empty() && !cl.run.has_seed) {
        cl.run.has_seed = true;
        cl.run.seed = drivers->clock().Seed();
    }

    // Who gives the input: a replay, a script, or the machine (perhaps recorded). The devices read the
    // frame number from frame_storage, which FrameMirror keeps equal to the game's counter.
    int32_t frame_storage = 0;
    platform::ScriptedInput scripted;
    platform::SignalQuitEvents signalled(drivers->events());
    WithoutFocusChanges unfocusable(signalled);
    platform::QueuedEvents typed(cl.replay.empty() ? static_cast<platform::EventSource*>(&signalled)
                                                   : &unfocusable);
    Player player(replay, typed, frame_storage);
    // The machine's keys and touches as the game sees them; a script or a replay gives that already.
    TapInput machine(drivers->input());
    platform::InputDevice* input = &machine;
    platform::EventSource* events = &typed;
    const bool scripted_input = !cl.script.empty() && cl.replay.empty();
    if (!cl.replay.empty()) {
        input = &player;
    } else if (scripted_input || cl.headless) {
        input = &scripted;
    }
    std::optional<Recorder> recorder;
    if (!cl.record.empty()) {
        recorder.emplace(*input, typed, frame_storage);
        input = &*recorder;
        events = &*recorder;
    }
    AudioLog audio_log(drivers->audio(), frame_storage);
    platform::AudioDevice* audio = &drivers->audio();
    if (!cl.audio_log.empty()) {
        if (!audio_log.Open(cl.audio_log)) {
            std::fprintf(stderr, "quillane: cannot write %s\n", cl.audio_log.c_str());
            return 2;
        }
        audio = &audio_log;
    }
    platform::Platform platform{drivers->display(), *input, *audio, drivers->clock(), *events};

    Game game(platform, cl.run);
    machine.UseBindings(game.Bindings);
    game.SettingsPath = platform::Utf8FromPath(config / "game.ini");
    game.ShippedPath = shipped;

    ScriptDirector script_director(std::move(script), scripted_input ? &scripted : nullptr,
                                   scripted_input ? &typed : nullptr);
    FrameLimit limit(cl.frames);
    DirectorList directors;
    // Headless, nothing else would end a script that does not say quit.
    if (cl.headless && cl.frames == 0 && cl.replay.empty()) script_director.EndAfterLastLine();
    if (!cl.script.empty()) directors.Add(&script_director);
    directors.Add(&limit);
    if (!cl.replay.empty()) directors.Add(&player);

    FrameMirror mirror(frame_storage);
    DirectorList all;
    all.Add(&mirror);
    all.Add(&directors);

    if (recorder) all.Add(&*recorder);
    if (recorder && !recorder->Open(cl.record, cl.run.seed, cl.run.warp_level, fingerprint)) {
        std::fprintf(stderr, "quillane: cannot write %s\n", cl.record.c_str());
        return 2;
    }
    int status = RunGame(game, &all, drivers->page());
    if (recorder && !recorder->Close() && status == 0) status = 1;
    if (script_director.failed() && status == 0) status = 1;
    return status;
}

}  // namespace quillane
