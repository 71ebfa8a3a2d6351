// Every subsystem's state that tests look at, written as one JSON object.
#include "shell/state_json.h"

#include "shell/actors_json.h"
#include "shell/game.h"
#include "shell/json_writer.h"

namespace quillane {

namespace {

// The relaxed pace is written only where it is set, so that a normal run's dump reads as it did before
// there was a pace.

void WriteShell(const Game& g, JsonWriter& w) {
    // These keys go straight into the object GameStateJson has opened, as do those of the other
    // Write functions. The sections share one flat set of names, so a new field needs a name that
    // no other section uses at that level.
    w.Field("FrameCounter", g.FrameCounter);
    w.Field("GameMode", static_cast<uint8_t>(g.GameMode));
    w.Field("Demo", g.DemoRunning);
    w.Field("FActive", g.FActive);
    // The generator's state is read rather than a number drawn, so taking a dump between two
    // frames leaves the run's random sequence as it was.
    w.Field("RandSeed", g.rng.State());
}

// Lists the codes of the held keys in rising order instead of all 256 entries: with only codes 28
// and 200 held, the array is 28, 200. A key counts as held only at exactly 0x80.
void WriteInput(const Game& g, JsonWriter& w) {
    w.BeginArray("KeyState");
    for (int code = 0; code < 256; ++code)
        if (g.KeyState[code] == 0x80) w.Value(code);
    w.EndArray();
}

void WriteSettings(const Game& g, JsonWriter& w) {
    w.Field("MusicVolume", g.MusicVolume);
    w.Field("SoundVolume", g.SoundVolume);
    w.Field("ControlSetting", g.ControlSetting);
    if (g.RelaxedPace) w.Field("RelaxedPace", true);
    w.BeginArray("HighScores");
    for (const HighScoreEntry& e : g.HighScores) {
        w.BeginObject();
        w.Field("Name", e.Name);
        w.Field("Score", e.Score);
        // An entry without this key was made at the normal pace, so a reader has to take its
        // absence as false.
        if (e.Relaxed) w.Field("Relaxed", true);
        w.EndObject();
    }
    w.EndArray();
}

void WriteFrontend(const Game& g, JsonWriter& w) {
    // Written as its number, so giving the screens other values changes the dumps.
    w.Field("MenuScreen", static_cast<uint8_t>(g.MenuScreen));
    w.Field("IntroShowing", g.IntroShowing);
    w.Field("MenuItem", g.MenuItem);
    w.Field("TypedPassword", g.TypedPassword);
    w.Field("PasswordWrong", g.PasswordWrong);
    w.Field("WrongTimer", g.WrongTimer);
    w.Field("OptionsItem", g.OptionsItem);
    w.Field("HofRows", g.HofRows);
    w.Field("ReturnDelay", g.ReturnDelay);
    w.Field("NewEntryRank", g.NewEntryRank);
    w.Field("NameEntryActive", g.NameEntryActive);
    w.Field("HelpWiping", g.HelpWiping);
    w.Field("HelpWipeStep", g.HelpWipeStep);
}

void WriteAudio(const Game& g, JsonWriter& w) {
    w.Field("CurrentMusic", g.CurrentMusic);
    w.Field("BurnChannel", g.BurnChannel);
}

void WriteRules(const Game& g, JsonWriter& w) {
    w.Field("Score", g.Score);
    w.Field("ShownScore", g.ShownScore);
    // The running game's own flag, apart from the RelaxedPace option in WriteSettings. The two
    // have different keys because they land in the same object, while the Relaxed of a high score
    // sits inside that entry's object.
    if (g.Relaxed) w.Field("Relaxed", true);
    w.Field("MessageIndex", g.MessageIndex);
    w.Field("MessageAlpha", g.MessageAlpha);
    w.Field("MessageHold", g.MessageHold);
    w.Field("LevelComplete", g.LevelComplete);
    w.Field("GameComplete", g.GameComplete);
    w.Field("LevelIntro", g.LevelIntro);
    w.Field("TutorialPending", g.TutorialPending);
    w.Field("GameOver", g.GameOver);
    w.Field("Paused", g.Paused);
    w.Field("QuitAsked", g.QuitAsked);
    w.Field("PasswordShown", g.PasswordShown);
    w.Field("PhaseTimer", g.PhaseTimer);
    w.Field("CompleteAlpha", g.CompleteAlpha);
    w.Field("IntroStyle", g.IntroStyle);
    w.Field("IntroStep", g.IntroStep);
    w.Field("KeyDelay", g.KeyDelay);
    w.Field("LevelPassword", g.LevelPassword);
}

void WriteLevel(const Game& g, JsonWriter& w) {
    w.Field("CurrentLevel", g.CurrentLevel);
    w.Field("MusicTheme", g.MusicTheme);
    // Both helpers add to the object that is already open, so they must close whatever they begin
    // before the next section writes.
    WritePlayfieldJson(g, g, w);
    WriteActorsJson(g, g, g, w);
}

void WritePresentation(const Game& g, JsonWriter& w) {
    w.Field("PictureNumber", g.PictureNumber);
    w.Field("RevealCount", g.RevealCount);
    w.BeginArray("Effects");
    // One object for each effect in the list's order; with no effects the array is still there,
    // but empty.
    for (const TEffect& e : g.Effects) {
        w.BeginObject();
        w.Field("Kind", e.Kind);
        w.Field("X", e.X);
        w.Field("Y", e.Y);
        w.Field("Frame", e.Frame);
        w.EndObject();
    }
    w.EndArray();
}

}  // namespace

// The order of these calls is the order of the keys in the text, so moving one changes every dump
// even when the game's state is the same.
std::string GameStateJson(const Game& g) {
    JsonWriter w;
    w.BeginObject();
    WriteShell(g, w);
    WriteInput(g, w);
    WriteSettings(g, w);
    WriteFrontend(g, w);
    WriteAudio(g, w);
    WriteRules(g, w);
    WriteLevel(g, w);
    WritePresentation(g, w);
    w.EndObject();
    return w.Text() + "\n";
}

}  // namespace quillane
