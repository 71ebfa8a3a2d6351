// Fuzz target: a harness script. A script the parser accepts is in frame order, names only real key
// codes, and plays its key, typing and focus commands into the input devices.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_game.h"
#include "shell/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quillane;
    std::vector<ScriptCommand> commands;
    std::string error;
    if (!ParseScript(std::string(reinterpret_cast<const char*>(data), size), commands, error)) {
        FUZZ_CHECK(error.rfind("line ", 0) == 0);
        return 0;
    }
    for (size_t i = 0; i < commands.size(); ++i) {
        const ScriptCommand& c = commands[i];
        FUZZ_CHECK(c.frame >= 0 && c.line >= 1);
        if (i > 0) FUZZ_CHECK(commands[i - 1].frame <= c.frame);
        using Op = ScriptCommand::Op;
        if (c.op == Op::kDown || c.op == Op::kUp || c.op == Op::kTap) FUZZ_CHECK(c.key >= 0 && c.key <= 255);
        if (c.op == Op::kType || c.op == Op::kScreenshot || c.op == Op::kState) FUZZ_CHECK(!c.text.empty());
    }
    auto f = fuzz::NewGame();
    // Only the frames the script names (and the ones after, where taps end); file-writing commands are
    // never reached because AfterFrame is not run.
    std::vector<int32_t> frames;
    for (const ScriptCommand& c : commands)
        if (frames.empty() || frames.back() != c.frame) frames.push_back(c.frame);
    ScriptDirector director(commands, &f->input, &f->events);
    for (int32_t frame : frames) {
        for (int32_t at : {frame, frame + 1}) {
            f->game.FrameCounter = at;
            director.BeforeFrame(f->game);
        }
    }
    // Typing gives characters; an unfocus command loses the focus and gives it back.
    using Type = platform::Event::Type;
    platform::Event event;
    while (f->events.PollEvent(event))
        FUZZ_CHECK(event.type == Type::kChar || event.type == Type::kDeactivate ||
                   event.type == Type::kRestore);
    return 0;
}
