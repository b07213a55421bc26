#pragma once

#include <string_view>

namespace documents {

/// The clue board shows its records once an ending has been reached, in this game or in an earlier one on the device.
class ClueBoardProgress {
public:
    /// The story flag that the ending's dialogue sets.
    static constexpr std::string_view EndingCompletedFlag = "线索板.结局完成";

    static bool IsUnlocked();
    /// True when the board was locked until now.
    static bool MarkEndingCompleted();
    /// Removes every mark of an ending; true when there was one.
    static bool ResetUnlock();
};

}  // namespace documents
