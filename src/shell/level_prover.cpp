// The proof of a level: a fresh headless game for each seed, so a seed's run is the one tools/autoplay
// plays for the level.
#include "shell/level_prover.h"

#include <algorithm>
#include <stdexcept>

#include "shell/game.h"

namespace quillane {

// Plays one level once per seed in throwaway headless games and boils the results down to figures.
// Start copies the map and level and clears the last proof; repeated Step calls then play the
// seeds one after another, each call on its own frame budget, until the wanted number is done or a
// fault is set. The count of stored results doubles as the seed cursor, so nothing else tracks
// which seed is next. Figures may be asked for midway and covers the finished seeds only.
ProofFigures FiguresOf(const std::vector<LevelResult>& results) {
    ProofFigures f;
    std::vector<int32_t> frames;
    for (const LevelResult& r : results) {
        f.won += r.won;
        f.lives_lost += r.lives_lost;
        if (r.won) frames.push_back(r.frames);
    }
    f.seeds = static_cast<int32_t>(results.size());
    std::sort(frames.begin(), frames.end());
    // Won runs of 100, 200, 300 and 400 frames give index 2, so 300.
    f.median_frames = frames.empty() ? 0 : frames[frames.size() / 2];
    return f;
}

HeadlessLevelProof::HeadlessLevelProof(int32_t number, int32_t frame_limit)
    : number_(std::clamp(number, 1, kLevelCount)), frame_limit_(frame_limit) {}

HeadlessLevelProof::~HeadlessLevelProof() = default;

void HeadlessLevelProof::Start(const FieldMap& map, const LevelDef& level, int32_t picture, int32_t seeds) {
    map_ = map;
    level_ = level;
    level_.FieldNo = 1;  // the proof's game holds the map as its first
    picture_ = picture;
    seeds_ = std::max(seeds, 0);
    run_.reset();
    results_.clear();
    fault_.clear();
}

void HeadlessLevelProof::Step(int32_t frames) {
    while (frames > 0 && SeedsDone() < seeds_ && fault_.empty()) {
        if (!run_) {
            try {
                // A failed start leaves the fault set, and the loop condition then keeps later
                // Step calls from trying again until Start clears it.
                run_ = std::make_unique<AutoplayRun>();
            } catch (const std::runtime_error& e) {
                fault_ = e.what();
                return;
            }
            Game& g = run_->game();
            g.FieldMaps[0] = map_;
            g.FieldMapCount = std::max(g.FieldMapCount, 1);
            g.LevelDefs[static_cast<size_t>(number_ - 1)] = level_;
            g.LevelDefined[static_cast<size_t>(number_ - 1)] = true;
            g.LevelPictures[static_cast<size_t>(number_ - 1)] = picture_;
            g.LevelCount = std::max(g.LevelCount, number_);
            run_->Begin(number_, static_cast<uint32_t>(SeedsDone() + 1), frame_limit_, false);
        }
        const int32_t before = run_->FramesPlayed();
        const bool done = run_->Advance(frames);
        // A call that plays no frame still costs one, so the loop cannot spin on an unchanged
        // budget.
        frames -= std::max(run_->FramesPlayed() - before, 1);
        if (done) {
            results_.push_back(run_->Result());
            run_.reset();
        }
    }
}

int32_t HeadlessLevelProof::SeedsDone() const {
    return static_cast<int32_t>(results_.size());
}

int32_t HeadlessLevelProof::Seeds() const {
    return seeds_;
}

ProofFigures HeadlessLevelProof::Figures() const {
    return FiguresOf(results_);
}

}  // namespace quillane
