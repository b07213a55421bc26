#pragma once

#include <memory>
#include <optional>
#include <string>

#include "save/slot/save_time.h"

namespace save {

/// What the title page learns of a saved run.
struct SaveSlotInfo {
    int Floor = 0;
    std::string SceneName;
    int CurrentHealth = 0;
    int MaxHealth = 0;
    int Gold = 0;
    std::optional<SaveTime> SavedAtUtc;

    std::string Describe() const;
};

/// A slot that can be continued. On failure `error` is for the player.
class ISaveSlotReader {
public:
    virtual ~ISaveSlotReader() = default;

    virtual std::optional<SaveSlotInfo> TryGetInfo(std::string& error) = 0;
    /// True when the run is restored and its scene is loading; on false nothing has changed.
    virtual bool TryContinue(std::string& error) = 0;
};

/// The title page's way to the slot. It never throws, and a failure always comes with a message.
class SaveGateway {
public:
    static inline std::shared_ptr<ISaveSlotReader> Reader;

    static bool IsConnected() { return Reader != nullptr; }
    static std::optional<SaveSlotInfo> TryGetInfo(std::string& message);
    static bool TryContinue(std::string& message);

    static void ResetOnPlay() { Reader = nullptr; }
};

}  // namespace save
