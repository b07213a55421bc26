/*
 * Stores the earned unlock as a preference, behind a switch held in memory. While the switch is
 * off, the board reads as locked and changes are dropped; turning it off again leaves the stored
 * value alone.
 */
#include "documents/clue_board/clue_board_meta.h"

#include "base/log.h"
#include "documents/clue_board/clue_board_progress.h"
#include "engine/preferences.h"
#include "run/story/game_progress.h"

namespace documents {
namespace {

using engine::Preferences;

bool runtimeReady = false;

bool ReadPref() {
    return Preferences::GetInt(ClueBoardMeta::PrefKey) == 1;
}

void WritePref() {
    Preferences::SetInt(ClueBoardMeta::PrefKey, 1);
    if (!Preferences::Save()) base::LogWarning("[线索板] 保存解锁记录失败：偏好设置没能写入。");
}

void DeletePref() {
    Preferences::Delete(ClueBoardMeta::PrefKey);
    if (!Preferences::Save()) base::LogWarning("[线索板] 清除解锁记录失败：偏好设置没能写入。");
}

}  // namespace

void ClueBoardMeta::EnableRuntime() {
    runtimeReady = true;
    // Writes only when the mark is missing, so calling this each time the panel opens does not
    // save the preferences again.
    if (run::GameFlag::Get(ClueBoardProgress::EndingCompletedFlag) && !ReadPref()) WritePref();
}

bool ClueBoardMeta::IsUnlocked() {
    return runtimeReady && ReadPref();
}

void ClueBoardMeta::Mark() {
    if (runtimeReady) WritePref();
}

void ClueBoardMeta::Clear() {
    if (runtimeReady) DeletePref();
}

void ClueBoardMeta::ResetStatics() {
    runtimeReady = false;
}

}  // namespace documents
