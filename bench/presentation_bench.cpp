// Costs of the presentation's per-frame work next to a plain memcpy of the same bytes: a 20-character
// text drawn opaque and blended, and the frame's fill, field copy and keyed frame copy.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/headless/headless.h"
#include "presentation/font.h"
#include "shell/game.h"

namespace quillane {
namespace {

constexpr int32_t kGlyphWidth = 14, kGlyphHeight = 24;
const std::string kText = "SCORE 001234 LEVEL 7";  // 20 characters, one of them a gap

struct BenchGame : platform::HeadlessPlatform {
    BenchGame() : g(platform) {
        g.PixelRedShift = 11;
        g.PixelGreenMax = 63;
        g.FDDSBack = std::make_unique<Surface>(800, 600);
        g.FDDSField = std::make_unique<Surface>(688, 512);
        g.FDDSFrame = std::make_unique<Surface>(800, 600);
        g.FDDSFrame->SetColorKey(0xF81F);
        // The frame is see-through over the field, as the game's artwork is.
        for (int32_t y = 0; y < 600; ++y)
            for (int32_t x = 0; x < 800; ++x) {
                const bool field = x >= 56 && x < 744 && y >= 44 && y < 556;
                g.FDDSFrame->SetPixel(x, y, field ? 0xF81F : static_cast<uint16_t>(x * 7 + y));
            }
        // A font of 52 glyphs in one row, about half of each glyph cell white.
        TFontData& f = g.Fonts[0];
        f.surface = std::make_unique<Surface>(53 * kGlyphWidth, kGlyphHeight);
        for (int32_t y = 0; y < kGlyphHeight; ++y)
            for (int32_t x = 0; x < f.surface->Width(); ++x)
                f.surface->SetPixel(x, y, (x + y) % 2 ? 0xFFFF : static_cast<uint16_t>(0x1234 + x));
        f.surface->SetColorKey(0xFFFF);
        for (int32_t e = 1; e <= 53; ++e) f.Bounds[e] = {(e - 1) * kGlyphWidth, 1};
        f.GlyphHeight = kGlyphHeight;
        f.RowEnds = {53};
    }
    Game g;
};

BenchGame& Bench() {
    static BenchGame bench;
    return bench;
}

void BM_TextOpaque(benchmark::State& state) {
    Game& g = Bench().g;
    for (auto _ : state) {
        WriteText(g, 100, 100, kText, 0, 255);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TextOpaque);

void BM_TextBlended(benchmark::State& state) {
    Game& g = Bench().g;
    for (auto _ : state) {
        WriteText(g, 100, 100, kText, 0, 128);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TextBlended);

// The composition every game frame starts with.
void BM_FillFieldAndFrame(benchmark::State& state) {
    Game& g = Bench().g;
    for (auto _ : state) {
        g.FDDSBack->Fill(nullptr, 0);
        g.FDDSBack->BltFast(56, 44, *g.FDDSField, {0, 0, 688, 512}, false);
        g.FDDSBack->BltFast(0, 0, *g.FDDSFrame, {0, 0, 800, 600}, true);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillFieldAndFrame);

// The three steps of the composition one by one: 0 fill, 1 field copy, 2 keyed frame copy.
void BM_ComposeStep(benchmark::State& state) {
    Game& g = Bench().g;
    const int64_t step = state.range(0);
    for (auto _ : state) {
        if (step == 0) g.FDDSBack->Fill(nullptr, 0);
        if (step == 1) g.FDDSBack->BltFast(56, 44, *g.FDDSField, {0, 0, 688, 512}, false);
        if (step == 2) g.FDDSBack->BltFast(0, 0, *g.FDDSFrame, {0, 0, 800, 600}, true);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComposeStep)->DenseRange(0, 2);

// memcpy of `range(0)` bytes between two buffers, the yardstick for the draws above.
void BM_Memcpy(benchmark::State& state) {
    const size_t bytes = static_cast<size_t>(state.range(0));
    std::vector<uint8_t> from(bytes, 1), to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
// 19 glyphs of 14 x 24 pixels; then fill + field + frame: (800 * 600 + 688 * 512 + 800 * 600) * 2.
BENCHMARK(BM_Memcpy)
    ->Arg(19 * kGlyphWidth * kGlyphHeight * 2)
    ->Arg((800 * 600 + 688 * 512 + 800 * 600) * 2)
    ->Arg(800 * 600 * 2)
    ->Arg(688 * 512 * 2);

}  // namespace
}  // namespace quillane
