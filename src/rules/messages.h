// The message line of the game screen: which text shows, how long it holds and how it fades.
#pragma once

#include <cstdint>

namespace quillane {

struct Game;

constexpr int32_t kGameMessageCount = 15;
extern const char* const GameMessages[kGameMessageCount];

void ShowGameMessage(Game& g, uint8_t index);
// Once per update of moving play: full opacity for 120 updates, then down by 3 to a floor of 3.
void FadeMessage(Game& g);
// The last life is lost: the game-over panel shows and ignores keys for 20 frames.
void RaiseGameOver(Game& g);

}  // namespace quillane
