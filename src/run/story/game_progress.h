#pragma once

#include <memory>

#include "run/story/game_progress_store.h"
#include "run/story/named_values.h"

namespace run {

/// The story flags of the current save. `Set` and `Remove` write through to the store; `Clear` and `RestoreAll` do not.
class GameFlag {
public:
    static bool Get(std::string_view name);
    static bool Has(std::string_view name);
    static void Set(std::string_view name, bool value);
    static bool Remove(std::string_view name);

    static const FlagMap& GetAll();
    static void RestoreAll(FlagMap pairs);
    static void Clear();
};

/// The story counters of the current save. `Set` and `Add` write through to the store; `Clear` and `RestoreAll` do not.
class GameCounter {
public:
    static int Get(std::string_view name);
    static bool Has(std::string_view name);
    static void Set(std::string_view name, int value);
    /// Answers the new value.
    static int Add(std::string_view name, int delta);

    static const CounterMap& GetAll();
    static void RestoreAll(CounterMap pairs);
    static void Clear();
};

/// Keeps the story's flags and counters in the attached store. A failing store costs a warning, never the values.
class GameProgress {
public:
    static void AttachStore(std::shared_ptr<IGameProgressStore> store, bool loadNow);
    /// The values in memory stay.
    static void DetachStore();
    static bool HasStore();
    static std::shared_ptr<IGameProgressStore> Store();
    /// Whether the attached store is a `PrefsProgressStore`.
    static bool UsePrefsCache();
    static void SetUsePrefsCache(bool use);

    /// Whether the values in memory came from a saved record that was not empty.
    static bool LoadedFromStore();
    /// Replaces the values by the store's, or by none.
    static std::optional<GameProgressData> ReloadFromStore();
    /// Replaces the values without writing anything.
    static void Apply(const GameProgressData& data);
    static GameProgressData Capture();
    static void Save();
    /// Flags and counters report every change here, and it is saved at once.
    static void NotifyChanged() { Save(); }
    /// For a new game: forgets the values and deletes the stored ones.
    static void ClearAll();

    static std::string Describe();
    static void ResetStatics();
};

}  // namespace run
