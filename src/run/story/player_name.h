#pragma once

#include <memory>
#include <optional>

#include "base/event.h"
#include "run/story/preference_entry.h"

namespace run {

/// Where the protagonist's name is kept. Any operation may throw; `PlayerName` reports that and carries on.
class IPlayerNameStore {
public:
    virtual ~IPlayerNameStore() = default;

    /// None when no name is stored.
    virtual std::optional<std::string> TryLoad() = 0;
    virtual void Save(const std::string& name) = 0;
    virtual void Delete() = 0;
};

/// Keeps the name in one preference entry instead of the save slot.
class PrefsNameStore final : public IPlayerNameStore {
public:
    static constexpr std::string_view DefaultPrefsKey = "Velloran.PlayerName";

    explicit PrefsNameStore(std::string_view prefsKey = {}) : _entry(prefsKey.empty() ? DefaultPrefsKey : prefsKey) {}

    const std::string& PrefsKey() const { return _entry.Key(); }

    std::optional<std::string> TryLoad() override;
    void Save(const std::string& name) override;
    void Delete() override { _entry.Delete(); }

private:
    PreferenceEntry _entry;
};

/// The protagonist's name, as dialogues and mails show it.
class PlayerName {
public:
    /// Shown while no name is set; never stored.
    static constexpr std::string_view DefaultName = "Un-a";
    static constexpr int MaxLength = 12;
    /// The variable through which dialogue trees receive the name.
    static constexpr std::string_view BlackboardKey = "playerName";

    /// Raised with the name now shown by every `Set` and reload, but not by `Clear`.
    static inline base::Event<const std::string&> Changed;

    static std::string Get();
    static bool HasName();
    /// A value that sanitises to nothing clears the name. Answers the name now shown.
    static std::string Set(std::string_view value);
    static void Clear();
    /// Drops control characters and angle brackets, keeps `MaxLength` characters, then trims. Empty is no name.
    static std::string Sanitize(std::string_view value);

    /// Without `loadNow` the store is read when the name is first asked for, unless one is set.
    static void AttachStore(std::shared_ptr<IPlayerNameStore> store, bool loadNow);
    /// The name in memory stays.
    static void DetachStore();
    static bool HasStore();
    static std::shared_ptr<IPlayerNameStore> Store();
    static std::string ReloadFromStore();
    /// Whether the attached store is a `PrefsNameStore`.
    static bool UsePrefsCache();
    static void SetUsePrefsCache(bool use);

    static void ResetStatics();
};

}  // namespace run
