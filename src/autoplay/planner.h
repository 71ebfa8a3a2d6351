// The autoplayer: plays the game through actions, deciding each frame's actions from the game's
// state as a careful player would. It plans short incursions from claimed ground that no monster is
// expected to touch, closes the regions away from the monsters, fires at what it can hit, takes the
// good bonuses and runs home when a plan turns bad. It reads the game and never changes it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "autoplay/forecast.h"
#include "input/actions.h"

namespace quillane {

struct ActorState;
struct GameLifeState;
struct LevelLifeState;
struct PlayState;
struct RulesState;
}  // namespace quillane

namespace quillane::autoplay {

class AutoPlayer {
  public:
    // The actions held this frame: play, and the presses that move past panels and won levels.
    void Decide(const ActorState& g, const PlayfieldState& field, const GameLifeState& game,
                const LevelLifeState& level, const PlayState& play, const RulesState& rules,
                ActionSet& actions);
    // Forgets the plan (a new level, a new game).
    void Reset();

  private:
    struct Route {
        std::vector<int> cells;  // from the train's next cell centre on
        int open_from = -1;      // index of the first cell of open ground; -1 for a walk only
        double value = 0;
    };

    void Think(const ActorState& g, const PlayfieldState& field, const LevelLifeState& level);
    void Plan(const ActorState& g, const PlayfieldState& field, const LevelLifeState& level);
    void Escape(const ActorState& g, const PlayfieldState& field);
    int Risk(const ActorState& g, const PlayfieldState& field, const Route& r, int from) const;
    int Gain(const std::vector<int>& cells, int open_from, int close_frame);
    void Steer(const ActorState& g, ActionSet& actions) const;
    int Locate(int cell) const;
    bool WorthAShot(const ActorState& g, const GameLifeState& game) const;
    double FramesToNextCentre(const ActorState& g) const;

    Forecast forecast_;
    Route route_;
    mutable int pos_ = 0;  // the train's place on the route
    int next_cell_ = -1;   // the cell centre the train reaches next, when the route was last checked
    int wait_ = 0;         // frames until a waiting train plans again
    bool tapped_ = false;
    // Scratch for the planner's searches, kept to avoid allocating every plan.
    std::vector<int> dist_, parent_, stamp_, label_, queue_;
    std::vector<int> label_size_;
    struct Fill {
        int parent;
        int size;
        std::vector<int> frontier, next;
        bool growing = false;
    };
    std::vector<Fill> fills_;
    std::vector<int> owner_, held_;
    mutable std::vector<double> times_;  // frame of each cell of the route last judged
    int stamp_now_ = 0;
};

}  // namespace quillane::autoplay
