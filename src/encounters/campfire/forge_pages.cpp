/*
 * Builds the forge's nodes: a paged grid of upgradable cards, a large view of one card's upgraded
 * form, and a before-and-after question with two answers. Which cards qualify and what they say
 * comes from the forge rules, and OverlayCard draws them with the fixed looks below. No state is
 * kept here: each control runs a lambda that calls back into the panel. Those lambdas hold the
 * panel by reference, so it has to outlive the nodes built for it.
 */
#include "encounters/campfire/forge_pages.h"

#include "base/format.h"
#include "base/numbers.h"
#include "battle_screen/cards/card_size.h"
#include "encounters/campfire/campfire_panel.h"
#include "encounters/campfire/forge_rules.h"
#include "encounters/overlay/overlay_card.h"
#include "encounters/overlay/panel_art.h"
#include "encounters/overlay/reward_card_right_click.h"
#include "ui/text/reward_text.h"

namespace encounters {

using namespace engine;
using battle_screen::CardSizeTier;
using ui::PanelInk;

namespace {

constexpr int ForgeColumns = 7;
constexpr int ForgeRowsPerPage = 2;
constexpr int ForgePerPage = ForgeColumns * ForgeRowsPerPage;
// Counted from the middle of each card, the steps leave 30 between columns and 15 between rows of
// plain cards. The rows sit at y = 95 and -150, so the lower one ends at -265, just above the page
// buttons (-276 to -324) and the page line (from -333).
constexpr float ForgeStepX = 220;
constexpr float ForgeStepY = 245;
constexpr float ForgeFirstRowY = 95;
constexpr float ForgeCardWidth = 190;
constexpr float ForgeCardHeight = 230;
constexpr PlainCardLook ForgeCardLook{
    .size{ForgeCardWidth, ForgeCardHeight},
    .cost{{{8, -6}, {44, 36}, 24}},
    .icon{{{0, 70}, {60, 60}}},
    .text{{0, -28}, {168, 168}, 15},
};

constexpr float ForgePreviewWidth = 400;
constexpr float ForgePreviewHeight = 480;
constexpr float ForgePreviewCenterY = -25;
constexpr PlainCardLook PreviewCardLook{
    .name = "大卡",
    .size{ForgePreviewWidth, ForgePreviewHeight},
    .cost{{{14, -10}, {60, 48}, 32}},
    .icon{{{0, 110}, {100, 100}}},
    .text{{0, -60}, {360, 230}, 18},
};

constexpr float ConfirmTitleY = 382;
constexpr float ConfirmLabelY = 214;
// Cards 270 wide at -330 and 330 leave the middle free from -195 to 195; the arrow's box takes -95
// to 95 of it.
constexpr float ConfirmCardX = 330;
constexpr float ConfirmCardY = -10;
constexpr float ConfirmCardWidth = 270;
constexpr float ConfirmCardHeight = 378;
constexpr float ConfirmArrowY = -10;
// Answers 240 wide at -150 and 150 leave 60 between them. A button's lower edge is at -313, and
// its caption starts at -316.
constexpr float ConfirmButtonX = 150;
constexpr float ConfirmButtonY = -270;
constexpr float ConfirmCaptionY = -330;
constexpr float ConfirmButtonWidth = 240;
constexpr float ConfirmButtonHeight = 86;
constexpr PlainCardLook CompareCardLook{
    .name = "对比卡", .size{ConfirmCardWidth, ConfirmCardHeight}, .cost{}, .icon{}, .text{{0, -20}, {250, 320}, 22}};

// `place` counts from 0 on the current page, row by row: place 9 is column 2 of row 1, at y = 95 -
// 245 = -150.
Vec2 ForgeCardPosition(int place) {
    const int row = place / ForgeColumns;
    return {RowOffset(place % ForgeColumns, ForgeColumns, ForgeStepX),
            ForgeFirstRowY - ForgeStepY * static_cast<float>(row)};
}

// `page` and `start` count from 0 while `end` is one past the last card, so only the first two get
// 1 added: start 14 and end 20 read as cards 15~20.
std::string PageText(const ui::CardPage& page, int count) {
    if (page.totalPages == 1) return base::Format("共 {0} 张可升级", count);
    return base::Format("第 {0}/{1} 页（第 {2}~{3} 张 / 共 {4} 张可升级）", page.page + 1, page.totalPages,
                        page.start + 1, page.end, count);
}

void BuildComparedCard(Ref<Node> layer, float x, const rules::CardPtr& card, const std::string& heading, Color ink) {
    Overlay::MakeText(layer, heading + "标签", {x, ConfirmLabelY}, {ConfirmCardWidth, 34}, 24, heading, ink);
    OverlayCard(layer, CardSizeTier::Large, {x, ConfirmCardY}, CompareCardLook, card, CompareCardText(card));
}

struct Answer {
    std::string name;
    const char* sign;
    const char* caption;
    float x;
    Color color;
};

void BuildAnswer(CampfirePanel& panel, Ref<Node> layer, const Answer& answer, Overlay::Callback onClick) {
    const Vec2 position{answer.x, ConfirmButtonY};
    const Vec2 size{ConfirmButtonWidth, ConfirmButtonHeight};
    // The name goes in as the label first, which gives the button its node name; the sign then
    // replaces the visible text.
    const Ref<Label> sign =
        panel.MakeButton(layer, answer.name, position, size, answer.color, std::move(onClick), 46).label;
    sign->text = answer.sign;
    Overlay::MakeText(layer, answer.name + "说明", {answer.x, ConfirmCaptionY}, {ConfirmButtonWidth, 28}, 20,
                      answer.caption, PanelInk::Hint);
}

}  // namespace

void BuildForgeGrid(CampfirePanel& panel, Ref<Node> grid, const rules::CardList& deck, int pageIndex) {
    const rules::CardList candidates = CollectForgeCandidates(deck);
    if (candidates.empty()) {
        // An empty deck and a deck with nothing left to upgrade both end here, told apart only by
        // the words.
        Overlay::MakeText(grid, "无牌", {0, 60}, {1400, 44}, 26,
                          deck.empty() ? "（牌组是空的，没法锻造）" : "（牌组里的牌都已经升级过了，没有可升级的牌）",
                          {0.7f, 0.72f, 0.78f, 1});
        return;
    }
    const int count = base::Count(candidates);
    const ui::CardPage page = ui::ResolvePage(count, ForgePerPage, pageIndex);
    Overlay::MakeText(grid, "页码", {0, -350}, {1100, 34}, 22, PageText(page, count), PanelInk::Hint);
    for (int i = page.start; i < page.end; ++i) {
        const rules::CardPtr& card = candidates[i];
        // The lambdas copy the card pointer, because `candidates` is gone once this function
        // returns. The third asks the panel each time it runs, so its words follow whether the
        // preview is open at that moment.
        OverlayCard(grid, CardSizeTier::Medium, ForgeCardPosition(i - page.start), ForgeCardLook, card,
                    ForgeCardText(card))
            .MakeClickable([&panel, card] { panel.ChooseForge(card); },
                           [&panel, card] { panel.ShowUpgradePreview(card); },
                           [&panel, card] { return panel.IsPreviewing(card) ? "收起升级预览" : "打开升级预览"; });
    }
    panel.MakePageButtons(grid, page, -300, [&panel](int target) { panel.ShowForgePage(target); });
}

void BuildUpgradePreview(CampfirePanel& panel, Ref<Node> layer, const rules::CardInstance& card) {
    // A new card is made for the picture, so the deck's own card stays as it is.
    const rules::CardPtr upgraded = UpgradedCopyOf(card);
    const OverlayCard shown(layer, CardSizeTier::Large, {0, ForgePreviewCenterY}, PreviewCardLook, upgraded,
                            PreviewCardText(upgraded));
    const auto hide = [&panel] { panel.HidePreview(); };
    shown.MakeClickable(hide, hide);

    const std::string title = "升级后（点一下关掉）";
    // Without a face the card itself carries the title, in dark ink, and no mat is built.
    if (!shown.Face()) {
        Overlay::MakeText(shown.Root(), "预览标题", {0, -212}, {360, 30}, 22, title, {0.35f, 0.35f, 0.4f, 1});
        return;
    }
    Overlay::MakeText(layer, "预览标题", {0, -250}, {420, 30}, 22, title, {0.85f, 0.87f, 0.92f, 1});
    // The grid's cards lie right behind, and would swallow both the face's outline and the title.
    const Ref<Image> mat = MakeImage(layer, "预览衬底", place::Centred({0, -37}, {340, 470}), {0.04f, 0.05f, 0.1f, 1});
    PanelArt::Border(&mat->Owner(), mat->Owner().transform.size, 2, PanelInk::Gold);
    // Made last but moved behind its siblings, so that card and title are drawn over it. It spans
    // y from -272 to 198, which takes in the title at -265 to -235.
    mat->Owner().SetAsFirstSibling();
    // Either click on the mat closes the preview, as on the card. It is left out of navigation,
    // where it would be a second stop for the same action.
    AddButton(mat, hide)->navigable = false;
    mat->Owner().Add<RewardCardRightClick>()->RightClicked = hide;
}

void BuildForgeConfirm(CampfirePanel& panel, Ref<Node> layer, const ForgeConfirmState& state) {
    Overlay::MakeDim(layer, 0.72f, "确认遮罩");
    Overlay::MakeText(layer, "确认标题", {0, ConfirmTitleY}, {1200, 44}, 28, "锻造：确认要把这张牌强化吗？",
                      PanelInk::Ink);
    // The word after the rarity follows each card's own upgraded flag and not the heading given
    // here.
    BuildComparedCard(layer, -ConfirmCardX, state.Card(), "强化前", PanelInk::Description);
    BuildComparedCard(layer, ConfirmCardX, state.PreviewCard(), "强化后", PanelInk::Gold);
    Overlay::MakeText(layer, "箭头", {0, ConfirmArrowY}, {190, 170}, 110, "→", PanelInk::Gold);
    BuildAnswer(panel, layer, {"取消", "×", "取消强化（什么都不改）", -ConfirmButtonX, {0.45f, 0.18f, 0.18f, 1}},
                [&panel] { panel.CancelForgeConfirm(); });
    BuildAnswer(panel, layer, {"确认", "√", "确认强化（永久生效）", ConfirmButtonX, {0.18f, 0.45f, 0.24f, 1}},
                [&panel] { panel.CommitForge(); });
}

}  // namespace encounters
