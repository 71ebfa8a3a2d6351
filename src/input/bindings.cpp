// Reading, writing and changing the binding table.
#include "input/bindings.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "input/key_names.h"

namespace quillane {
namespace {

constexpr std::string_view kPadSuffix = "Pad";

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// "Space,LeftCtrl" as keys; nullopt for a list the table cannot take.
std::optional<std::array<uint8_t, 2>> KeysOf(Action action, std::string_view text) {
    std::array<uint8_t, 2> keys{};
    size_t count = 0;
    for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const uint8_t key = KeyFromIniName(Trimmed(text.substr(start, comma - start)));
        if (key == 0 || !KeyBindableTo(action, key)) return std::nullopt;
        if (count == 0 || keys[0] != key) {  // a key named twice is one key
            if (count == 2) return std::nullopt;
            keys[count++] = key;
        }
        start = comma + 1;
    }
    return keys;
}

// The action, other than `except`, that has key; nullopt for none.
std::optional<Action> HolderOfKey(const ActionBindings& b, uint8_t key, Action except) {
    for (size_t a = 0; a < kActionCount; ++a) {
        if (static_cast<Action>(a) == except) continue;
        for (uint8_t k : b[a].keys)
            if (k == key) return static_cast<Action>(a);
    }
    return std::nullopt;
}

std::optional<Action> HolderOfPad(const ActionBindings& b, PadControl pad, Action except) {
    if (pad == PadControl::None) return std::nullopt;
    if (pad == kMenuPadBinding.pad && except != kMenuPadBinding.action) return kMenuPadBinding.action;
    for (size_t a = 0; a < kActionCount; ++a)
        if (static_cast<Action>(a) != except && b[a].pad == pad) return static_cast<Action>(a);
    return std::nullopt;
}

ActionBinding& Row(ActionBindings& b, Action action) {
    return b[static_cast<size_t>(action)];
}

// One readable entry of the section: the keys or the pad control of an action.
struct Entry {
    Action action;
    bool pad;
    std::array<uint8_t, 2> keys;
    PadControl control;
};

std::optional<Entry> ReadEntry(const std::string& name, const std::string& value) {
    for (Action action : kBindableActions) {
        const std::string_view action_name = ActionIniName(action);
        if (SameLetters(name, action_name)) {
            const auto keys = KeysOf(action, value);
            if (!keys) return std::nullopt;
            return Entry{action, false, *keys, PadControl::None};
        }
        if (SameLetters(name, std::string(action_name) + std::string(kPadSuffix))) {
            PadControl control = PadControl::None;
            if (!PadFromName(Trimmed(value), control)) return std::nullopt;
            return Entry{action, true, {}, control};
        }
    }
    return std::nullopt;
}

// Lays an entry over its action's row.
void Lay(ActionBindings& b, const Entry& e) {
    if (e.pad) {
        Row(b, e.action).pad = e.control;
    } else {
        Row(b, e.action).keys = e.keys;
    }
}

// The place in `laid` of the latest entry whose key or pad control another action has too; nullopt when
// there is none.
std::optional<size_t> LatestClash(const ActionBindings& b, const std::vector<Entry>& laid) {
    std::optional<size_t> latest;
    for (size_t i = 0; i < laid.size(); ++i) {
        const Entry& e = laid[i];
        const ActionBinding& row = b[static_cast<size_t>(e.action)];
        bool clash = false;
        if (e.pad) {
            clash = HolderOfPad(b, row.pad, e.action).has_value();
        } else {
            for (uint8_t key : row.keys) clash = clash || (key != 0 && HolderOfKey(b, key, e.action));
        }
        if (clash) latest = i;
    }
    return latest;
}

}  // namespace

ActionBindings BindingsFromEntries(const ControlEntries& entries) {
    ActionBindings b = DefaultBindings();
    std::vector<Entry> laid;
    std::array<bool, kActionCount * 2> named{};  // an entry named twice in the file counts once
    for (const auto& [name, value] : entries) {
        const std::optional<Entry> e = ReadEntry(name, value);
        if (!e) continue;
        bool& seen = named[static_cast<size_t>(e->action) * 2 + (e->pad ? 1 : 0)];
        if (seen) continue;
        seen = true;
        laid.push_back(*e);
        Lay(b, *e);
    }
    // All entries are laid at once, so keys moved round between actions read in any order. An entry
    // that leaves a key with two actions goes back to its default, the latest first, until none does;
    // the defaults never clash.
    const ActionBindings defaults = DefaultBindings();
    while (const std::optional<size_t> clash = LatestClash(b, laid)) {
        const Entry& e = laid[*clash];
        ActionBinding& row = Row(b, e.action);
        const ActionBinding& dflt = defaults[static_cast<size_t>(e.action)];
        if (e.pad) {
            row.pad = dflt.pad;
        } else {
            row.keys = dflt.keys;
        }
        laid.erase(laid.begin() + static_cast<std::ptrdiff_t>(*clash));
    }
    return b;
}

ControlEntries EntriesOfBindings(const ActionBindings& bindings) {
    ControlEntries entries;
    for (Action action : kBindableActions) {
        const ActionBinding& row = bindings[static_cast<size_t>(action)];
        std::string keys;
        for (uint8_t key : row.keys)
            if (key != 0) keys += (keys.empty() ? "" : ",") + std::string(KeyIniName(key));
        const std::string name(ActionIniName(action));
        entries.emplace_back(name, keys);
        entries.emplace_back(name + std::string(kPadSuffix), std::string(PadName(row.pad)));
    }
    return entries;
}

Rebind BindKey(ActionBindings& b, Action action, size_t slot, uint8_t key) {
    ActionBinding& row = Row(b, action);
    if (slot > 1) return {};
    const uint8_t old = row.keys[slot];
    const size_t other_slot = 1 - slot;
    if (key == old) return {};
    if (key == row.keys[other_slot]) {
        // The action's own other key: the two change places, unless that would leave the first empty.
        if (old == 0) return {};
        row.keys[other_slot] = old;
        row.keys[slot] = key;
        return {Rebind::Result::kBound, action};
    }
    const std::optional<Action> holder = HolderOfKey(b, key, action);
    if (!KeyBindableTo(action, key)) return {Rebind::Result::kRefused, holder.value_or(action)};
    if (!holder) {
        row.keys[slot] = key;
        if (row.keys[0] == 0) std::swap(row.keys[0], row.keys[1]);
        return {Rebind::Result::kBound, action};
    }
    if (!Bindable(*holder) || (old != 0 && !KeyBindableTo(*holder, old)))
        return {Rebind::Result::kRefused, *holder};
    ActionBinding& other = Row(b, *holder);
    uint8_t& place = other.keys[0] == key ? other.keys[0] : other.keys[1];
    if (old == 0) {
        // Nothing to give back: the other action keeps its second key, if it has one.
        if (other.keys[0] == 0 || other.keys[1] == 0) return {Rebind::Result::kRefused, *holder};
        place = 0;
        if (other.keys[0] == 0) std::swap(other.keys[0], other.keys[1]);
    } else {
        place = old;
    }
    row.keys[slot] = key;
    if (row.keys[0] == 0) std::swap(row.keys[0], row.keys[1]);
    return {Rebind::Result::kSwapped, *holder};
}

void ClearSecondKey(ActionBindings& b, Action action) {
    Row(b, action).keys[1] = 0;
}

Rebind BindPad(ActionBindings& b, Action action, PadControl pad) {
    ActionBinding& row = Row(b, action);
    if (pad == row.pad) return {};
    if (pad == kMenuPadBinding.pad && action != kMenuPadBinding.action)
        return {Rebind::Result::kRefused, kMenuPadBinding.action};
    const std::optional<Action> holder = HolderOfPad(b, pad, action);
    if (!holder) {
        row.pad = pad;
        return {Rebind::Result::kBound, action};
    }
    ActionBinding& other = Row(b, *holder);
    if (!Bindable(*holder) || other.pad != pad) return {Rebind::Result::kRefused, *holder};
    other.pad = row.pad;
    row.pad = pad;
    return {Rebind::Result::kSwapped, *holder};
}

}  // namespace quillane
