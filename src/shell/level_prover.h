// The proof of a level on headless games of its own: one game started up from the data in the current
// folder for each seed, the level put into its tables, played by the autoplayer a slice at a time. The
// running game is not touched; the figures are the ones tools/autoplay gives for the level and seeds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frontend/level_proof.h"
#include "shell/autoplay_run.h"

namespace quillane {

// The frames a proof's game may last, as the autoplayer's benchmark allows.
constexpr int32_t kProofFrameLimit = 30000;

// The figures of played runs: games won, runs, the median frames of a won game (0 for none; the upper
// one of an even count) and the lives lost in all.
ProofFigures FiguresOf(const std::vector<LevelResult>& results);

class HeadlessLevelProof final : public LevelProof {
  public:
    // The level is played as level `number` (1..50) of a game, which decides its password panel.
    explicit HeadlessLevelProof(int32_t number = 1, int32_t frame_limit = kProofFrameLimit);
    ~HeadlessLevelProof() override;

    void Start(const FieldMap& map, const LevelDef& level, int32_t picture, int32_t seeds = 10) override;
    void Step(int32_t frames) override;
    int32_t SeedsDone() const override;
    int32_t Seeds() const override;
    ProofFigures Figures() const override;

    // Each seed's run so far, seed 1 first.
    const std::vector<LevelResult>& Results() const { return results_; }
    // Why the proof stopped short: its game did not start in the current folder. Empty otherwise.
    const std::string& Fault() const { return fault_; }

  private:
    FieldMap map_{};
    LevelDef level_{};
    int32_t number_ = 1, frame_limit_ = kProofFrameLimit, picture_ = 0, seeds_ = 0;
    std::unique_ptr<AutoplayRun> run_;  // the seed being played
    std::vector<LevelResult> results_;
    std::string fault_;
};

}  // namespace quillane
