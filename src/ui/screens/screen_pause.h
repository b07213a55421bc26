#pragma once

#include <functional>

namespace ui {

/// Whether the managed screens hold the game: name entry, or a screen whose demand stops the clock or takes the game's
/// input. While they do, a dialogue waits for them and no other screen or panel that wants the player opens.
class ScreenPause {
public:
    /// Hook: whether name entry is open or about to open. Empty, it never is.
    static inline std::function<bool()> NameEntryQuery;

    /// Counts from the frame in which the screen manager takes the screen up, before its demand is first applied.
    static bool IsNameEntryOpen() { return NameEntryQuery && NameEntryQuery(); }
    static bool IsHeld();
    static void ResetStatics() { NameEntryQuery = nullptr; }
};

}  // namespace ui
