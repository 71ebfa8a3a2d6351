// The screens behind the main menu: password entry, options and the hall of fame.
#pragma once

#include <cstdint>

namespace quillane {

struct Game;

void OpenPasswordScreen(Game& g);
void UpdatePasswordScreen(Game& g);
void DrawPasswordScreen(Game& g);
bool PasswordValid(const Game& g);

void OpenOptions(Game& g);
void UpdateOptions(Game& g);
void DrawOptions(Game& g);

// From the main menu: rows appear one by one, no new entry.
void OpenHallOfFame(Game& g);
// At the end of a game, with its Score: a ranking score asks for a name.
void EnterHallOfFame(Game& g, int32_t score);
void UpdateHallOfFame(Game& g);
void DrawHallOfFame(Game& g);

// The hall of fame's rank numbers end at this x, left of the names at 260; while a name is typed the
// bottom line asks for it, and says when it is full.
constexpr int32_t kHofRankRight = 245;
constexpr const char* kHofNamePrompt = "Enter your name, then press Enter";
constexpr const char* kHofNameFullPrompt = "Name full: press Enter";

}  // namespace quillane
