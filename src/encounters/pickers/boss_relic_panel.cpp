/*
 * Lays out one card per relic and reports the player's choice. `Open` hands the callbacks and
 * candidates to the base class, whose `Show` calls `BuildUi` once the canvas stands. Each card's
 * button leads to `Pick`, which runs the pick callback and then closes the panel, so the closed
 * callback comes second.
 */
#include "encounters/pickers/boss_relic_panel.h"

#include "base/numbers.h"
#include "base/scope.h"
#include "base/text.h"
#include "encounters/overlay/panel_art.h"
#include "encounters/pickers/picker_look.h"
#include "rules/relics/relic_data.h"

namespace encounters {

using namespace engine;

namespace {

constexpr OverlayKind Kind = picker_look::KindOf("BOSS遗物三选一面板", "[BOSS遗物]",
                                                 "已经有一个 BOSS 遗物面板开着了 —— 这次打开请求被忽略。", 26);

constexpr Vec2 CardSize{400, 380};
constexpr float CardSpacing = 440;

}  // namespace

BossRelicPanel::BossRelicPanel() : Overlay(Kind) {}

Ref<BossRelicPanel> BossRelicPanel::Open(run::RelicList candidates, const std::string& subtitle, PickCallback onPicked,
                                         Callback onClosed, const Sprite* background, const Sprite* buttonSprite) {
    // `BuildUi` dereferences each entry, and the count that centres the row must take in real
    // relics only.
    std::erase(candidates, nullptr);
    return OpenOne<BossRelicPanel>(Kind, [&](BossRelicPanel& panel) {
        panel._onPicked = std::move(onPicked);
        // The content is captured by reference and has to be built before `Open` returns.
        panel.Show(std::move(onClosed), background, buttonSprite, [&] { panel.BuildUi(candidates, subtitle); });
    });
}

void BossRelicPanel::BuildUi(const run::RelicList& candidates, const std::string& subtitle) {
    MakeText(Root(), "标题", {0, 330}, {1500, 60}, 40, "BOSS 遗物 · 三选一", picker_look::Gold);
    MakeText(Root(), "副标题", {0, 275}, {1500, 40}, 26,
             subtitle.empty() ? "选一件带走（选中后立刻生效，不能更改）" : subtitle, picker_look::SubtitleInk);
    const int count = base::Count(candidates);
    if (count == 0) {
        MakeText(Root(), "无候选", {0, 60}, {1400, 44}, 28, "（这次没有可选的 BOSS 遗物）", {0.72f, 0.74f, 0.8f, 1});
    }
    // Three relics stand at -440, 0 and 440; at a width of 400 that leaves gaps of 40.
    for (int i = 0; i < count; ++i) BuildRelicCard(*candidates[i], RowOffset(i, count, CardSpacing));
    MakeText(Root(), "底部提示", {0, -350}, {1500, 40}, 24, "点卡片下方的「选择」按钮拿走它 —— 三件只能选一件",
             {0.7f, 0.73f, 0.8f, 1});
}

void BossRelicPanel::BuildRelicCard(const rules::RelicData& relic, float x) {
    const Ref<Node> card = MakeNode(Root(), "遗物卡_" + relic.DisplayName(), place::Centred({x, 40}, CardSize));
    const Ref<Image> body = card->Add<Image>();
    body->color = {0.16f, 0.17f, 0.22f, 1};
    body->pointerTarget = false;
    PanelArt::Border(card, CardSize, 3, picker_look::Gold);
    PanelArt::Icon(card, relic.Icon(), {0, 145}, {80, 80});
    MakeText(card, "名字", {0, 80}, {360, 56}, 30, relic.DisplayName(), {1, 0.9f, 0.6f, 1})->bold = true;
    // The box reaches from 60 down to -120, exactly where the button's top edge begins, so a
    // taller one would run into the button.
    MakeText(card, "描述", {0, -30}, {350, 180}, 20,
             base::IsBlank(relic.Description()) ? "（这一件还没有写描述）" : relic.Description(),
             {0.9f, 0.9f, 0.94f, 1}, TextAlignment::Top);
    // The handler refers to the relic itself and outlives the candidate list, so the relic's data
    // must last as long as the panel.
    MakeButton(card, "选择", {0, -150}, {220, 60}, button_color::Accept, [this, &relic] { Pick(&relic); });
}

void BossRelicPanel::Pick(const rules::RelicData* relic) {
    // Only the first pick counts. Null is tested first so that it does not use up that one pick.
    if (!relic || !base::FirstTime(_picked)) return;
    // Runs a copy, because the callback may close the panel, and `OnClosing` empties `_onPicked`.
    if (const PickCallback onPicked = _onPicked) {
        Guard("选中回调抛异常（" + relic->DisplayName() + "）：", [&] { onPicked(relic); });
    }
    // Reached even when the callback throws, since `Guard` turns the exception into a warning.
    Close();
}

}  // namespace encounters
