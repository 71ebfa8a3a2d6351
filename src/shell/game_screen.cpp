// The game screen: one cleared back surface a frame with the field, frame and panel, then either the
// level texts or the actors and one panel; during a level's opening only the animation's next tiles.
#include "shell/game_screen.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "actors/actors.h"
#include "actors/track_layer.h"
#include "frontend/bound_keys.h"
#include "input/key_names.h"
#include "manifest/sprites.h"
#include "presentation/effects.h"
#include "presentation/font.h"
#include "presentation/messages.h"
#include "rules/game_flow.h"
#include "shell/game.h"

namespace quillane {

namespace {

using platform::Rect;

using manifest::kLevelX;
using manifest::kLivesX;
using manifest::kMessageX;
using manifest::kMessageY;
using manifest::kPanelTextY;
using manifest::kProgressWidth;
using manifest::kProgressX;
using manifest::kProgressY;
using manifest::kScoreX;
using manifest::kScreenHeight;
using manifest::kScreenWidth;
constexpr int32_t kTile = 16;
constexpr Rect kFieldRect{kFieldOriginX, kFieldOriginY, kFieldOriginX + kFieldWidth,
                          kFieldOriginY + kFieldHeight};
constexpr int32_t kPanelFont = 2;
constexpr int32_t kLargeFont = 0;

constexpr Rect Panel(manifest::Area a) {
    return {a.left, a.top, a.right, a.bottom};
}
// A rectangle of a panel's artwork, drawn centred on the screen.
constexpr Rect kPausedPanel = Panel(manifest::kPausedPanel);
constexpr Rect kGameOverPanel = Panel(manifest::kGameOverPanel);
constexpr Rect kQuitPanel = Panel(manifest::kQuitPanel);
constexpr Rect kPasswordPanel = Panel(manifest::kPasswordPanel);
constexpr Rect kTutorialPanel = Panel(manifest::kTutorialPanel);

void DrawCentred(Game& g, const Surface& source, const Rect& rect) {
    g.FDDSBack->BltFast((kScreenWidth - rect.Width()) / 2, (kScreenHeight - rect.Height()) / 2, source, rect,
                        true);
}

// A centred panel's line that names a key, written anew when the key was bound otherwise.
void RewriteHint(Game& g, const Surface& source, const Rect& panel, int32_t baseline,
                 const std::string& text) {
    const Rect line{panel.left + 10, panel.top + baseline - 14, panel.right - 10, panel.top + baseline + 6};
    RewritePanelLine(g, source, line, panel.left + 9, (kScreenWidth - panel.Width()) / 2 + 10,
                     (kScreenHeight - panel.Height()) / 2 + baseline - 14, text);
}

// What a panel's hint names for the action: its pad control while the pad is in use (no keyboard key
// pressed yet), else its key when it is not the default one the panel shows; empty for that default.
std::string HintKey(Game& g, Action action) {
    if (!g.KeyboardUsed && g.platform.input.HasJoystick())
        return std::string(PadLabel(g.Bindings[static_cast<size_t>(action)].pad));
    const uint8_t key = RemappedKey(g.Bindings, action);
    return key ? KeyLabel(key) : std::string();
}

// At most one panel: the first of pause, game over, quit question, password, tutorial that is up.
void DrawPanel(Game& g) {
    const Surface* characters = g.FDDSCharacters.get();
    if (g.Paused) {
        if (characters) DrawCentred(g, *characters, kPausedPanel);
        if (const std::string key = HintKey(g, Action::Pause); characters && !key.empty())
            RewriteHint(g, *characters, kPausedPanel, manifest::kPausedHintBaseline, key + " to play on");
    } else if (g.GameOver) {
        if (characters) DrawCentred(g, *characters, kGameOverPanel);
    } else if (g.QuitAsked) {
        if (characters) DrawCentred(g, *characters, kQuitPanel);
    } else if (g.PasswordShown) {
        if (characters) DrawCentred(g, *characters, kPasswordPanel);
        if (const std::string key = HintKey(g, Action::Fire); characters && !key.empty())
            RewriteHint(g, *characters, kPasswordPanel, manifest::kPasswordHintBaseline,
                        "Note it, press " + key);
        // Placed by the width of the word "Password" on the panel, not of the password itself.
        const int32_t x = (810 - TextWidth(g, "Password", kLargeFont)) / 2;
        WriteText(g, x, 305, g.LevelPassword, kLargeFont, 255);
    } else if (g.TutorialPending) {
        const SpriteBitmap& tutorial = SheetOf(g.SpriteBitmaps, manifest::kTutorial);
        if (tutorial.surface) {
            DrawCentred(g, *tutorial.surface, kTutorialPanel);
            DrawBoundKeyCaps(g, g.Bindings, *tutorial.surface, manifest::kTutorialKeyCaps,
                             (kScreenWidth - kTutorialPanel.Width()) / 2,
                             (kScreenHeight - kTutorialPanel.Height()) / 2, true);
        }
    }
}

void WriteCentred(Game& g, int32_t y, const std::string& text, int32_t alpha) {
    WriteText(g, (kScreenWidth - TextWidth(g, text, kLargeFont)) / 2, y, text, kLargeFont, alpha);
}

void DrawLevelTexts(Game& g) {
    const int32_t alpha = g.CompleteAlpha & 0xFF;
    if (g.GameComplete) {
        WriteCentred(g, 140, "Congratulations!", alpha);
        WriteCentred(g, 195, "Game Complete!", alpha);
        WriteCentred(g, 250, "Press any key...", alpha);
    } else {
        WriteCentred(g, 140, "Level Completed!", alpha);
        WriteCentred(g, 195, "Press any key...", alpha);
    }
}

// A tile of the field surface to its place on the screen.
void CopyFieldTile(Game& g, int32_t x, int32_t y) {
    g.FDDSBack->BltFast(kFieldOriginX + x, kFieldOriginY + y, *g.FDDSField, Rect{x, y, x + kTile, y + kTile},
                        false);
}

// The curtain: a screen tile of the frame, and the field under whatever part of it lies in the field.
void CopyCurtainTile(Game& g, int32_t x, int32_t y) {
    if (g.FDDSFrame) g.FDDSBack->BltFast(x, y, *g.FDDSFrame, Rect{x, y, x + kTile, y + kTile}, true);
    const Rect inside{std::max(x, kFieldRect.left), std::max(y, kFieldRect.top),
                      std::min(x + kTile, kFieldRect.right), std::min(y + kTile, kFieldRect.bottom)};
    if (inside.Empty()) return;
    g.FDDSBack->BltFast(inside.left, inside.top, *g.FDDSField,
                        Rect{inside.left - kFieldOriginX, inside.top - kFieldOriginY,
                             inside.right - kFieldOriginX, inside.bottom - kFieldOriginY},
                        false);
}

void DrawTransitionStep(Game& g, int32_t s) {
    switch (g.IntroStyle) {
        case kIntroCurtain:  // odd screen columns grow down from the top, even ones up from the bottom
            for (int32_t i = 0; i < kScreenWidth / kTile; ++i)
                CopyCurtainTile(g, kTile * i, i % 2 ? kTile * s : 584 - kTile * s);
            break;
        case kIntroColumns:  // field columns, the same way
            for (int32_t i = 0; i < kFieldWidth / kTile; ++i)
                CopyFieldTile(g, kTile * i, i % 2 ? kTile * s : 496 - kTile * s);
            break;
        case kIntroRandomTiles:  // 32 tiles of the shuffled order a step
            for (int32_t i = 0; i < kIntroTilesPerStep; ++i)
                CopyFieldTile(g, g.TileOrder[s + i].x, g.TileOrder[s + i].y);
            break;
        case kIntroRows:  // field rows, odd ones from the left, even ones from the right
            for (int32_t i = 0; i < kFieldHeight / kTile; ++i)
                CopyFieldTile(g, i % 2 ? kTile * s : 672 - kTile * s, kTile * i);
            break;
    }
}

}  // namespace

std::string ScoreText(int32_t score) {
    std::string text = std::to_string(score);
    if (text.size() < 6) text.insert(0, 6 - text.size(), '0');
    return text;
}

std::string TwoDigitText(int32_t value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

std::string ProgressText(int32_t claimed, int32_t target) {
    // No target at all counts as reached.
    if (target <= 0) return "100";
    const double ratio = static_cast<double>(claimed) / static_cast<double>(target);
    if (ratio >= 1.0) return "100";
    return std::to_string(static_cast<int32_t>(ratio * 100.0));
}

void ShuffleTileOrder(Game& g) {
    for (int32_t r = 0; r < 32; ++r)
        for (int32_t c = 0; c < 43; ++c) g.TileOrder[r * 43 + c] = {kTile * c, kTile * r};
    for (int32_t n = 0; n < kFieldTileCount; ++n) {
        const int32_t a = g.Random(kFieldTileCount);
        const int32_t b = g.Random(kFieldTileCount);
        std::swap(g.TileOrder[a], g.TileOrder[b]);
    }
}

void DrawField(Game& g) {
    if (g.FDDSField)
        g.FDDSBack->BltFast(kFieldOriginX, kFieldOriginY, *g.FDDSField, Rect{0, 0, 688, 512}, false);
}

void DrawFrame(Game& g) {
    if (g.FDDSFrame) g.FDDSBack->BltFast(0, 0, *g.FDDSFrame, Rect{0, 0, kScreenWidth, kScreenHeight}, true);
}

namespace {

bool ShowsMessage(const Game& g) {
    return g.MessageAlpha > 0 && g.MessageIndex < kGameMessageCount;
}

}  // namespace

void DrawStatusPanel(Game& g) {
    WriteText(g, kScoreX, kPanelTextY, ScoreText(g.ShownScore), kPanelFont, 255);
    WriteText(g, kLevelX, kPanelTextY, TwoDigitText(g.CurrentLevel), kPanelFont, 255);
    WriteText(g, kLivesX, kPanelTextY, TwoDigitText(g.Lives), kPanelFont, 255);
    const std::string progress = ProgressText(g.ClaimedCount, g.TargetCount);
    WriteText(g, kProgressX + (kProgressWidth - TextWidth(g, progress, kPanelFont)) / 2, kProgressY, progress,
              kPanelFont, 255);
    if (ShowsMessage(g))
        WriteText(g, kMessageX, kMessageY, WithBoundKeys(g.Bindings, GameMessages[g.MessageIndex]),
                  kPanelFont, g.MessageAlpha);
}

void DrawFieldTransition(Game& g) {
    const int32_t s = g.IntroShownStep;
    // The update picks only steps inside the animation, so the tile order is never read beyond its end.
    if (s < 0 || s >= IntroLength(g.IntroStyle) || !g.FDDSField) return;
    DrawTransitionStep(g, s);
}

namespace {

// What goes over the laid backdrop and the panel: the won picture's texts, or the track when it has
// no layer, the actors, the effects and at most one panel.
void DrawOverBackdrop(Game& g, bool track_laid) {
    if (g.LevelComplete) {
        // The won picture shows whole: no actor, effect or panel over it.
        if (g.GameComplete) DrawFireworks(g.Fireworks, g);
        if (g.CompleteAlpha > 0) DrawLevelTexts(g);
        return;
    }
    if (!track_laid) g.Track.DrawTrack(g);
    DrawActorPools(g, g, g.rng);
    DrawEffects(g);
    DrawPanel(g);
}

}  // namespace

void DrawGameScreen(Game& g) {
    if (!g.FDDSBack) return;
    if (g.LevelIntro) {
        // No clear: each step adds its tiles to what the earlier frames left.
        DrawFieldTransition(g);
        if (g.CurrentLevel != 1) {
            DrawFrame(g);
            DrawStatusPanel(g);
        }
        return;
    }
    // Black, the field and the frame over it, laid again only where the last frame drew over them or
    // a layer changed.
    std::vector<platform::Layer>& backdrop = g.BackdropLayers;
    backdrop.assign(1, {{0, 0, kScreenWidth, kScreenHeight}});
    if (g.FDDSField) backdrop.push_back({kFieldRect, g.FDDSField.get()});
    if (g.FDDSFrame) backdrop.push_back({{0, 0, kScreenWidth, kScreenHeight}, g.FDDSFrame.get(), 0, 0, true});
    // Then the track, from its own layer when it can be: the status panel drawn over the backdrop stays
    // clear of the field, so the track still shows as if drawn after it.
    const bool track_laid = !g.LevelComplete && UpdateTrackLayer(g.Track, g, g.TrackShown);
    if (track_laid) backdrop.push_back({TrackLayerArea(), g.FDDSTrack.get(), 0, 0, true});
    if (g.FDDSBack->LayBackdrop(backdrop) < 0) return;
    DrawStatusPanel(g);
    DrawOverBackdrop(g, track_laid);
}

}  // namespace quillane
