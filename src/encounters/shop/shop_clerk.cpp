/*
 * Puts bought goods into the run and logs the outcome under the shop's name. Deliver chooses the
 * way by the item's kind, and a coupon card has its own entry because nothing was paid for it. The
 * price is not taken here; the amount paid is only reported.
 */
#include "encounters/shop/shop_clerk.h"

#include "rules/cards/card_instance.h"
#include "rules/cyber/cyber_part_info.h"
#include "rules/relics/relic_data.h"
#include "run/state/run_state.h"

namespace encounters {

using base::Format;
using run::RunState;

void ShopClerk::Deliver(const ShopItem& item, int paid) const {
    switch (item.Kind()) {
        case ShopItemKind::Relic:
            RunState::AddRelic(item.Relic());
            Log(Format("买下遗物「{}」（{} 金）。", item.Relic() ? item.Relic()->DisplayName() : item.DisplayName(),
                       paid));
            break;
        case ShopItemKind::Part: DeliverPart(item.Part(), paid); break;
        case ShopItemKind::Card: DeliverCard(item, paid); break;
    }
}

void ShopClerk::DeliverPart(rules::CyberPart part, int paid) const {
    int converted = 0;
    // False means that the part was turned into gold, with the amount in `converted`. The gold in
    // the log line is read after that.
    if (RunState::AddAssemblyFromReward(part, converted)) {
        Log(Format("买下义体「{}」（{} 金，已装配，下一场自动挂上）。", rules::CyberPartInfo::NameOf(part), paid));
    } else {
        Log(Format("「完整义体装置」：买下的义体改成 +{} 金币（已扣 {} 金，现在 {} 金）。", converted, paid,
                   RunState::Gold()));
    }
}

// A card that could not be added is logged and not thrown. ShopTemplatePanel takes a sale back
// only on an exception, so this one stands.
void ShopClerk::DeliverCard(const ShopItem& item, int paid) const {
    if (const rules::CardPtr added = RunState::AddCardFromData(item.Card())) {
        Log(Format("买下卡牌「{}」（{} 金）→ 整局牌组 {} 张。", added->DisplayNameWithUpgrade(), paid,
                   RunState::DeckInstances().size()));
    } else {
        Log(Format("买「{}」失败（牌面资产为空），金币已扣 {}。", item.DisplayName(), paid));
    }
}

void ShopClerk::DeliverCoupon(const rules::CardData* card) const {
    if (!card) return;
    if (const rules::CardPtr added = RunState::AddCardFromData(card)) {
        Log(Format("白嫖券：免费拿到「{}」→ 整局牌组 {} 张。", added->DisplayNameWithUpgrade(),
                   RunState::DeckInstances().size()));
    } else {
        Log(Format("白嫖券：发牌失败（牌面资产为空）——「{}」没进牌组。", card->DisplayName()));
    }
}

void ShopClerk::Log(std::string_view text, base::LogLevel level) const {
    // The switch silences every level, warnings included.
    if (_logs) base::Log(level, Format("[商店] {}：{}", _shopName, text));
}

}  // namespace encounters
