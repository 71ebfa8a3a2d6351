// The screens behind the main menu: password entry, options and the hall of fame.
#pragma once

#include <cstdint>

namespace quillane {

struct RulesState;

struct FrontendState;

struct FrontendContext;

void OpenPasswordScreen(FrontendContext& g);
void UpdatePasswordScreen(FrontendContext& g);
void DrawPasswordScreen(FrontendContext& g);
bool PasswordValid(const RulesState& g);

void OpenOptions(FrontendState& g);
void UpdateOptions(FrontendContext& g);
void DrawOptions(FrontendContext& g);

// From the main menu: rows appear one by one, no new entry.
void OpenHallOfFame(FrontendContext& g);
// At the end of a game, with its Score and whether it was relaxed: a ranking score asks for a name.
void EnterHallOfFame(FrontendContext& g, int32_t score, bool relaxed = false);
void UpdateHallOfFame(FrontendContext& g);
void DrawHallOfFame(FrontendContext& g);

// The hall of fame's rank numbers end at this x, left of the names at 260; while a name is typed the
// bottom line asks for it, and says when it is full.
constexpr int32_t kHofRankRight = 245;
constexpr const char* kHofNamePrompt = "Enter your name, then press Enter";
constexpr const char* kHofNameFullPrompt = "Name full: press Enter";
// A score of a relaxed game carries this mark right of it, in the small panel font; under the rows a
// line says what it means while a marked row shows.
constexpr int32_t kHofMarkLeft = 538;
constexpr const char* kHofRelaxedMark = "R";
constexpr int32_t kHofLegendY = 512;
constexpr const char* kHofLegend = "R: relaxed pace";

}  // namespace quillane
