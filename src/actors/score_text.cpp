// Floating numbers: start, rise with the side-to-side swing, hold, fade and the end at the field's edge.
#include "actors/score_text.h"

#include <cstdlib>

#include "core/random.h"
#include "presentation/effects.h"
#include "presentation/font.h"
#include "presentation/messages.h"

namespace quillane {

namespace {

constexpr int32_t kScoreFont = 3;

}  // namespace

void TScores::Show(RandomGenerator& rng, int32_t x, int32_t y, int32_t number) {
    X = x;
    Y = y;
    Text = std::to_string(number).substr(0, 10);
    FadeStep = 6;
    HoldTime = 40 + rng.Next(40);
    StepX = 1;
    StepY = -1;
    Alpha = 255;
    WobbleLimit = 5;
    Wobble = 0;
    Active = true;
}

void TScores::Update(const PresentationState& g) {
    if (HoldTime > 0) {
        HoldTime -= 1;
    } else if (Alpha > FadeStep) {
        Alpha = static_cast<uint8_t>(Alpha - FadeStep);
    } else {
        Active = false;
    }
    X += StepX;
    Y += StepY;
    Wobble += StepX;
    if (std::abs(Wobble) >= WobbleLimit) StepX = -StepX;
    // The text ends once it leaves the area around the playfield; the width is measured only when
    // the cheaper tests pass.
    if (X - kFieldOriginX <= -10 || Y - kFieldOriginY <= 0 ||
        X - kFieldOriginX + TextWidth(g, Text, kScoreFont) > 698 ||
        Y - kFieldOriginY + FontGlyphHeight(g, kScoreFont) > 507)
        Active = false;
}

void TScores::Draw(PresentationState& g) const {
    WriteText(g, X, Y, Text, kScoreFont, Alpha);
}

}  // namespace quillane
