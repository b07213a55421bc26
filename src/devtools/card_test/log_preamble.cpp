/*
 * Builds the two long texts that introduce a log: the header of a recording session and the table
 * of cards. Both read the bench's live battle and return text for the caller to write. The fight
 * and the deck must be set for the header, and the deck's name and the seed have wording of their
 * own for a bench without a playground. Both texts end with a ruled line, and so with the line
 * feed that a log block needs.
 */
#include "devtools/card_test/log_preamble.h"

#include "base/format.h"
#include "base/text.h"
#include "battle/deck/deck_manager.h"
#include "battle/fight/fight_manager.h"
#include "devtools/card_test/card_texts.h"
#include "devtools/card_test/snapshots.h"
#include "devtools/card_test/test_bench.h"
#include "devtools/sandbox/combat_playground.h"
#include "rules/cards/deck_config.h"

namespace devtools {
namespace {

using base::Format;

std::string Rule(char stroke) {
    return std::string(78, stroke) += '\n';
}

// The built-in deck's label covers two cases: no playground, and a playground without an override.
std::string DeckName(const TestBench& bench) {
    const rules::DeckConfig* deck = bench.playground ? bench.playground->deckOverride : nullptr;
    return deck ? deck->Name() : "（调试台内置牌组）";
}

// A seed of 0 means that none was fixed, so it is shown as random; a missing playground reads the
// same.
std::string SeedText(const TestBench& bench) {
    const int seed = bench.playground ? bench.playground->randomSeed : 0;
    return seed != 0 ? std::to_string(seed) : "随机";
}

std::string DescribeBattleLine(const battle::FightManager& fight) {
    std::vector<std::string> units;
    for (const auto& unit : fight.All()) {
        // The fight's list may hold null entries, which are passed over.
        if (!unit) continue;
        units.push_back(
            Format("{}「{}」({})", unit->IsPlayer() ? "玩家" : "敌人", unit->Name(), DescribeHealth(*unit)));
    }
    return Format("  参战单位：{}\n", base::Join(units, "、"));
}

// The placeholders are numbered because the energy bonus {2} is used twice. The base energy of 3
// and the account of the first turn are fixed words, not read from the battle, so they have to be
// edited by hand if those rules change.
std::string ReadingGuide(const CardTestSettings& settings) {
    std::string text = Format(
        "  无限能量：buff「{0}」x{1}（永久）+ 每回合上限额外 +{2}\n"
        "    怎么读能量：本会话第一场战斗的第 1 回合是靠 buff 生效瞬间补满的（那一回合上限还停在基础 3）；"
        "从第 2 回合起上限 = 基础 3 + 登记的每回合加成 {2}（DeckManager 只算一次）。"
        "如果这里冒出「基础 3 + 加成 ×2」那种大数（例如 201/201），说明加成又被算了两遍 ——"
        "那是 DeckManager 的回归（2026-10-14 修过一次），请报给测试台维护者。"
        "**验收时只看每张牌的「能量明细」那一行，别拿绝对值当基准**。\n"
        "    本会话第一场战斗的第 1 个玩家回合没有「回合开始」块：FightManager 在 StartFight() 里先抛 BattleStarted、"
        "紧接着就跑起第 1 个回合循环，而测试台要到战斗开始后的第一个 OnUpdate 才能接管（TryBind 要求 fight/deck 已就绪）——"
        "接管时那个回合的「回合开始」事件已经发过了（那一回合的敌方回合、以及第 2 回合起的所有回合都会有块）。\n"
        "  出牌：照常在战斗界面上操作；「入手」按钮是把牌**无条件**塞进手牌"
        "（不是抽牌：不看抽牌堆、不看运气、不受手牌上限拦，只在界面槽位满 {3} 张时拒收）。\n",
        EnergyBuffAssetName, settings.EnergyBuffStacks(), settings.extraEnergyPerTurn, UiHandSlotLimit);
    if (!settings.writeLogFile) text += "  ⚠ writeLogFile 已关掉：本文件不会有新内容，记录只在 Console 里。\n";
    return text;
}

}  // namespace

// The menu's size is given as the number of kinds, beside the count of all card instances in the
// piles, so the menu should hold one card for each kind.
std::string RecordingHeader(const TestBench& bench, const CardTestSettings& settings, const rules::CardList& menu) {
    std::string text = "\n" + Rule('=');
    text += Format("[卡牌测试台] {} 开始记录\n", base::LocalTimeText("%Y-%m-%d %H:%M:%S"));
    text += Format("  战斗：调试台 CombatPlayground（BattleIndex {}，种子 {}）\n", bench.fight->BattleIndex(),
                   SeedText(bench));
    text += Format("  牌组：{}（{} 张实例 / {} 种）\n", DeckName(bench), bench.deck->Piles().AllCards().size(),
                   menu.size());
    text += ReadingGuide(settings) + "\n" + DescribeBattleLine(*bench.fight);
    text += "  出牌方式：在战斗界面上正常出牌（拖到敌人 / 拖到中间出牌区）；本测试台只负责塞牌、记录与展示。\n";
    return text + Rule('-');
}

std::string CardTable(const TestBench& bench, const rules::CardList& menu) {
    std::string text = Format("--- 卡牌一览（{} 种，来自运行时牌组「{}」）---\n", menu.size(), DeckName(bench));
    // Too few kinds hints that another deck is attached. This adds a remark above the table and
    // does not stop it; the cards that are there are still listed.
    if (base::Count(menu) < ExpectedTestDeckSpecies) {
        text += Format(
            "（注意：卡牌测试牌组应有 {} 种，这里只看到 {} 种 —— "
            "多半是调试台还挂着别的牌组。跑一下菜单「Tools/卡牌/把卡牌测试牌组接到当前场景的调试台」再开战。）\n",
            ExpectedTestDeckSpecies, menu.size());
    }
    int number = 0;
    for (const rules::CardPtr& card : menu) {
        // The number is padded to three places, so the titles stay in line up to 999 cards.
        text += Format("{:3}) {} · {}\n      描述：{}\n", ++number, CardTitle(card), CardStats(card),
                       CardDescription(card));
    }
    return text + Rule('-');
}

}  // namespace devtools
