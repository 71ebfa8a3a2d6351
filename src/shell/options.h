// The command line.
#pragma once

#include <cstdint>
#include <string>

#include "shell/run_options.h"

namespace quillane {

struct CommandLine {
    RunOptions run;
    bool window = false;
    bool integer_scale = false;
    bool headless = false;
    bool help = false;
    bool version = false;
    std::string config_dir;
    std::string script;
    int32_t frames = 0;
    std::string record;
    std::string replay;
    std::string audio_log;
};

// False with a one-line reason in error for an unknown option or a bad value.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error);
const char* UsageText();

}  // namespace quillane
