// The password codec: base32hex score groups, scrambled level and lives characters, two weighted checks.
#include "rules/password.h"

#include <algorithm>

#include "core/lives.h"

namespace quillane {

namespace {

constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The levels that show a password, 6 to 48, each with its own character.
constexpr char kLevelChars[] = "Q7K2XD9M";
// Lives 1 to 35; the one character left out ('O') stands for no count.
constexpr char kLivesChars[] = "H3WB8PZ1LE6UC4YJ9N2RFA5SKT7GXD0MQIV";
constexpr int32_t kMostStoredLives = sizeof(kLivesChars) - 1;
// Check multipliers of the two halves, both prime to 36 so every sum maps onto all 36 characters.
constexpr int32_t kCheckFactor1 = 23;
constexpr int32_t kCheckFactor2 = 31;

bool IsPasswordChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
}

int32_t IndexOf(const char* table, char c) {
    for (int32_t i = 0; table[i]; ++i)
        if (table[i] == c) return i;
    return -1;
}

// The salt's shift of the first or the second check character, 0..35.
int32_t SaltShift(uint32_t salt, int32_t half) {
    return static_cast<int32_t>((half == 0 ? salt : salt / 36) % 36);
}

char CheckChar(const std::string& text, size_t from, int32_t factor, int32_t shift) {
    const int32_t sum = static_cast<unsigned char>(text[from]) + static_cast<unsigned char>(text[from + 1]) +
                        static_cast<unsigned char>(text[from + 2]);
    return kDigits[(sum * factor + shift) % 36];
}

int32_t CharValue(char c) {
    return (c <= '9' ? c - '0' : c - 55) & 31;
}

}  // namespace

uint32_t PasswordSalt(std::string_view pack_name) {
    constexpr std::string_view kShipped = "quillane";
    uint32_t hash = 2166136261u;
    std::string lower;
    for (char c : pack_name) {
        const char l = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        lower += l;
        hash = (hash ^ static_cast<unsigned char>(l)) * 16777619u;
    }
    if (lower.empty() || lower == kShipped) return 0;
    // Only the two shifts count; a name whose shifts would both be 0 takes 1, so no pack shares the
    // shipped levels' passwords.
    const uint32_t salt = hash % (36 * 36);
    return salt == 0 ? 1 : salt;
}

int32_t MostLivesAtLevelStart(int32_t level) {
    return kStartLives + kLifeBonusesPerLevel * (level - 1);
}

std::string MakePasswordText(int32_t score, int32_t level, int32_t lives, uint32_t salt) {
    if (level < 6 || level > 48 || level % 6 != 0) return "";
    std::string text;
    const uint32_t bits = static_cast<uint32_t>(score) & 0xFFFFF;
    for (int group = 0; group < 4; ++group) text += kDigits[(bits >> (5 * group)) & 31];
    text += kLevelChars[level / 6 - 1];
    const int32_t stored = std::clamp(lives, 1, std::min(kMostStoredLives, MostLivesAtLevelStart(level)));
    text += kLivesChars[stored - 1];
    text += CheckChar(text, 0, kCheckFactor1, SaltShift(salt, 0));
    text += CheckChar(text, 3, kCheckFactor2, SaltShift(salt, 1));
    return text;
}

bool PasswordChecksMatch(const std::string& text, uint32_t salt) {
    if (text.size() != 8) return false;
    for (char c : text)
        if (!IsPasswordChar(c)) return false;
    return text[6] == CheckChar(text, 0, kCheckFactor1, SaltShift(salt, 0)) &&
           text[7] == CheckChar(text, 3, kCheckFactor2, SaltShift(salt, 1));
}

bool DecodePassword(const std::string& text, PasswordState& out, uint32_t salt) {
    if (!PasswordChecksMatch(text, salt)) return false;
    const int32_t level_index = IndexOf(kLevelChars, text[4]);
    const int32_t lives_index = IndexOf(kLivesChars, text[5]);
    if (level_index < 0 || lives_index < 0) return false;
    const int32_t level = (level_index + 1) * 6;
    const int32_t lives = lives_index + 1;
    if (lives > MostLivesAtLevelStart(level)) return false;
    out.score = 0;
    for (int group = 0; group < 4; ++group) out.score |= CharValue(text[group]) << (5 * group);
    out.level = level;
    out.lives = lives;
    return true;
}

}  // namespace quillane
