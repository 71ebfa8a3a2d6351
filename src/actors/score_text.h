// Floating numbers: points that rise from where they were won, swing from side to side and fade.
#pragma once

#include <cstdint>
#include <string>

namespace quillane {

struct PresentationState;

class RandomGenerator;

// Not a sprite: positioned in screen pixels and drawn with font 3.
class TScores {
  public:
    // Starts a number at screen point (x, y); only its first 10 decimal characters are kept.
    void Show(RandomGenerator& rng, int32_t x, int32_t y, int32_t number);
    // Once per update for every active text, after the bullets.
    void Update(const PresentationState& g);
    void Draw(PresentationState& g) const;

    int32_t StepX = 0;
    int32_t StepY = 0;
    int32_t X = 0;
    int32_t Y = 0;
    std::string Text;  // at most 10 characters, so it never leaves the string's own buffer
    uint8_t Alpha = 0;
    int32_t HoldTime = 0;
    int32_t FadeStep = 0;
    int32_t WobbleLimit = 0;
    int32_t Wobble = 0;
    bool Active = false;
};

}  // namespace quillane
