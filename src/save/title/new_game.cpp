/*
 * Wipes the last game one step after another: run state, battle count, story progress, mail read
 * marks, name and slot file. Steps passed to Try run under a guard that logs a throw and moves on,
 * so a failure there still lets the later ones run.
 */
#include "save/title/new_game.h"

#include "battle/launch/battle_launcher.h"
#include "documents/mail/mail_database.h"
#include "run/state/run_state.h"
#include "run/story/game_progress.h"
#include "run/story/player_name.h"
#include "save/save_bootstrap.h"
#include "save/save_system.h"
#include "save/title/title_log.h"

namespace save {
namespace {

void Try(const std::string& complaint, void (*step)()) {
    TitleLog::Guard(complaint + "（继续尝试进楼层）：", step);
}

void ClearMailReadState() {
    const int cleared = documents::MailDatabase::ClearReadStateForLocked();
    if (cleared > 0)
        TitleLog::Info(base::Format("开新局清邮箱：已清除 {} 封锁定邮件的已读状态(下次解锁会重新亮未读)。", cleared));
}

void DeleteLastSave() {
    // Without a live SaveSystem the default slot is deleted through the static call instead, so
    // clearing does not depend on the system being up.
    const auto system = SaveSystem::Instance();
    const DeleteResult result = system ? system->DeleteSlot() : SaveSystem::DeleteSlotFor(SaveBootstrap::DefaultSlot);
    const std::string subject = "开新局清档：槽里的 slot.json";
    if (result == DeleteResult::Failed) return TitleLog::Warn(subject + " 没删干净（继续尝试进楼层）。");
    TitleLog::Info(subject + (result == DeleteResult::Deleted ? " 已删掉。" : " 本来就不在（不用删）。"));
}

}  // namespace

void ClearForNewGame() {
    Try("重置整局状态失败", run::RunState::Reset);
    battle::BattleLauncher::ResetRunBattleCount();
    Try("清剧情进度失败", run::GameProgress::ClearAll);
    Try("清邮箱已读状态失败", ClearMailReadState);
    Try("清主角名失败", run::PlayerName::Clear);
    Try("删除上一局的存档失败", DeleteLastSave);
}

}  // namespace save
