// A whole run of the game: start-up, frames until the window closes, shut-down.
#pragma once

#include <cstdint>
#include <string>

namespace platform {
class PageHost;
}

namespace quillane {

struct Game;

// Watches a run from outside the game: the harness scripts, replays and recordings.
class FrameDirector {
  public:
    virtual ~FrameDirector() = default;
    // Once start-up is done, before the first frame.
    virtual void Started(Game&) {}
    // Before the window's events and frame g.FrameCounter: typed characters are queued here.
    virtual void BeforeFrame(Game&) {}
    // After frame g.FrameCounter - 1 ran; false ends the run.
    virtual bool AfterFrame(Game&) { return true; }
};

// The first free "quillane-NNN.png" (001 to 999) in dir; empty when all are taken.
std::string NextScreenshotPath(const std::string& dir);

// Returns the process exit status: 0 after a normal close, 1 after a failed start-up or when game.ini
// could not be saved. In a page the frames are the page's to call: the run goes on after this returns.
int RunGame(Game& g, FrameDirector* director, platform::PageHost* page = nullptr);

// A page's save between frames: game.ini is written as soon as the hall of fame or the options changed
// (not while a name is being typed) and copied out to the page's storage.
void SaveChangedSettings(Game& g, platform::PageHost& page);

}  // namespace quillane
