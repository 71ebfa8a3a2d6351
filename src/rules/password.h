// Level passwords: eight digits and capital letters holding the score's low 20 bits, the level and the
// lives, with two check characters. Made at the start of every sixth level and typed on the password
// screen to resume there.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillane {

struct PasswordState {
    int32_t score = 0;  // the low 20 bits
    int32_t level = 0;  // 6, 12, ..., 48
    int32_t lives = 0;  // 1 .. MostLivesAtLevelStart(level), and never above 35
};

// The most lives a game can carry into the start of a level: the start's lives and every Life bonus
// the earlier levels could give.
int32_t MostLivesAtLevelStart(int32_t level);

// What sets a pack's passwords apart: 0 for the shipped levels (an empty name or the shipped one, in
// any case), so their passwords stay as they always were; for another pack a non-zero value from its
// name, which shifts both check characters, so another pack's password fails the checks.
uint32_t PasswordSalt(std::string_view pack_name);

// The password for a level start. Lives beyond what the level allows, or beyond 35, are stored as the
// most the password can hold; a level that holds no password gives an empty string.
std::string MakePasswordText(int32_t score, int32_t level, int32_t lives, uint32_t salt = 0);
// True when the text has 8 characters, both checks match, the level and lives characters stand for a
// level and a lives count, and a game could have reached that level with those lives.
bool DecodePassword(const std::string& text, PasswordState& out, uint32_t salt = 0);
bool PasswordChecksMatch(const std::string& text, uint32_t salt = 0);

}  // namespace quillane
