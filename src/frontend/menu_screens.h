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

}  // namespace quillane
