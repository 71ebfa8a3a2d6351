// The sprite bitmap table and the characters strip table, filled once at start-up.
#include <array>

#include "presentation/bitmaps.h"
#include "presentation/display.h"
#include "shell/game.h"
#include "shell/startup.h"

namespace quillane {

namespace {

struct SpriteBitmapDef {
    const char* file;
    int32_t columns, rows, delay;
};

constexpr std::array<SpriteBitmapDef, 29> kSpriteBitmaps = {{
    {"Data\\Bonuses\\scores.bmp", 11, 1, 7},
    {"Data\\Bonuses\\life.bmp", 12, 1, 7},
    {"Data\\Bonuses\\fasthero.bmp", 11, 1, 7},
    {"Data\\Bonuses\\FastMonsters.bmp", 11, 1, 5},
    {"Data\\Bonuses\\Slow.bmp", 11, 1, 7},
    {"Data\\Bonuses\\Bullet.bmp", 11, 1, 7},
    {"Data\\Bonuses\\Question.bmp", 11, 1, 4},
    {"Data\\Bonuses\\Death.bmp", 11, 1, 6},
    {"Data\\Bonuses\\Freezing.bmp", 11, 1, 7},
    {"Data\\Bonuses\\Bomb.bmp", 11, 1, 7},
    {"Data\\Hero\\Hero.bmp", 4, 4, 0},
    {"Data\\Hero\\Death.bmp", 11, 1, 6},
    {"Data\\Monsters\\monster1.bmp", 11, 1, 6},
    {"Data\\Monsters\\monster2.bmp", 11, 1, 6},
    {"Data\\Monsters\\monster3.bmp", 10, 1, 6},
    {"Data\\Monsters\\monster4.bmp", 11, 1, 6},
    {"Data\\Monsters\\monster5.bmp", 11, 1, 6},
    {"Data\\Monsters\\monster6.bmp", 10, 1, 6},
    {"Data\\Monsters\\monster7.bmp", 11, 4, 6},
    {"Data\\Guns\\bulletmon.bmp", 8, 1, 6},
    {"Data\\Guns\\bullethero.bmp", 11, 4, 6},
    {"Data\\Effects\\simple.bmp", 7, 1, 3},
    {"Data\\Effects\\smoke.bmp", 5, 1, 6},
    {"Data\\Effects\\reveal.bmp", 9, 1, 6},
    {"Data\\Effects\\burstbullet.bmp", 16, 1, 3},
    {"Data\\Effects\\bursttrack.bmp", 16, 1, 3},
    {"Data\\Effects\\herobright.bmp", 16, 1, 8},
    {"Data\\Menu\\star.bmp", 8, 2, 4},
    {"Data\\Game\\tutorial.bmp", 1, 1, 0},
}};

constexpr std::array<CharacterStrip, 8> kCharacterStrips = {{
    {93, 1, 48, 48, 1, 10},
    {26, 38, 8, 8, 3, 10},
    {0, 66, 32, 32, 4, 10},
    {0, 38, 8, 8, 3, 10},
    {0, 47, 8, 8, 3, 10},
    {0, 30, 8, 8, 4, 10},
    {0, 111, 25, 40, 8, 10},
    {26, 47, 8, 8, 3, 10},
}};

}  // namespace

const char* SpriteBitmapFile(int32_t number) {
    if (number < 1 || number > static_cast<int32_t>(kSpriteBitmaps.size())) return "";
    return kSpriteBitmaps[number - 1].file;
}

void LoadSpriteBitmaps(Game& g) {
    g.CharacterStrips = kCharacterStrips;
    for (size_t i = 0; i < kSpriteBitmaps.size(); ++i) {
        const SpriteBitmapDef& def = kSpriteBitmaps[i];
        SpriteBitmap& entry = g.SpriteBitmaps[i];
        int32_t width = 0, height = 0;
        entry.surface = LoadBitmapSurfaceEx(def.file, 0, 0, width, height);
        if (!entry.surface) ReportError(-1, std::string("DDLoadBitMapEX ") + def.file);
        const platform::HResult keyed = DDSetColorKey(*entry.surface, platform::RGB(255, 0, 255));
        if (keyed != platform::DD_OK) ReportError(keyed, std::string("DDSetColorKey") + def.file);
        entry.Columns = def.columns;
        entry.Rows = def.rows;
        entry.Delay = def.delay == 0 ? 10 : def.delay;
        // Pixels left over right of the last whole column or below the last whole row are never shown.
        entry.FrameWidth = width / def.columns;
        entry.FrameHeight = height / def.rows;
    }
}

}  // namespace quillane
