#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run/story/preference_entry.h"

namespace engine {
class FieldVisitor;
}

namespace run {

struct FlagEntry {
    std::string name;
    bool value = false;

    void VisitFields(engine::FieldVisitor& visit);
};

struct CounterEntry {
    std::string name;
    int value = 0;

    void VisitFields(engine::FieldVisitor& visit);
};

/// The saved form of the story's flags and counters.
struct GameProgressData {
    std::vector<FlagEntry> flags;
    std::vector<CounterEntry> counters;

    /// None for an empty text, and none with a warning for one that does not decode.
    static std::optional<GameProgressData> FromJson(std::string_view json);
    std::string ToJson() const;

    bool IsEmpty() const { return flags.empty() && counters.empty(); }

    void VisitFields(engine::FieldVisitor& visit);
};

/// Where the story's progress is kept. Any operation may throw; `GameProgress` reports that and carries on.
class IGameProgressStore {
public:
    virtual ~IGameProgressStore() = default;

    /// None when no progress is stored.
    virtual std::optional<GameProgressData> TryLoad() = 0;
    virtual void Save(const GameProgressData& data) = 0;
    virtual void Delete() = 0;
};

/// Keeps the progress in one preference entry instead of the save slot.
class PrefsProgressStore final : public IGameProgressStore {
public:
    static constexpr std::string_view DefaultPrefsKey = "Velloran.GameProgress";

    explicit PrefsProgressStore(std::string_view prefsKey = {})
        : _entry(prefsKey.empty() ? DefaultPrefsKey : prefsKey) {}

    const std::string& PrefsKey() const { return _entry.Key(); }

    std::optional<GameProgressData> TryLoad() override;
    void Save(const GameProgressData& data) override;
    void Delete() override { _entry.Delete(); }

private:
    PreferenceEntry _entry;
};

}  // namespace run
