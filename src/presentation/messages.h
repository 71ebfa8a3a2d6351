// The message line of the game screen: which text shows, how long it holds and how it fades.
#pragma once

#include <cstdint>

#include "manifest/messages.h"

namespace quillane {

struct PlayState;

using namespace manifest::message_numbers;

constexpr int32_t kGameMessageCount = kMessageCount;
extern const char* const GameMessages[kGameMessageCount];

void ShowGameMessage(PlayState& g, uint8_t index);
// Once per update of moving play: full opacity for 120 updates, then down by 3 to a floor of 3.
void FadeMessage(PlayState& g);

}  // namespace quillane
