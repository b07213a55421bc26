/*
 * Leads the player through a rolled reward in two steps: one card, then the relic and the part.
 * `_cardTaken` says that the first step is over, by claim or by skip, and each row's `pending`
 * says whether it still awaits a decision. Claims go to the opener through one callback and the
 * state of the steps through another. The panel itself grants nothing, and it closes as soon as
 * the card step is over and no row is pending.
 */
#include "encounters/rewards/reward_panel.h"

#include "base/format.h"
#include "battle/enemies/monster_pool.h"
#include "battle_screen/cards/card_size.h"
#include "encounters/overlay/double_click_guard.h"
#include "encounters/overlay/panel_art.h"
#include "encounters/rewards/offer_text.h"
#include "rules/cards/card_instance.h"
#include "rules/cyber/cyber_part_info.h"
#include "rules/relics/relic_data.h"
#include "ui/buttons/usable_look.h"
#include "ui/hooks/reward_gate.h"
#include "ui/text/reward_text.h"

namespace encounters {

using namespace engine;
using ui::PanelInk;

namespace {

constexpr OverlayKind Kind{
    .nodeName = "奖励面板",
    .logTag = "[奖励面板]",
    .secondOpenWarning = "已经有一个面板开着了 —— 这次打开请求被忽略。",
    .buildFailureWarning = "界面建不出来，直接收尾：",
    .missingBodyEnding = "（Clock::Scale=0）冻住地图。",
};

constexpr float RelicRowY = -20;
constexpr float PartRowY = -110;
constexpr float CardSpacing = 330;
constexpr PlainCardLook OfferLook{
    .size{260, 280},
    .edge = 10,
    .cost{{{10, -8}, {60, 46}, 30}},
    .icon{{{0, 96}, {96, 96}}},
    .text{{0, -14}, {230, 240}, 20},
};

std::string TitleOf(battle::RewardTier tier) {
    switch (tier) {
        case battle::RewardTier::Elite: return "精英战利品";
        case battle::RewardTier::Boss: return "Boss 战利品";
        default: return "战利品";
    }
}

std::string RelicRowLabel(const rules::RelicData* relic) {
    if (!relic) return "遗物（这次没有）";
    return relic->IsErrorRelic() ? "遗物「遗物error」" : "遗物「" + relic->DisplayName() + "」";
}

}  // namespace

std::string RewardClaim::ToString() const {
    return base::Format("{0}#{1}", Kind, CardIndex);
}

RewardPanel::RewardPanel() : Overlay(Kind) {}

Ref<RewardPanel> RewardPanel::Open(run::RewardRoll roll, ClaimCallback onClaimed, Callback onClosed,
                                   const Sprite* background, const Sprite* buttonSprite,
                                   const std::string& titleOverride, bool showGold, RewardSteps taken,
                                   StepsCallback onStepsTaken) {
    return OpenOne<RewardPanel>(Kind, [&](RewardPanel& panel) {
        panel._roll = std::move(roll);
        panel._onClaimed = std::move(onClaimed);
        panel._onStepsTaken = std::move(onStepsTaken);
        // Raised before the interface is built; OnClosing lowers it again.
        ui::RewardGate::Activate();
        const bool built = panel.Show(std::move(onClosed), background, buttonSprite, [&] {
            panel.BuildHeader(titleOverride, showGold);
            panel.BuildCards();
            panel.BuildRows();
            panel._skipButton = panel
                                    .MakeButton(panel.Root(), "跳过", {0, -300}, {240, 60}, button_color::Neutral,
                                                [&panel] { panel.SkipCurrentStep(); })
                                    .button;
        });
        // After a failed build the rows and labels that the next lines touch may not exist.
        if (!built) return;
        // Must follow the building, since it alters finished rows. A panel reopened with card and
        // relic taken starts at step two with just the part left to claim.
        panel.TakeAlready(taken);
        // No steps are reported here, as the player has not done anything yet. If no row is
        // pending either, the panel closes at once.
        if (panel._cardTaken || !panel._roll.HasCards()) panel.EnterStepTwo();
    });
}

void RewardPanel::OnClosing() {
    ui::RewardGate::Deactivate();
    // Report and ReportSteps call copies of these, so a callback that closes the panel is not
    // destroyed while it runs.
    _onClaimed = nullptr;
    _onStepsTaken = nullptr;
}

RewardSteps RewardPanel::Steps() const {
    // A relic or part that was not offered reads false, not taken. The card reads true after a
    // skip as well, and in step two of a roll without cards.
    return {.card = _cardTaken, .relic = _roll.relic && !_relicRow.pending, .part = _roll.hasPart && !_partRow.pending};
}

void RewardPanel::TakeAlready(const RewardSteps& taken) {
    // Only redraws what was settled earlier. The claim callback is not called, so nothing is
    // granted a second time.
    _cardTaken = _cardTaken || taken.card;
    // Passing over a row closes the panel, so a row that was dealt with in an open panel was claimed.
    if (taken.relic && _relicRow.pending) {
        _relicRow.pending = false;
        MarkClaimed(_relicRow, RelicIsPlaceholder() ? "已领取（无效果）" : "已领取");
    }
    if (taken.part && _partRow.pending) {
        _partRow.pending = false;
        MarkClaimed(_partRow, "已领取");
    }
}

void RewardPanel::BuildHeader(const std::string& titleOverride, bool showGold) {
    MakeText(Root(), "标题", {0, 300}, {1500, 60}, 38, titleOverride.empty() ? TitleOf(_roll.tier) : titleOverride,
             PanelInk::Ink);
    if (showGold) {
        MakeText(Root(), "金币行", {0, 245}, {1400, 40}, 26,
                 base::Format("金币 +{0}（自动获得，不需要选择）", _roll.gold), PanelInk::Gold);
        MakePurse(Root());
    }
    _stepHint = MakeText(Root(), "提示", {0, 200}, {1500, 40}, 24,
                         "点一张牌直接加入牌组（右键看升级后）；三张牌会消失，然后是遗物/义体", PanelInk::Hint);
}

void RewardPanel::BuildCards() {
    _stepOne = MakePage(Root(), "第一步_卡牌");
    // Offers share their index with the roll's cards. A null card leaves an empty offer, which
    // IsOffered refuses.
    _offers.resize(_roll.cards.size());
    for (int i = 0; i < CardCount(); ++i) {
        const rules::CardData* data = _roll.cards[i];
        if (!data) continue;
        _offers[i].card =
            OverlayCard(_stepOne, battle_screen::CardSizeTier::Large,
                        {RowOffset(i, CardCount(), CardSpacing), CardCenterY}, OfferLook, rules::MakeCard(data), "");
        // The card is made with an empty text; this fills it in, by the same path that the preview
        // uses later.
        RefreshCardLabel(i);
        _offers[i].card.MakeClickable(
            [this, i] { ClaimCard(i); }, [this, i] { ToggleUpgradePreview(i); },
            [this, i] { return _offers[i].previewing ? "收起升级后的样子" : "看升级后的样子"; });
    }
}

void RewardPanel::BuildRows() {
    // Both rows are built while the cards are still showing, so that entering step two merely
    // switches pages.
    _stepTwo = MakePage(Root(), "第二步_遗物义体", false);
    const rules::RelicData* relic = _roll.relic;
    // A missing relic still gets its row, with a label that says so, but it does not start as
    // pending and cannot hold the panel open.
    _relicRow = MakeRow(RelicRowY, RelicRowLabel(relic), relic ? ui::RewardText::Describe(relic->Description()) : "",
                        relic != nullptr, [this] { ClaimRelic(); });
    if (relic) PanelArt::Icon(_stepTwo, relic->Icon(), {135, RelicRowY}, {56, 56});
    const bool hasPart = _roll.hasPart;
    _partRow =
        MakeRow(PartRowY, hasPart ? "义体「" + rules::CyberPartInfo::NameOf(_roll.part) + "」" : "义体（这次没有）",
                hasPart ? rules::CyberPartInfo::EffectOf(_roll.part) : "", hasPart, [this] { ClaimPart(); });
}

RewardPanel::Row RewardPanel::MakeRow(float y, std::string label, const std::string& description, bool offered,
                                      Callback onClaim) {
    constexpr float TextWidth = 760;
    Row row;
    row.pending = offered;
    PanelArt::Plate(_stepTwo, "行底", place::Centred({0, y - 2}, {1400, 84}));
    row.label = MakeText(_stepTwo, "行标签", {-280, y + 20}, {TextWidth, 30}, 24, std::move(label), PanelInk::Ink,
                         TextAlignment::Right);
    // The description is optional: if it cannot be made the row still works, and MarkClaimed
    // checks for it.
    Guard("效果描述那一行没建出来（只少这一行，其它照旧）：", [&] {
        const auto fontSize = static_cast<float>(ui::RewardText::FitFontSize(description, TextWidth, 2, 18, 13));
        row.description = MakeText(_stepTwo, "行描述", {-280, y - 22}, {TextWidth, 44}, fontSize, description,
                                   PanelInk::Description, TextAlignment::TopRight);
    });
    row.button = MakeButton(_stepTwo, "领取", {250, y}, {160, 48}, button_color::Accept, std::move(onClaim)).button;
    // A row without an offer has its button too, just hidden.
    row.button->Owner().SetActive(offered);
    return row;
}

void RewardPanel::ToggleUpgradePreview(int index) {
    // A card offered upgraded has no other form to switch to.
    if (!IsOffered(index) || _roll.IsUpgraded(index)) return;
    _offers[index].previewing = !_offers[index].previewing;
    RefreshCardLabel(index);
}

// The index must belong to a card that is not null, since `data` is dereferenced. BuildCards skips
// null cards and ToggleUpgradePreview asks IsOffered first.
void RewardPanel::RefreshCardLabel(int index) const {
    const Offer& offer = _offers[index];
    const rules::CardData* data = _roll.cards[index];
    const bool upgraded = _roll.IsUpgraded(index);
    // The card shown is made anew from the data, so previewing the upgrade leaves the roll as it
    // was.
    offer.card.Show(rules::MakeCard(data, upgraded || offer.previewing), OfferText(*data, upgraded, offer.previewing));
}

void RewardPanel::ClaimCard(int index) {
    if (_cardTaken || !IsOffered(index)) return;
    // Set before the callback runs, so a second click, or one from within the callback, cannot
    // claim another card.
    _cardTaken = true;
    Report({RewardClaimKind::Card, index});
    EnterStepTwo();
    // Comes after EnterStepTwo, which may close the panel; in that case ReportSteps stays silent.
    ReportSteps();
}

void RewardPanel::EnterStepTwo() {
    // Set here too, because a skip and a roll without cards arrive without ClaimCard.
    _cardTaken = true;
    // With neither relic nor part pending the panel closes straight from the cards, and step two
    // is not shown.
    if (CloseIfNothingPending()) return;
    _stepOne->SetActive(false);
    _stepTwo->SetActive(true);
    // From now on 跳过 gives up the relic and the part, so the tail of a double click that passed the cards must not.
    if (_skipButton) DoubleClickGuard::SetMeaning(_skipButton->Owner(), "跳过遗物和义体");
    _stepHint->text = RelicIsPlaceholder()
                          ? "这一件没有效果（遗物error）：它是「池里没有可掉的遗物」时的占位，领取也不会进遗物列表"
                          : "点「领取」拿走；都处理完会自动关闭回到地图（底部「跳过」= 剩下的不要了）";
}

void RewardPanel::ClaimRelic() {
    ClaimRow(_relicRow, RewardClaimKind::Relic, RelicIsPlaceholder() ? "已领取（无效果）" : "已领取");
}

void RewardPanel::ClaimPart() {
    ClaimRow(_partRow, RewardClaimKind::Part, "已领取");
}

void RewardPanel::ClaimRow(Row& row, RewardClaimKind kind, std::string claimedText) {
    // Reads and clears the flag in one go, before the callback runs, so that a row is claimed at
    // most once.
    if (!std::exchange(row.pending, false)) return;
    Report({kind});
    MarkClaimed(row, std::move(claimedText));
    if (!CloseIfNothingPending()) ReportSteps();
}

void RewardPanel::MarkClaimed(Row& row, std::string claimedText) const {
    ui::UsableLook::Apply(*row.button, false);
    row.label->text = std::move(claimedText);
    if (row.description) row.description->text.clear();
}

void RewardPanel::SkipCurrentStep() {
    // Tested before EnterStepTwo sets `_cardTaken`. With a relic on offer, the first skip passes
    // over the cards and leaves the relic pending; the second clears both rows, and EnterStepTwo
    // then closes the panel.
    if (_cardTaken) _relicRow.pending = _partRow.pending = false;
    EnterStepTwo();
    ReportSteps();
}

void RewardPanel::ReportSteps() const {
    // Once closed, the closed callback has told the whole story.
    if (!IsOpen()) return;
    // The copy outlives a close from within the callback, which would clear the member.
    const StepsCallback onStepsTaken = _onStepsTaken;
    if (onStepsTaken) Guard("步骤回调抛异常：", [&] { onStepsTaken(Steps()); });
}

// True means that the panel has been closed, and callers then leave out their further display
// changes.
bool RewardPanel::CloseIfNothingPending() {
    if (_relicRow.pending || _partRow.pending) return false;
    Close();
    return true;
}

bool RewardPanel::IsOffered(int index) const {
    // Also false for a null card within range, so callers may dereference the card after a true
    // answer.
    return index >= 0 && index < CardCount() && _roll.cards[index];
}

bool RewardPanel::RelicIsPlaceholder() const {
    return _roll.relic && _roll.relic->IsErrorRelic();
}

// Passes a claim to the opener, who does the granting. An exception there is logged with the
// claim, such as its kind and card index, and the panel carries on with its step.
void RewardPanel::Report(RewardClaim claim) {
    const ClaimCallback onClaimed = _onClaimed;
    if (onClaimed) Guard(base::Format("领取回调抛异常（{0}）：", claim.ToString()), [&] { onClaimed(claim); });
}

}  // namespace encounters
