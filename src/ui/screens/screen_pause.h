#pragma once

#include <functional>

namespace ui {

/// Whether the managed screens hold the game: name entry, or a screen whose demand stops the clock or takes the game's
/// input. While they do, a dialogue waits for them, and name entry does not open over such a screen; nothing else
/// asks, so a panel may still open under them.
class ScreenPause {
public:
    /// Hook: whether name entry is open or about to open. Empty, it never is.
    static inline std::function<bool()> NameEntryQuery;

    /// Counts from the request to open it: true while it is open or waiting for the screen manager to open it.
    static bool IsNameEntryOpen() { return NameEntryQuery && NameEntryQuery(); }
    static bool IsHeld();
    static void ResetStatics() { NameEntryQuery = nullptr; }
};

}  // namespace ui
