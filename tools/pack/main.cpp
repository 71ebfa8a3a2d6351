// pack: tools for level pack makers.
//   pack check DIR [--seeds N] [--levels A-B] [--data GAMEDIR]
//   pack build SOURCE DIR
//   pack text DIR OUT
#include <cstdio>
#include <cstdlib>
#include <string>

#include "command_line.h"
#include "pack_tool.h"

namespace {

// Turns the command line into one call of the pack tool and hands that call's exit status back as
// the program's own. Build and text take exactly two folders; check takes one, then options in
// pairs that overwrite preset defaults. Misuse goes to Fault, and the code after such a call
// counts on it not returning.
constexpr tools::CommandLine kCommandLine{
    "pack",
    "usage: pack check DIR [--seeds N] [--levels A-B] [--data GAMEDIR]\n"
    "       pack build SOURCE DIR\n       pack text DIR OUT\n"};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) kCommandLine.Fault("a command and a folder are needed");
    const std::string command = argv[1];
    if (command == "build" || command == "text") {
        if (argc != 4) kCommandLine.Fault(command + " takes two folders");
        return command == "build" ? pack_tool::Build(argv[2], argv[3]) : pack_tool::Text(argv[2], argv[3]);
    }
    if (command != "check") kCommandLine.Fault("unknown command " + command);
    pack_tool::CheckOptions o;
    o.pack = argv[2];
    o.data = QUILLANE_GAME_DIR;
    // Each turn uses up two arguments, so a last option without its value is reported as needing
    // one before its name is looked at.
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) kCommandLine.Fault(a + " needs a value");
        const std::string v = argv[++i];
        if (a == "--seeds") {
            o.seeds = kCommandLine.Number(v, 0, 1000, "seed count");
        } else if (a == "--levels") {
            kCommandLine.Levels(v, o.first, o.last);
        } else if (a == "--data") {
            o.data = v;
        } else {
            kCommandLine.Fault("unknown option " + a);
        }
    }
    return pack_tool::Check(o);
}
