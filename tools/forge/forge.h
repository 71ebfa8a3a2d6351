// The forge's modules: each writes one family of the game's data files.
#pragma once

#include <filesystem>

namespace forge {

struct Options {
    std::filesystem::path out;       // the game's runnable folder (Data/, music/, sounds/, *.dat)
    std::filesystem::path pictures;  // Picture1.jpg .. Picture21.jpg, linked into the binary
    std::filesystem::path sources;   // readable sources: level maps, level list, melodies, palettes
};

// Each returns 0 on success; on failure it prints what went wrong to standard error and returns 1.
int ForgeGraphics(const Options& options);  // Data/**/*.bmp, Data/Fonts/fonts.dat and font bitmaps
int ForgePictures(const Options& options);  // the 21 level pictures
int ForgeAudio(const Options& options);     // music/*.ogg, sounds/*.ogg
int ForgeLevels(const Options& options);    // fields.dat, game.dat, then ForgePacks
// Each folder NAME of options.sources / "packs" as packs/NAME/{fields.dat,game.dat,pack.ini}; a pack that
// breaks a rule is reported and not written, the others still are.
int ForgePacks(const Options& options);

// PNG sheets of every bitmap, font and picture already written to options.out / options.pictures.
int WriteContactSheets(const Options& options, const std::filesystem::path& dir);

}  // namespace forge
