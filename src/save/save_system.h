#pragma once

#include <memory>

#include "base/event.h"
#include "save/resume/continue_plan.h"
#include "save/slot/slot_file.h"

namespace save {

/// Saves the run into one slot and continues it from there. A continue spans frames: from `TryContinue` until a frame
/// after its scene has loaded it is *landing*, and no automatic save may overwrite the point it is returning to.
class SaveSystem final : public ISaveSlotReader, public std::enable_shared_from_this<SaveSystem> {
public:
    static constexpr float ContinueLandingTimeoutSeconds = 10;

    /// A landing never saw its scene load. The run stays restored.
    static inline base::Event<> ContinueAbandoned;

    explicit SaveSystem(std::shared_ptr<SaveStorage> storage) : _slot(std::move(storage)) {}

    /// The new system also becomes the instance.
    static std::shared_ptr<SaveSystem> ForSlot(int slot);
    /// Null while no slot is attached.
    static std::shared_ptr<SaveSystem> Instance();
    /// Becomes the instance, and saves from now on after scene loads and when the pause page asks.
    void AttachToRuntime();
    static void DetachRuntime();
    /// Handles the active scene, unless the instance has seen a scene load.
    static void NotifyAfterSceneLoadFallback();
    static void ResetOnPlay();

    const SlotFile& Slot() const { return _slot; }
    DeleteResult DeleteSlot() const { return _slot.DeleteSlot(); }
    static DeleteResult DeleteSlotFor(int slot);

    // Each answers whether the slot was written.
    /// A battle point during a battle, otherwise a scene point.
    bool SaveCurrent() const;
    bool SaveScenePoint() const;
    bool SaveBattleEntry() const;

    std::optional<SaveSlotInfo> TryGetInfo(std::string& error) override;
    bool TryContinue(std::string& error) override;
    bool IsLandingContinue() const { return _pendingContinue.has_value(); }
    static constexpr bool ShouldAbandonLandingOnTimeout(bool hasPending) { return hasPending; }
    /// False when nothing is landing.
    bool AbandonPendingContinue(const std::string& reason);

private:
    static void HandleSaveRequestedStatic();
    static void HandleSceneLoadedStatic(const std::string& sceneName);
    static void HandleLandingTimeout();
    static void NotifyContinueAbandoned();
    /// The step runs on whichever system is the instance by then.
    static void QueueStep(void (SaveSystem::*step)());

    void HandleSceneNameLoaded(const std::string& sceneName);
    void SaveScenePointAfterLoad();
    void BeginLanding(const ContinuePlan& plan);
    void CompletePendingContinue();

    SlotFile _slot;
    std::optional<ContinuePlan> _pendingContinue;
    bool _sawSceneLoaded = false;
};

}  // namespace save
