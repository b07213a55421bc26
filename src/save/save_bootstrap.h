#pragma once

namespace save {

/// Connects a save slot to the running game. Without one the game is playable, but remembers nothing.
class SaveBootstrap {
public:
    static constexpr int DefaultSlot = 0;

    static inline bool AutoAttachOnPlay = true;

    /// Start-up hook for before the first scene, so that its objects wake to the saved story and name.
    static void AttachOnPlay();
    /// Start-up hook for after the first scene has loaded.
    static void FallbackFirstSceneOnPlay();
    static void ResetOnPlay();

    /// Loads the slot's story progress and name, and gives it a save system. The attached slot is left as it is.
    static bool Attach(int slot);
    static void Detach();
    static bool IsAttached();
    /// -1 when there is none.
    static int AttachedSlot();
};

}  // namespace save
