// Level passwords: every password level round-trips, checks refuse tampering, odd characters are refused.
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/password.h"

namespace quillane {
namespace {

constexpr char kPasswordChars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The six state characters followed by the two check characters the password check accepts for them.
std::string WithChecks(const std::string& state) {
    for (char c1 : std::string(kPasswordChars))
        for (char c2 : std::string(kPasswordChars))
            if (PasswordChecksMatch(state + c1 + c2)) return state + c1 + c2;
    return "";
}

TEST(Password, RoundTripsAtEveryPasswordLevel) {
    for (int32_t level = 6; level <= 48; level += 6) {
        for (int32_t lives : {1, 3, std::min(MostLivesAtLevelStart(level), 35)}) {
            const std::string text = MakePasswordText(123456 + level, level, lives);
            ASSERT_EQ(text.size(), 8u);
            PasswordState s;
            ASSERT_TRUE(DecodePassword(text, s)) << text;
            EXPECT_EQ(s.level, level);
            EXPECT_EQ(s.lives, lives);
            EXPECT_EQ(s.score, 123456 + level);
        }
    }
}

// Passwords as players wrote them down: the encoding may not change under them, so a password noted in
// one version still resumes the same game in the next.
TEST(Password, PasswordsPlayersNotedStillReadTheSame) {
    const struct {
        int32_t score, level, lives;
        const char* text;
    } cases[] = {
        {0, 6, 3, "0000QW00"},         {12345, 12, 2, "P1C0738M"}, {98760, 18, 5, "8E03K8JQ"},
        {250000, 24, 1, "G4K72HIF"},   {777, 36, 3, "9O00DWKT"},   {500500, 42, 9, "KO8F9L6T"},
        {1048575, 30, 35, "VVVVXVUW"}, {31415, 48, 4, "NLU0MBPH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MakePasswordText(c.score, c.level, c.lives), c.text);
        PasswordState s;
        ASSERT_TRUE(DecodePassword(c.text, s));
        EXPECT_EQ(s.score, c.score);
        EXPECT_EQ(s.level, c.level);
        EXPECT_EQ(s.lives, c.lives);
    }
}

// Lives are capped at what the level allows and at the 35 the lives character can hold.
TEST(Password, KeepsOnlyTheScoresLow20BitsAndCapsLives) {
    const struct { int32_t level, lives, stored; } cases[] = {{12, 40, 25}, {48, 40, 35}, {6, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        PasswordState s;
        ASSERT_TRUE(DecodePassword(MakePasswordText(1048580, c.level, c.lives), s));
        EXPECT_EQ(s.score, 4);
        EXPECT_EQ(s.lives, c.stored);
    }
}

TEST(Password, PasswordsDifferAcrossLevels) {
    // A player cannot read the level off the password: the level characters are scrambled.
    std::string level_chars;
    for (int32_t level = 6; level <= 48; level += 6) level_chars += MakePasswordText(0, level, 3)[4];
    EXPECT_EQ(level_chars.size(), 8u);
    EXPECT_NE(level_chars, "12345678");
    for (size_t i = 0; i < level_chars.size(); ++i)
        for (size_t j = i + 1; j < level_chars.size(); ++j) EXPECT_NE(level_chars[i], level_chars[j]);
}

TEST(Password, RefusesWhatTheChecksOrTablesDoNotAllow) {
    const std::string good = MakePasswordText(5000, 24, 3);
    std::string flipped_score = good;
    flipped_score[1] = flipped_score[1] == 'A' ? 'B' : 'A';
    std::string flipped_lives = good;
    flipped_lives[5] = flipped_lives[5] == 'H' ? '3' : 'H';
    PasswordState s;
    const std::string cases[] = {"",         good.substr(0, 7), good + "0", flipped_score, flipped_lives,
                                 "abcdefgh", "AB-DEF12"};
    for (const std::string& text : cases) EXPECT_FALSE(DecodePassword(text, s)) << text;
    EXPECT_TRUE(DecodePassword(good, s));
    EXPECT_TRUE(MakePasswordText(0, 5, 3).empty());
}

// Texts whose checks match but whose level or lives character stands for nothing are refused too.
TEST(Password, MatchingChecksAloneAreNotEnough) {
    int refused = 0;
    for (char level : std::string(kPasswordChars)) {
        for (char lives : std::string("OH")) {
            std::string text = "0000";
            text += level;
            text += lives;
            // Find the check characters that make it pass the checks.
            for (char c1 : std::string(kPasswordChars))
                for (char c2 : std::string(kPasswordChars)) {
                    const std::string t = text + c1 + c2;
                    if (!PasswordChecksMatch(t)) continue;
                    PasswordState s;
                    const bool valid_level = std::string("Q7K2XD9M").find(level) != std::string::npos;
                    EXPECT_EQ(DecodePassword(t, s), valid_level && lives != 'O') << t;
                    if (!DecodePassword(t, s)) ++refused;
                }
        }
    }
    EXPECT_GT(refused, 0);
}

TEST(Password, TheMostLivesGrowByTwoLifeBonusesPerEarlierLevel) {
    const struct { int32_t level, most; } cases[] = {{1, 3}, {6, 13}, {48, 97}};
    for (const auto& c : cases) EXPECT_EQ(MostLivesAtLevelStart(c.level), c.most) << c.level;
}

// A password whose checks match but whose lives no game could have at its level is refused: none at
// all, or more than the start's 3 and two Life bonuses for every earlier level.
TEST(Password, RefusesLivesNoGameCouldCarryIntoItsLevel) {
    // The level and lives characters as a level-48 password writes them, where every count 1..35 is
    // allowed; 'O' stands for no lives.
    const auto state = [](int32_t level, int32_t lives) {
        std::string text = MakePasswordText(0, level, 1).substr(0, 5);
        return text + (lives == 0 ? 'O' : MakePasswordText(0, 48, lives)[5]);
    };
    const struct {
        int32_t level, lives;
        bool accepted;
    } cases[] = {
        {6, 0, false},   {6, 13, true},  {6, 14, false}, {6, 31, false}, {12, 25, true},
        {12, 26, false}, {18, 35, true}, {48, 35, true}, {42, 0, false},
    };
    for (const auto& c : cases) {
        const std::string text = WithChecks(state(c.level, c.lives));
        SCOPED_TRACE(text);
        ASSERT_EQ(text.size(), 8u);
        PasswordState s;
        EXPECT_EQ(DecodePassword(text, s), c.accepted) << "level " << c.level << ", lives " << c.lives;
        if (c.accepted) {
            EXPECT_EQ(s.lives, c.lives);
        }
    }
    PasswordState s;
    EXPECT_FALSE(DecodePassword("4000Q0KF", s)) << "level 6 with 31 lives";
}

// A pack's passwords: the shipped levels' stay as they were under any spelling of their name, and a
// password of one pack fails the checks of another, the shipped levels included.
TEST(Password, APacksPasswordsAreItsOwn) {
    EXPECT_EQ(PasswordSalt(""), 0u);
    EXPECT_EQ(PasswordSalt("Quillane"), 0u);
    EXPECT_EQ(PasswordSalt("QUILLANE"), 0u);
    EXPECT_EQ(PasswordSalt("Narrows"), PasswordSalt("narrows")) << "names match in any case";
    const uint32_t packs[] = {0, PasswordSalt("Narrows"), PasswordSalt("Puzzles"), PasswordSalt("Q")};
    for (uint32_t made : packs) {
        for (int32_t level = 6; level <= 48; level += 6) {
            const std::string text = MakePasswordText(4321, level, 3, made);
            for (uint32_t typed : packs) {
                PasswordState s;
                EXPECT_EQ(DecodePassword(text, s, typed), typed == made)
                    << text << " made " << made << " typed " << typed;
            }
        }
    }
}

}  // namespace
}  // namespace quillane
