#pragma once

#include "documents/clue_board/clue_board_entry.h"

namespace engine {
class Sprite;
}

namespace documents {

/// The records of the clue board, loaded on first use. What it hands out lasts until the next reload.
class ClueBoardDatabase {
public:
    static constexpr std::string_view ResourceFolder = "ArtsResources/ClueBoard";

    /// In page order.
    static const std::vector<ClueBoardEntry>& All();
    static int Count();
    /// By an id that is trimmed and compared without case; null when there is none.
    static const ClueBoardEntry* Get(std::string_view id);
    /// The picture of the record's name beside its text; null, with a warning, when there is none.
    static const engine::Sprite* LoadPortrait(const ClueBoardEntry& entry);

    static void EnsureLoaded();
    static void Reload();
    static void ResetCache();
    /// Start-up hook for before anything loads.
    static void ResetOnPlay() { ResetCache(); }
};

}  // namespace documents
