// Screens whose pictures show the default keys, through the real binary: with other keys bound, the help
// screen, the tutorial and the pause panel change only where they name those keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/bonus.h"
#include "frontend/help.h"
#include "manifest/key_caps.h"
#include "manifest/sprites.h"
#include "platform/image_io.h"
#include "support/test_game.h"

namespace quillane {
namespace {

using platform::Rect;
using testing::GameFolder;
using testing::WriteFile;

constexpr const char* kRemapped = "[Controls]\r\nFire=LeftCtrl\r\nUp=W\r\nPause=Home\r\nBack=End\r\n";

// The screenshot a scripted run takes, with game.ini holding ini (nothing for the defaults).
platform::Image Shot(const std::string& ini, const std::string& args, const std::string& script) {
    GameFolder dir;
    if (!ini.empty()) WriteFile(dir.File("game.ini"), ini);
    WriteFile(dir.File("s.txt"), script + "\n");
    platform::Image shot;
    EXPECT_EQ(testing::RunGameBinary(args + " --headless --seed 8 --script " + dir.File("s.txt"), dir), 0);
    EXPECT_TRUE(platform::LoadBmpFile(dir.File("shot.bmp"), manifest::kMaxBitmapFileBytes, shot));
    return shot;
}

// A cap's place as the game may redraw it: grown left to grow_to, a pixel round it, its shadow below.
Rect CapArea(const manifest::KeyCapPlace& cap, int32_t x, int32_t y) {
    return {x + cap.grow_to - 2, y + cap.cy - cap.h / 2 - 2,
            x + (cap.word ? cap.clear_to : cap.cx + cap.w / 2 + 3), y + cap.cy + cap.h / 2 + 5};
}

// The pixels that differ, checked against the areas: none outside them, some inside each that must change.
void ExpectChangesOnlyIn(const platform::Image& before, const platform::Image& after,
                         const std::vector<Rect>& changed, const std::vector<Rect>& kept) {
    ASSERT_EQ(before.width, after.width);
    ASSERT_EQ(before.height, after.height);
    std::vector<int> inside(changed.size(), 0);
    int outside = 0, in_kept = 0;
    for (int32_t y = 0; y < before.height; ++y)
        for (int32_t x = 0; x < before.width; ++x) {
            const size_t at = (static_cast<size_t>(y) * before.width + x) * 3;
            if (std::equal(&before.rgb[at], &before.rgb[at] + 3, &after.rgb[at])) continue;
            bool found = false;
            for (size_t i = 0; i < changed.size(); ++i)
                if (x >= changed[i].left && x < changed[i].right && y >= changed[i].top &&
                    y < changed[i].bottom) {
                    ++inside[i];
                    found = true;
                }
            if (found) continue;  // caps side by side share their margins
            for (const Rect& r : kept)
                if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) ++in_kept;
            ++outside;
        }
    EXPECT_EQ(in_kept, 0) << "a key left at its default changed";
    EXPECT_EQ(outside - in_kept, 0) << "pixels changed away from the keys";
    for (size_t i = 0; i < changed.size(); ++i)
        EXPECT_GT(inside[i], 0) << "area " << i << " shows the old key";
}

TEST(BoundKeysOnScreens, TheHelpScreenNamesTheBoundKeysInTheirCaps) {
    // The main menu's sixth item (the pack choice second) opens help; its wipe is over after 40 frames.
    const std::string script =
        "10 tap Return\n20 tap Down\n24 tap Down\n28 tap Down\n32 tap Down\n36 tap Down\n40 tap Return\n"
        "100 screenshot shot.bmp\n101 quit";
    const platform::Image plain = Shot("", "", script), remapped = Shot(kRemapped, "", script);
    const auto& caps = manifest::kHelpKeyCaps;  // up, left, down, right, fire, pause, back
    const int32_t line = manifest::kHelpBackLineBaseline - 14;
    // The first line of how to play names the steering keys, and the Ammo bonus's line Fire's.
    const manifest::HelpBonus* ammo = nullptr;
    for (const manifest::HelpBonus& b : manifest::kHelpBonuses)
        if (b.kind == kBonusBullet) ammo = &b;
    ASSERT_NE(ammo, nullptr);
    ExpectChangesOnlyIn(
        plain, remapped,
        {CapArea(caps[0], 0, 0), CapArea(caps[4], 0, 0), CapArea(caps[5], 0, 0), CapArea(caps[6], 0, 0),
         Rect{150, line, 650, line + 20}, HelpSteerLineArea(), HelpBonusLineArea(*ammo)},
        {CapArea(caps[1], 0, 0), CapArea(caps[2], 0, 0), CapArea(caps[3], 0, 0)});
}

TEST(BoundKeysOnScreens, TheTutorialAndThePausePanelNameTheBoundKeys) {
    const auto& caps = manifest::kTutorialKeyCaps;
    const int32_t tx = (manifest::kScreenWidth - manifest::kTutorialPanel.right) / 2;
    const int32_t ty = (manifest::kScreenHeight - manifest::kTutorialPanel.bottom) / 2;
    const std::string tutorial = "--warp 2";
    const platform::Image plain = Shot("", tutorial, "45 screenshot shot.bmp\n46 quit");
    const platform::Image remapped = Shot(kRemapped, tutorial, "45 screenshot shot.bmp\n46 quit");
    ExpectChangesOnlyIn(plain, remapped,
                        {CapArea(caps[0], tx, ty), CapArea(caps[4], tx, ty), CapArea(caps[5], tx, ty),
                         CapArea(caps[6], tx, ty)},
                        {CapArea(caps[1], tx, ty), CapArea(caps[2], tx, ty), CapArea(caps[3], tx, ty)});

    // Paused at once after the tutorial: the panel's hint line alone differs.
    const manifest::Area& panel = manifest::kPausedPanel;
    const int32_t px = (manifest::kScreenWidth - (panel.right - panel.left)) / 2;
    const int32_t py = (manifest::kScreenHeight - (panel.bottom - panel.top)) / 2;
    const int32_t hint = py + manifest::kPausedHintBaseline - 14;
    const platform::Image paused =
        Shot("", tutorial, "50 tap Left\n52 tap P\n60 screenshot shot.bmp\n61 quit");
    const platform::Image paused_home =
        Shot(kRemapped, tutorial, "50 tap Left\n52 tap #199\n60 screenshot shot.bmp\n61 quit");
    ExpectChangesOnlyIn(paused, paused_home, {Rect{px, hint, px + (panel.right - panel.left), hint + 20}},
                        {});
}

}  // namespace
}  // namespace quillane
