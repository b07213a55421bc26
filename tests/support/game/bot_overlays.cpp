/*
 * Chooses what the bot should press next on whichever encounter panel is open. NextPressOnOverlay
 * finds the panel and passes it to that panel's own chooser, which weighs the cards, buttons or
 * stock shown against the greedy policy and the state of the run. Nothing is pressed here and no
 * choice is remembered: each call judges the panel afresh, so a visit of several presses comes
 * from repeated calls.
 */
#include "support/game/bot_overlays.h"

#include "base/text.h"
#include "battle_screen/cards/card_view.h"
#include "encounters/campfire/campfire_panel.h"
#include "encounters/pickers/boss_relic_panel.h"
#include "encounters/pickers/card_picker_panel.h"
#include "encounters/rewards/reward_panel.h"
#include "encounters/shop/shelf/shop_template_panel.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "rules/cards/card_instance.h"
#include "run/state/run_state.h"
#include "support/core/greedy_policy.h"

namespace test {
namespace {

using namespace encounters;
using battle_screen::CardView;
using engine::Node;
using engine::Ref;
using Faces = std::vector<Ref<CardView>>;

/// The first button that can be used, of those whose names begin so; empty when there is none.
Ref<engine::Button> UsableButton(const Node& panel, std::string_view name) {
    for (const auto& button : panel.GetAllInChildren<engine::Button>()) {
        if (button->Name().starts_with(name) && button->IsInteractable()) return button;
    }
    return {};
}

bool Reads(const Node& panel, std::string_view text) {
    return std::ranges::any_of(panel.GetAllInChildren<engine::Label>(),
                               [&](const auto& label) { return base::Contains(label->text, text); });
}

float WorthOf(const Ref<CardView>& face) {
    return greedy::Worth(*face->Card());
}

Target OnReward(const Node& panel) {
    const Faces offers = panel.GetAllInChildren<CardView>();
    // A card is taken before the other rewards are claimed, and only while the policy wants more.
    // Skipping is left for when nothing can be claimed.
    if (!offers.empty() && greedy::WantsMoreCards()) return std::ranges::max(offers, {}, WorthOf);
    const auto claim = UsableButton(panel, "按钮_领取");
    return claim ? claim : UsableButton(panel, "按钮_跳过");
}

Target OnCardPicker(const CardPickerPanel& picker) {
    // Inactive faces are included so that an index here matches the index the picker's state
    // expects; the loop then drops the hidden ones.
    const Faces faces = picker.Owner().GetAllInChildren<CardView>(engine::Inactive::Include);
    Faces open;
    for (int i = 0; i < base::Count(faces); ++i) {
        if (picker.State().CanSelect(i) && faces[i]->Owner().IsActive()) open.push_back(faces[i]);
    }
    // Once no card can be selected any more, the choice is complete and the finishing button is
    // next.
    if (open.empty()) return UsableButton(picker.Owner(), "按钮_完成");
    // A removal gives up the least worthy card; any other picker takes the worthiest.
    return Reads(picker.Owner(), "移除") ? std::ranges::min(open, {}, WorthOf) : std::ranges::max(open, {}, WorthOf);
}

Target OnCampfire(const Node& panel) {
    // A pending confirmation comes first, or the bot would go on choosing cards and never finish.
    if (const auto confirm = UsableButton(panel, "按钮_确认")) return confirm;
    if (const Faces faces = panel.GetAllInChildren<CardView>(); !faces.empty()) {
        // An upgrade's preview lies over the list, and goes away when it is pressed.
        return Reads(panel, "点一下关掉") ? faces.back() : std::ranges::max(faces, {}, WorthOf);
    }
    if (const auto back = UsableButton(panel, "按钮_返回")) return back;
    // True while at least one card is not upgraded. An empty deck counts as fully upgraded, so
    // there is nothing to forge.
    const bool canForge = !std::ranges::all_of(run::RunState::DeckInstances(), &rules::CardInstance::IsUpgraded);
    const auto rest = UsableButton(panel, "按钮_休息");
    // Rest is also the choice when no card can be forged; leaving remains for when rest cannot be
    // used either.
    if (rest && (greedy::WantsRest() || !canForge)) return rest;
    return UsableButton(panel, canForge ? "按钮_锻造" : "按钮_离开");
}

/// The dearest thing that the gold reaches; null when there is none.
const ShopItem* ChoosePurchase(const ShopStock& stock) {
    const ShopItem* dearest = nullptr;
    for (const ShopItem& item : stock) {
        const bool wanted = item.Kind() != ShopItemKind::Card || greedy::WantsMoreCards();
        if (!wanted || item.Sold() || item.Price() > run::RunState::Gold()) continue;
        // Only a higher price replaces the choice, so the first of equals stays. With 100 gold and
        // prices of 60, 90 and 120, the item at 90 is chosen.
        if (!dearest || item.Price() > dearest->Price()) dearest = &item;
    }
    return dearest;
}

Target OnShop(const ShopTemplatePanel& shop) {
    const Node& panel = shop.Owner();
    // An open purchase is completed before another item is picked.
    if (const auto buy = UsableButton(panel, "Buy")) return buy;
    if (const ShopItem* item = ChoosePurchase(shop.Items())) {
        // Slots are numbered within each kind, so the items of this kind that stand before it are
        // counted: in a stock of card, other kind, card, the last is card slot 1.
        const auto slot = std::ranges::count(shop.Items().data(), item, item->Kind(), &ShopItem::Kind);
        return UsableButton(panel, ShopShelf::SlotNodeName(item->Kind(), static_cast<int>(slot)));
    }
    const auto remove = UsableButton(panel, "Remove");
    return remove && !run::RunState::DeckInstances().empty() ? remove : UsableButton(panel, "Leave");
}

}  // namespace

Target NextPressOnOverlay() {
    // The card picker is asked about first, so it is answered before any other panel open at the
    // same time.
    if (const auto picker = CardPickerPanel::Instance()) return OnCardPicker(*picker);
    if (const auto reward = RewardPanel::Instance()) return OnReward(reward->Owner());
    if (const auto relics = BossRelicPanel::Instance()) return UsableButton(relics->Owner(), "按钮_选择");
    if (const auto campfire = CampfirePanel::Instance()) return OnCampfire(campfire->Owner());
    if (const auto shop = ShopTemplatePanel::Instance()) return OnShop(*shop);
    // With none of these panels open, the answer is a leave button by name.
    return "按钮_离开";
}

}  // namespace test
