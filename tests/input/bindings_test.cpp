// The binding table read from game.ini's [Controls] section and written back, and the Controls screen's
// changes to it: every key and pad control stays with one action.
#include <gtest/gtest.h>

#include <string>

#include "input/bindings.h"
#include "input/key_codes.h"
#include "input/key_names.h"

namespace quillane {
namespace {

constexpr uint8_t kW = 0x11, kA = 0x1E, kS = 0x1F, kD = 0x20, kLeftCtrl = 0x1D, kLeftAlt = 0x38;

ActionBinding RowOf(const ActionBindings& b, Action a) {
    return b[static_cast<size_t>(a)];
}

// The defaults with some rows changed.
ActionBindings DefaultsWith(std::initializer_list<std::pair<Action, ActionBinding>> rows) {
    // A given row replaces both the keys and the pad control, so a case that changes just the keys
    // has to repeat the action's pad control, as the uses of fire.pad and up.pad below do.
    ActionBindings b = DefaultBindings();
    for (const auto& [action, row] : rows) b[static_cast<size_t>(action)] = row;
    return b;
}

// An entry that cannot be taken leaves its action's row as it was. "Space,LeftCtrl,W" is not cut
// to its first two keys: the whole entry is dropped and Fire stays on Space alone. An empty value
// is dropped too, so it does not unbind Fire.
TEST(Bindings, SectionEntriesAreReadOverTheDefaults) {
    const ActionBinding fire = RowOf(DefaultBindings(), Action::Fire);
    const ActionBinding up = RowOf(DefaultBindings(), Action::Up);
    // Entries can depend on one another. With Fire=Up and Up=W, Fire's entry comes first but can
    // be met only after Up has given its key away. FirePad=Start with PausePad=A is a ring:
    // neither control is free until the other action moves, so waiting for a free one would not be
    // enough and the two have to change together.
    const struct {
        const char* name;
        ControlEntries entries;
        ActionBindings expected;
    } cases[] = {
        {"an empty section", {}, DefaultBindings()},
        {"two keys",
         {{"Fire", "Space,LeftCtrl"}},
         DefaultsWith({{Action::Fire, {{DIK_SPACE, kLeftCtrl}, fire.pad}}})},
        {"names in any case, blanks around them",
         {{"fire", " leftctrl , space "}},
         DefaultsWith({{Action::Fire, {{kLeftCtrl, DIK_SPACE}, fire.pad}}})},
        {"a key named twice is one key",
         {{"Fire", "LeftCtrl,LeftCtrl"}},
         DefaultsWith({{Action::Fire, {{kLeftCtrl, 0}, fire.pad}}})},
        {"a pad control",
         {{"FirePad", "B"}, {"BackPad", "Start"}, {"PausePad", "A"}},
         // B is Back's in the menus: Fire cannot have it and keeps A, so Pause cannot take A and keeps
         // Start, which Back then cannot take.
         DefaultBindings()},
        {"pad controls moved round",
         {{"FirePad", "Start"}, {"PausePad", "A"}},
         DefaultsWith({{Action::Fire, {fire.keys, PadControl::Start}},
                       {Action::Pause, {RowOf(DefaultBindings(), Action::Pause).keys, PadControl::A}}})},
        {"no pad control", {{"UpPad", "None"}}, DefaultsWith({{Action::Up, {up.keys, PadControl::None}}})},
        {"unknown key name", {{"Fire", "Space,Banana"}}, DefaultBindings()},
        {"unknown pad name", {{"FirePad", "Z"}}, DefaultBindings()},
        {"unknown action, kept out", {{"Jump", "LeftCtrl"}, {"Confirm", "Space"}}, DefaultBindings()},
        {"no key", {{"Fire", ""}}, DefaultBindings()},
        {"three keys", {{"Fire", "Space,LeftCtrl,W"}}, DefaultBindings()},
        {"a key Alt withholds", {{"Fire", "LeftAlt"}}, DefaultBindings()},
        {"a key another action keeps", {{"Fire", "Up"}}, DefaultBindings()},
        {"a key of Confirm", {{"Fire", "Return"}}, DefaultBindings()},
        {"Back on a key the password entry types", {{"Back", "Q"}}, DefaultBindings()},
        {"the same key for two actions: the first read wins",
         {{"Up", "W"}, {"Down", "W"}},
         DefaultsWith({{Action::Up, {{kW, 0}, up.pad}}})},
        {"an action named twice: its first entry counts",
         {{"Fire", "LeftCtrl"}, {"FIRE", "W"}},
         DefaultsWith({{Action::Fire, {{kLeftCtrl, 0}, fire.pad}}})},
        // Fire takes Up only once Up has moved to W, whichever entry comes first.
        {"keys moved round, in either order",
         {{"Fire", "Up"}, {"Up", "W"}},
         DefaultsWith({{Action::Up, {{kW, 0}, up.pad}}, {Action::Fire, {{DIK_UP, 0}, fire.pad}}})},
        {"WASD",
         {{"Up", "W,Up"}, {"Left", "A,Left"}, {"Down", "S,Down"}, {"Right", "D,Right"}},
         DefaultsWith({{Action::Up, {{kW, DIK_UP}, up.pad}},
                       {Action::Left, {{kA, DIK_LEFT}, PadControl::StickLeft}},
                       {Action::Down, {{kS, DIK_DOWN}, PadControl::StickDown}},
                       {Action::Right, {{kD, DIK_RIGHT}, PadControl::StickRight}}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ActionBindings read = BindingsFromEntries(c.entries);
        // Goes row by row so that a failure names the action. The order of the two keys counts as
        // well.
        for (size_t a = 0; a < kActionCount; ++a) {
            EXPECT_EQ(read[a].keys, c.expected[a].keys) << ActionIniName(static_cast<Action>(a));
            EXPECT_EQ(read[a].pad, c.expected[a].pad) << ActionIniName(static_cast<Action>(a));
        }
    }
}

TEST(Bindings, WrittenEntriesReadBackAsTheSameTable) {
    // Fire holds Start and Pause holds A, each the other's default, so reading back has to resolve
    // an exchange. No key or control may stand in two rows here, because the reader would refuse
    // the second claim.
    ActionBindings b = DefaultsWith({{Action::Fire, {{kLeftCtrl, DIK_SPACE}, PadControl::Start}},
                                     {Action::Pause, {{DIK_P, 0}, PadControl::A}},
                                     {Action::Up, {{kW, 0}, PadControl::None}}});
    const ControlEntries entries = EntriesOfBindings(b);
    // An action written takes two neighbouring entries, its keys and then its pad control: Up has
    // 0 and 1, Fire 8 and 9. Seven such pairs make 14, fewer than there are actions, so writing
    // another action changes this count.
    ASSERT_EQ(entries.size(), 14u);
    EXPECT_EQ(entries[0], (std::pair<std::string, std::string>{"Up", "W"}));
    // The missing pad control is written out as None. Without this entry the reader would keep the
    // default stick control for Up.
    EXPECT_EQ(entries[1], (std::pair<std::string, std::string>{"UpPad", "None"}));
    EXPECT_EQ(entries[8], (std::pair<std::string, std::string>{"Fire", "LeftCtrl,Space"}));
    EXPECT_EQ(entries[9], (std::pair<std::string, std::string>{"FirePad", "Start"}));
    EXPECT_EQ(BindingsFromEntries(entries), b);
    EXPECT_EQ(BindingsFromEntries(EntriesOfBindings(DefaultBindings())), DefaultBindings());
}

// On a swap the key that stood in the slot goes to the place the wanted key came from: Fire takes
// DIK_UP and Up gets Space. An empty slot has nothing to give back, so the other action needs a
// second key: Pause can lose DIK_PAUSE and keep P, but Up would be left with none. The key handed
// back must also suit its new action, so Escape is refused to a Fire on W, as Back cannot take a
// letter.
TEST(Bindings, AKeyOfAnotherActionIsSwappedOrRefused) {
    // The field other names the action that holds the wanted key. Where no second action is
    // involved, as with a free key or with Alt, it is the action being bound.
    const struct {
        const char* name;
        ActionBindings start;
        Action action;
        size_t slot;
        uint8_t key;
        Rebind::Result result;
        Action other;
        ActionBindings expected;
    } cases[] = {
        {"a free key", DefaultBindings(), Action::Fire, 0, kLeftCtrl, Rebind::Result::kBound, Action::Fire,
         DefaultsWith({{Action::Fire, {{kLeftCtrl, 0}, PadControl::A}}})},
        {"a free second key", DefaultBindings(), Action::Fire, 1, kLeftCtrl, Rebind::Result::kBound,
         Action::Fire, DefaultsWith({{Action::Fire, {{DIK_SPACE, kLeftCtrl}, PadControl::A}}})},
        {"another's key: the two swap", DefaultBindings(), Action::Fire, 0, DIK_UP, Rebind::Result::kSwapped,
         Action::Up,
         DefaultsWith({{Action::Fire, {{DIK_UP, 0}, PadControl::A}},
                       {Action::Up, {{DIK_SPACE, 0}, PadControl::StickUp}}})},
        {"another's second key into an empty place: taken from it", DefaultBindings(), Action::Fire, 1,
         DIK_PAUSE, Rebind::Result::kSwapped, Action::Pause,
         DefaultsWith({{Action::Fire, {{DIK_SPACE, DIK_PAUSE}, PadControl::A}},
                       {Action::Pause, {{DIK_P, 0}, PadControl::Start}}})},
        {"another's only key into an empty place: refused", DefaultBindings(), Action::Fire, 1, DIK_UP,
         Rebind::Result::kRefused, Action::Up, DefaultBindings()},
        {"a key of Yes", DefaultBindings(), Action::Fire, 0, DIK_Y, Rebind::Result::kRefused, Action::Yes,
         DefaultBindings()},
        {"Alt", DefaultBindings(), Action::Fire, 0, kLeftAlt, Rebind::Result::kRefused, Action::Fire,
         DefaultBindings()},
        {"a letter for Back", DefaultBindings(), Action::Back, 0, kW, Rebind::Result::kRefused, Action::Back,
         DefaultBindings()},
        {"Back's key for an action whose letter Back cannot take",
         DefaultsWith({{Action::Fire, {{kW, 0}, PadControl::A}}}), Action::Fire, 0, DIK_ESCAPE,
         Rebind::Result::kRefused, Action::Back, DefaultsWith({{Action::Fire, {{kW, 0}, PadControl::A}}})},
        {"its own key again", DefaultBindings(), Action::Fire, 0, DIK_SPACE, Rebind::Result::kUnchanged,
         Action::Up, DefaultBindings()},
        {"its own second key: the two change places", DefaultBindings(), Action::Pause, 0, DIK_PAUSE,
         Rebind::Result::kBound, Action::Pause,
         DefaultsWith({{Action::Pause, {{DIK_PAUSE, DIK_P}, PadControl::Start}}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // BindKey edits the table it is given, so it works on a copy. For a refused request
        // expected equals start, which checks that a refusal leaves no partial change behind.
        ActionBindings b = c.start;
        const Rebind r = BindKey(b, c.action, c.slot, c.key);
        EXPECT_EQ(r.result, c.result);
        // An unchanged binding involves no other action, so the Up in that row is a filler and is
        // not compared.
        if (c.result != Rebind::Result::kUnchanged) {
            EXPECT_EQ(r.other, c.other);
        }
        EXPECT_EQ(b, c.expected);
    }
}

TEST(Bindings, APadControlOfAnotherActionIsSwappedButBStaysWithBack) {
    // One table goes through all three requests, so each starts from what the last one left. After
    // the swap Fire holds Start, and the refusal of B must leave it there, not on its default A.
    ActionBindings b = DefaultBindings();
    Rebind r = BindPad(b, Action::Fire, PadControl::Start);
    EXPECT_EQ(r.result, Rebind::Result::kSwapped);
    EXPECT_EQ(r.other, Action::Pause);
    EXPECT_EQ(RowOf(b, Action::Fire).pad, PadControl::Start);
    EXPECT_EQ(RowOf(b, Action::Pause).pad, PadControl::A);
    r = BindPad(b, Action::Fire, PadControl::B);
    EXPECT_EQ(r.result, Rebind::Result::kRefused);
    EXPECT_EQ(r.other, Action::Back);
    EXPECT_EQ(RowOf(b, Action::Fire).pad, PadControl::Start);
    r = BindPad(b, Action::Back, PadControl::B);
    EXPECT_EQ(r.result, Rebind::Result::kBound);
    EXPECT_EQ(RowOf(b, Action::Back).pad, PadControl::B);
}

TEST(Bindings, KeyNamesReadBackAndLabelsUseOnlyWhatTheFontsDraw) {
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
    // It starts at 1 since 0 marks an empty place in a binding.
    for (int code = 1; code < 256; ++code) {
        const auto key = static_cast<uint8_t>(code);
        const std::string_view name = KeyIniName(key);
        if (name.empty()) continue;
        // Two codes sharing one name would fail here, because a name can be read back as just one
        // of them.
        EXPECT_EQ(KeyFromIniName(name), key) << name;
        for (char ch : KeyLabel(key)) {
            const bool drawable = std::isalnum(static_cast<unsigned char>(ch)) ||
                                  std::string_view(" !\"$'+,-./:<=>?@|").find(ch) != std::string_view::npos;
            EXPECT_TRUE(drawable) << KeyLabel(key);
        }
    }
    EXPECT_EQ(KeyLabel(kLeftCtrl), "Ctrl");
    EXPECT_EQ(KeyLabel(DIK_ESCAPE), "Esc");
    EXPECT_EQ(KeyFromIniName("Banana"), 0);
}

}  // namespace
}  // namespace quillane
