// The pack tool's commands; each returns the program's exit status and prints its faults to stderr.
#pragma once

#include <cstdint>
#include <string>

namespace pack_tool {

struct CheckOptions {
    std::string pack;  // the pack folder
    std::string data;  // the game's data folder, where the proofs' games start up
    int32_t seeds = 10;
    int32_t first = 1, last = 50;
};

// One JSON line a level on stdout: its rule check, then the autoplayer's figures. 1 when a level breaks
// a rule or cannot be played, 2 when the pack or the game's data cannot be read.
int Check(const CheckOptions& options);
// The forge's level sources (levels.txt, maps/NN.txt, and pack.ini if there is one) into a pack.
int Build(const std::string& source, const std::string& pack);
// A pack back into those sources.
int Text(const std::string& pack, const std::string& out);

}  // namespace pack_tool
