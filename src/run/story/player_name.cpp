/*
 * Keeps one sanitised name in memory and backs it with an optional store. Asking for the name
 * first loads it if that is still due; setting it changes memory before the store, so a failing
 * store costs only a warning. Setting and reloading both end by raising the event with the name
 * now shown, which is the default when there is none.
 */
#include "run/story/player_name.h"

#include "base/guarded.h"
#include "base/numbers.h"
#include "base/text.h"

namespace run {
namespace {

struct NameState {
    /// Sanitised; empty for none.
    std::string name;
    // Null while the name lives in memory only.
    std::shared_ptr<IPlayerNameStore> store;
    /// Whether `name` is newer than, or the same as, what the store holds.
    bool loaded = false;
};

NameState state;

/// Does nothing without a store; a failure is logged after `warning`.
void WithStore(std::string_view warning, const std::function<void(IPlayerNameStore&)>& step) {
    // This copy of the pointer keeps the store alive during the step, even if `state.store` is
    // replaced meanwhile.
    const std::shared_ptr<IPlayerNameStore> store = state.store;
    if (!store) return;
    if (const auto failure = base::Attempt([&] { step(*store); })) base::LogWarning("{}{}", warning, failure->message);
}

void Remember(std::string name) {
    state.name = std::move(name);
    // Set for an empty name too, so that a cleared name is not fetched from the store again.
    state.loaded = true;
}

void LoadFromStore() {
    // Marks the load as done before trying it. After a failure, or without a store, there is no
    // name, and later reads do not try again.
    Remember("");
    // Stored text passes the same rules as typed text, since it may not have been written by
    // `Set`.
    WithStore("[主角名] 从存档读名字失败：",
              [](IPlayerNameStore& store) { Remember(PlayerName::Sanitize(store.TryLoad().value_or(""))); });
}

void EnsureLoaded() {
    // `AttachStore` resets only the mark, so the second test keeps a name already in memory from
    // being replaced.
    if (!state.loaded && state.name.empty()) LoadFromStore();
}

std::string AnnounceShownName() {
    // A copy, so the answer stays the announced name even if a subscriber sets another.
    std::string shown = PlayerName::Get();
    PlayerName::Changed.Raise(shown);
    return shown;
}

}  // namespace

std::optional<std::string> PrefsNameStore::TryLoad() {
    std::string name = _entry.Read();
    return name.empty() ? std::nullopt : std::optional(std::move(name));
}

void PrefsNameStore::Save(const std::string& name) {
    if (name.empty()) {
        Delete();
    } else {
        _entry.Write(name);
    }
}

std::string PlayerName::Get() {
    return HasName() ? state.name : std::string(DefaultName);
}

bool PlayerName::HasName() {
    EnsureLoaded();
    return !state.name.empty();
}

std::string PlayerName::Set(std::string_view value) {
    const std::string name = Sanitize(value);
    if (name.empty()) {
        // `Clear` raises nothing itself; the last line of this method announces the default name.
        Clear();
    } else {
        Remember(name);
        WithStore("[主角名] 把名字写进存档失败：", [&](IPlayerNameStore& store) { store.Save(name); });
    }
    return AnnounceShownName();
}

void PlayerName::Clear() {
    Remember("");
    WithStore("[主角名] 删掉存档里的名字失败：", &IPlayerNameStore::Delete);
}

std::string PlayerName::Sanitize(std::string_view value) {
    std::u32string kept;
    // The limit counts kept characters, not bytes: 12 Chinese characters fit, though they take 36
    // bytes in UTF-8. Dropped characters use up no place.
    for (size_t offset = 0; offset < value.size() && base::Count(kept) < MaxLength;) {
        const char32_t character = base::NextCodePoint(value, offset);
        if (!base::IsControl(character) && character != U'<' && character != U'>') kept += character;
    }
    // Trimming comes after the cut, so leading spaces use up places: three spaces and 12 letters
    // leave 9 letters.
    return base::Trim(base::Encode(kept));
}

void PlayerName::AttachStore(std::shared_ptr<IPlayerNameStore> store, bool loadNow) {
    state.store = std::move(store);
    // Makes the next read ask the new store, unless a name is in memory.
    state.loaded = false;
    if (loadNow) ReloadFromStore();
}

void PlayerName::DetachStore() {
    state.store = nullptr;
}

bool PlayerName::HasStore() {
    return state.store != nullptr;
}

std::shared_ptr<IPlayerNameStore> PlayerName::Store() {
    return state.store;
}

std::string PlayerName::ReloadFromStore() {
    LoadFromStore();
    return AnnounceShownName();
}

bool PlayerName::UsePrefsCache() {
    return dynamic_cast<const PrefsNameStore*>(state.store.get()) != nullptr;
}

void PlayerName::SetUsePrefsCache(bool use) {
    // Returns for a store of another kind when `use` is false, so that store stays attached.
    if (use == UsePrefsCache()) return;
    if (use) {
        AttachStore(std::make_shared<PrefsNameStore>(), true);
    } else {
        DetachStore();
    }
}

void PlayerName::ResetStatics() {
    Changed.Clear();
    state = {};
}

}  // namespace run
