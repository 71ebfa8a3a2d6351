// Level passwords: eight digits and capital letters holding the score's low 20 bits, the level and the
// lives, with two check characters. Made at the start of every sixth level and typed on the password
// screen to resume there.
#pragma once

#include <cstdint>
#include <string>

namespace quillane {

struct PasswordState {
    int32_t score = 0;  // the low 20 bits
    int32_t level = 0;  // 6, 12, ..., 48
    int32_t lives = 0;  // 1 .. 35
};

// The password for a level start. Lives beyond 35 are stored as 35; a level that holds no password
// gives an empty string.
std::string MakePasswordText(int32_t score, int32_t level, int32_t lives);
// True when the text has 8 characters, both checks match and the level and lives characters stand for
// a level and a lives count.
bool DecodePassword(const std::string& text, PasswordState& out);
bool PasswordChecksMatch(const std::string& text);

}  // namespace quillane
