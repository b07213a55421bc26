/*
 * An ending opens the clue board through a story flag or `ClueBoardMeta`, either of which is
 * enough.
 */
#include "documents/clue_board/clue_board_progress.h"

#include "documents/clue_board/clue_board_meta.h"
#include "run/story/game_meta_flag.h"
#include "run/story/game_progress.h"

namespace documents {

using run::GameFlag;
using run::GameMetaFlag;

bool ClueBoardProgress::IsUnlocked() {
    return GameFlag::Get(EndingCompletedFlag) || ClueBoardMeta::IsUnlocked();
}

bool ClueBoardProgress::MarkEndingCompleted() {
    GameMetaFlag::Set(GameMetaFlag::EndingCompletedFlag, true);
    // Asked before anything below is written, since afterwards the answer would be true.
    if (IsUnlocked()) return false;
    GameFlag::Set(EndingCompletedFlag, true);
    ClueBoardMeta::Mark();
    return true;
}

bool ClueBoardProgress::ResetUnlock() {
    // Each removal has its own statement, because a chained `||` would stop at the first mark
    // found.
    const bool hadStoryFlag = GameFlag::Remove(EndingCompletedFlag);
    const bool hadPreference = ClueBoardMeta::IsUnlocked();
    ClueBoardMeta::Clear();
    const bool hadMetaFlag = GameMetaFlag::Remove(GameMetaFlag::EndingCompletedFlag);
    return hadStoryFlag || hadPreference || hadMetaFlag;
}

}  // namespace documents
