#pragma once

#include <string_view>

namespace documents {

/// Remembers on the device that the clue board was earned, since a new game clears the story flag that says so.
/// It neither reads nor writes before `EnableRuntime`.
class ClueBoardMeta {
public:
    static constexpr std::string_view PrefKey = "ClueBoard.EndingCompleted";

    /// Also records an ending that the story has reached, so call it before the story is cleared or replaced.
    static void EnableRuntime();
    static bool IsUnlocked();
    static void Mark();
    static void Clear();

    static void ResetStatics();
};

}  // namespace documents
