// The message line's texts by number: one for each bonus kind, then those of the level flow.
#pragma once

#include <cstdint>

namespace quillane::manifest {

// The numbers alone, for code that names messages unqualified.
namespace message_numbers {

enum MessageNumber : uint8_t {
    kMessageScore,
    kMessageLife,
    kMessageFastHero,
    kMessageFastMonsters,
    kMessageSlow,
    kMessageAmmo,
    kMessageQuestion,  // empty: a question becomes another kind before its message shows
    kMessageLifeLost,
    kMessageFrozen,
    kMessageBomb,  // empty
    kMessageLevelComplete,
    kMessageWelcome,
    kMessageGo,
    kMessagePressSpace,
    kMessagePressAnyKey,
    kMessageCount
};

}  // namespace message_numbers
using namespace message_numbers;

}  // namespace quillane::manifest
