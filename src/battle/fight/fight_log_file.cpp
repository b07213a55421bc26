/*
 * Writes one fight into the shared log file: a header with seed and units, then the entries, then
 * the digest. `Begin` remembers the generation of the file it opened, and later writes first
 * compare it with the current one. New entries arrive through a subscription to the log, which
 * `End` drops.
 */
#include "battle/fight/fight_log_file.h"

#include "base/format.h"
#include "battle/fight/battle_random.h"
#include "battle/fight/roster.h"
#include "battle/log/battle_log.h"
#include "battle/log/battle_log_file.h"
#include "battle/log/battle_trace.h"
#include "battle/units/health.h"

namespace battle {
namespace {

std::string SeedText() {
    if (const std::optional<int> seed = RunningSeed()) return std::to_string(*seed);
    return "（随机管理器没在跑：场景里没有 RandomManager，或它还没开局　→ 战斗内随机不可复现）";
}

std::string HealthText(engine::Ref<Health> health) {
    if (!health) return "?";
    return base::Format("{}/{}　护盾 {}/{}", health->CurrentHealth(), health->MaxHealth(), health->CurrentShield(),
                        health->MaxShield());
}

std::string HeaderText(int battleIndex, const Roster& roster) {
    std::string text = base::Format("  本局种子　：{}\n  战斗序号　：{}\n  参战单位　：我方 {} 个 / 敌方 {} 个\n",
                                    SeedText(), battleIndex, roster.Players().size(), roster.Enemies().size());
    // Health and shield are read now, so the header shows them as they stand when the file is
    // begun.
    for (const engine::Ref<Combatant>& unit : roster.All()) {
        text += base::Format("      · {} {}　{}\n", unit->IsEnemy() ? "敌方" : "我方", unit->Name(),
                             HealthText(unit->Health()));
    }
    return text + "\n【事件日志】（按发生顺序，实时写入）\n";
}

}  // namespace

void FightLogFile::Begin(int battleIndex, const Roster& roster, BattleLog& log) {
    BattleTrace::Reset();
    BattleLogFile::Begin(base::Format("战斗日志　战斗序号 {}", battleIndex));
    // Read after the file has been begun, so that it names this fight's file and not the one
    // before.
    _generation = BattleLogFile::Generation();
    BattleLogFile::WriteLine(HeaderText(battleIndex, roster));

    const auto writeEntry = [this](const BattleLogEntry& entry) {
        if (OwnsFile()) BattleLogFile::WriteLine(entry.ToString());
    };
    // Entries made before the file existed are copied first, such as the battle-start record that
    // `FightManager` makes just ahead of this call. Subscribing afterwards keeps them in order and
    // writes none twice.
    for (const BattleLogEntry& entry : log.Entries()) writeEntry(entry);
    _entryAdded = log.EntryAdded.Subscribe(writeEntry);
}

void FightLogFile::End(const std::optional<BattleDigest>& digest) {
    // Dropped even when the file now belongs to another fight, because the handler holds `this`.
    _entryAdded.Reset();
    if (!OwnsFile()) return;
    if (digest) {
        BattleLogFile::WriteSection("结算摘要");
        BattleLogFile::WriteLine(digest->Dump());
    } else {
        BattleLogFile::WriteLine("（战斗未结束就关闭了日志，没有结算摘要）");
    }
    BattleLogFile::WriteLine("\n═══════════════════════════ 战斗日志结束 ═══════════════════════════");
    BattleLogFile::Close();
}

bool FightLogFile::OwnsFile() const {
    // An open file is not proof enough, since a later battle may have opened it.
    return BattleLogFile::IsOpen() && _generation == BattleLogFile::Generation();
}

}  // namespace battle
