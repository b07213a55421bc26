/*
 * Holds the story's flags and counters in one shared record and keeps an attached store in step
 * with it. A setter changes its map and then notifies, which captures both maps and saves them as
 * a whole. Loading goes the other way: the store's data is applied straight to the maps, so that
 * it causes no save. Without a store the same calls work in memory only.
 */
#include "run/story/game_progress.h"

#include "base/guarded.h"
#include "base/numbers.h"

namespace run {
namespace {

// Values, store and load mark sit in one struct so that `ResetStatics` can drop them together.
struct Progress {
    NamedValues<bool> flags;
    NamedValues<int> counters;
    std::shared_ptr<IGameProgressStore> store;
    bool loadedFromStore = false;
};

Progress progress;

}  // namespace

bool GameFlag::Get(std::string_view name) {
    return progress.flags.Get(name);
}

bool GameFlag::Has(std::string_view name) {
    return progress.flags.Has(name);
}

void GameFlag::Set(std::string_view name, bool value) {
    // The name is refused only when empty. An unchanged value is saved all the same.
    if (progress.flags.Set(name, value)) GameProgress::NotifyChanged();
}

bool GameFlag::Remove(std::string_view name) {
    if (!progress.flags.Remove(name)) return false;
    GameProgress::NotifyChanged();
    return true;
}

const FlagMap& GameFlag::GetAll() {
    return progress.flags.All();
}

void GameFlag::RestoreAll(FlagMap pairs) {
    progress.flags.Replace(std::move(pairs));
}

void GameFlag::Clear() {
    progress.flags = {};
}

int GameCounter::Get(std::string_view name) {
    return progress.counters.Get(name);
}

bool GameCounter::Has(std::string_view name) {
    return progress.counters.Has(name);
}

void GameCounter::Set(std::string_view name, int value) {
    if (progress.counters.Set(name, value)) GameProgress::NotifyChanged();
}

int GameCounter::Add(std::string_view name, int delta) {
    // An unknown name counts from 0. The sum stops at the limits of int: adding 1 to 2147483647
    // leaves 2147483647.
    Set(name, base::SaturatingAdd(Get(name), delta));
    // Read back rather than computed, because `Set` refuses an empty name and the answer is then
    // 0.
    return Get(name);
}

const CounterMap& GameCounter::GetAll() {
    return progress.counters.All();
}

void GameCounter::RestoreAll(CounterMap pairs) {
    progress.counters.Replace(std::move(pairs));
}

void GameCounter::Clear() {
    progress.counters = {};
}

void GameProgress::AttachStore(std::shared_ptr<IGameProgressStore> store, bool loadNow) {
    // Without `loadNow` the values in memory stay as they are, and the next change saves them to
    // the new store.
    progress.store = std::move(store);
    if (loadNow) ReloadFromStore();
}

void GameProgress::DetachStore() {
    progress.store = nullptr;
    progress.loadedFromStore = false;
}

bool GameProgress::HasStore() {
    return progress.store != nullptr;
}

std::shared_ptr<IGameProgressStore> GameProgress::Store() {
    return progress.store;
}

bool GameProgress::UsePrefsCache() {
    // The cast of a null pointer gives null, so having no store answers false.
    return dynamic_cast<const PrefsProgressStore*>(progress.store.get()) != nullptr;
}

void GameProgress::SetUsePrefsCache(bool use) {
    // This return also protects a store of another kind: `UsePrefsCache` is false for it, so
    // switching the cache off does not detach it.
    if (use == UsePrefsCache()) return;
    if (use) {
        AttachStore(std::make_shared<PrefsProgressStore>(), true);
    } else {
        DetachStore();
    }
}

bool GameProgress::LoadedFromStore() {
    return progress.loadedFromStore;
}

std::optional<GameProgressData> GameProgress::ReloadFromStore() {
    std::optional<GameProgressData> data;
    if (const auto failure = base::Attempt([&] { data = HasStore() ? Store()->TryLoad() : std::nullopt; })) {
        base::LogWarning("[剧情进度] 从存档读进度失败（{}），这一局从零开始。", failure->message);
    }
    // Runs in every case. With no store, a failed read or nothing stored, the empty data clears
    // the old values.
    Apply(data.value_or(GameProgressData{}));
    return data;
}

void GameProgress::Apply(const GameProgressData& data) {
    GameFlag::Clear();
    GameCounter::Clear();
    // Filled directly, because `GameFlag::Set` would save after each entry and overwrite the store
    // with half-applied data. Of two entries with one name the later wins.
    for (const auto& [name, value] : data.flags) progress.flags.Set(name, value);
    for (const auto& [name, value] : data.counters) progress.counters.Set(name, value);
    // Data that holds at least one entry sets the mark, even when a caller passes it in directly.
    progress.loadedFromStore = !data.IsEmpty();
}

GameProgressData GameProgress::Capture() {
    GameProgressData data;
    for (const auto& [name, value] : GameFlag::GetAll()) data.flags.push_back({name, value});
    for (const auto& [name, value] : GameCounter::GetAll()) data.counters.push_back({name, value});
    return data;
}

void GameProgress::Save() {
    if (!HasStore()) return;
    // Both maps go out together, so one changed flag also writes all the counters again.
    if (const auto failure = base::Attempt([] { Store()->Save(Capture()); })) {
        base::LogWarning("[剧情进度] 写进存档失败（{}）—— 进度还在内存里，这一局照常玩。", failure->message);
    }
}

void GameProgress::ClearAll() {
    // Memory is emptied first, so a failing delete still leaves a new game without old values. The
    // store stays attached.
    Apply({});
    if (!HasStore()) return;
    if (const auto failure = base::Attempt([] { Store()->Delete(); })) {
        base::LogWarning("[剧情进度] 删掉存档里的进度失败（{}）。", failure->message);
    }
}

std::string GameProgress::Describe() {
    const IGameProgressStore* store = progress.store.get();
    return "剧情进度： 标记 " + progress.flags.Describe() + "；计数 " + progress.counters.Describe() +
           (store ? "（存档：" + base::TypeName(typeid(*store)) + "）" : "（未接存档）") +
           (LoadedFromStore() ? " [读档过的]" : "");
}

// Releases the store without saving or deleting anything in it.
void GameProgress::ResetStatics() {
    progress = {};
}

}  // namespace run
