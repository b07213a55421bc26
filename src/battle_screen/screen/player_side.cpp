/*
 * Applies the battle screen's sizes, sprites and font to nodes that already exist, reached through
 * the references in the settings or, for a few, by name. The steps keep no state of their own and
 * write straight to the scene, so a later step sees what an earlier one changed. Passes over the
 * whole screen touch the buttons and labels present at that moment; those added afterwards need
 * another pass. The outcome of most steps goes to the log.
 */
#include "battle_screen/screen/player_side.h"

#include <array>

#include "battle_screen/cards/card_view.h"
#include "battle_screen/screen/hud_layout.h"
#include "battle_screen/screen/hud_support.h"
#include "battle_screen/screen/picker_widgets.h"
#include "battle_screen/units/enemy_slot_view.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/text/battle_hud_font.h"

namespace battle_screen {

using base::Format;
using engine::Inactive;
using engine::Node;
using engine::Ref;
using engine::Vec2;

namespace {

// Looked up by name under the health row, so renaming either node in the template leaves it
// visible and logs a warning.
constexpr std::array<std::string_view, 2> PlayerHpBarNodeNames = {"HpBarFill", "HpBarBg"};

// Either view on the button's own node marks it; a button on a node further down inside a card
// does not count.
bool IsCardOrSlotButton(const engine::Button& button) {
    return button.Owner().Get<CardView>() || button.Owner().Get<EnemySlotView>();
}

/// A font size of 0 leaves the size alone.
void ApplyLabelBox(Ref<Node> node, int fontSize, Vec2 size, Vec2 anchored) {
    if (!node) return;
    if (const auto label = node->Get<engine::Label>(); label && fontSize > 0)
        label->fontSize = static_cast<float>(fontSize);
    node->transform.size = size;
    node->transform.position = anchored;
}

}  // namespace

// The old position is read before it is overwritten, because the log line reports the move. The
// size is set outright rather than multiplied, so running this twice does not enlarge the panel
// twice.
void PlayerSide::ApplyPlayerPanelScale() const {
    const Ref<Node> panel = RectOf(_settings.playerPanel);
    if (!panel) return;
    const Vec2 from = panel->transform.position;
    const Vec2 to = PlayerPanelScaledAnchoredPosition;
    panel->transform.size = {PlayerPanelWidth, PlayerPanelHeight};
    panel->transform.position = to;
    _hud.Info(
        Format("玩家立绘放大 {} 倍：{}×{} → {}×{}，位置 ({}, {}) → ({}, {})，在画布上占 {}"
               "（这是视觉层的「Player」节点接走它之前的位置）。",
               PlayerPanelScale, PlayerPanelBaseWidth, PlayerPanelBaseHeight, PlayerPanelWidth, PlayerPanelHeight,
               from.x, from.y, to.x, to.y, DescribeRect(PlayerPanelRectInCanvas(_hud.Root().LocalRect().Height()))));
}

void PlayerSide::ApplyEnemyHealthBarArt() const {
    const engine::Sprite* frame = _settings.enemyHpBarFrame;
    const engine::Sprite* fill = _settings.enemyHpBarFill;
    // Passed on in all three cases, nulls included, and to the class rather than to one slot. The
    // branches below just choose what to log.
    EnemySlotView::SetHealthBarArt(frame, fill);
    if (frame && fill) {
        _hud.Info(Format(
            "怪物血条贴图：底「{}」、填充「{}」；填充按素材缩进 左右 {} px / 上下 {} px（底 {}×{}、填充 {}×{}）。",
            frame->Name(), fill->Name(), HpBarArtInsetX, HpBarArtInsetY, HpBarArtFrameWidth, HpBarArtFrameHeight,
            HpBarArtFillWidth, HpBarArtFillHeight));
    } else if (frame || fill) {
        _hud.Warn(
            Format("怪物血条贴图只填了一张（底={}、填充={}）：缺的那一张继续用纯色，"
                   "而且「填充缩进 5 / 3 px」不会生效 —— 想让血条按素材做，两张都要填。",
                   frame ? "有" : "无", fill ? "有" : "无"));
    } else {
        _hud.Info("怪物血条：两张贴图都留空 ⇒ 保持纯色画法（和加这个入口之前一样）。");
    }
}

// Chooses by which sprites are assigned and whether a card is lifted. With both assigned, lifting
// a card switches from normal to selected; with just the normal one, it stays normal. With just
// the selected one and no card lifted, neither flag is set and the panel is given null.
void PlayerSide::RefreshPlayerPortrait(bool hasLiftedCard) const {
    if (!_settings.playerPanel) return;
    const engine::Sprite* normal = _settings.playerPortraitSprite;
    const engine::Sprite* selected = _settings.playerPortraitSelectedSprite;
    const PlayerPortraitChoice choice = ResolvePlayerPortraitChoice(normal, selected, hasLiftedCard);
    TryStep("玩家立绘没换成（面板保持原来的方块 / 图，不影响战斗）：", [&] {
        _settings.playerPanel->SetPortraitSprite(choice.UseSelected ? selected : choice.UseNormal ? normal : nullptr);
    });
}

void PlayerSide::LogPortraitWiring() const {
    _hud.Info(Format(
        "战斗立绘：玩家常态={}、玩家选中态={}、敌人兜底={}"
        "（敌人优先用 EnemyData.Sprite；左上角的 PlayerImage 不是这里，代码不换它）。",
        NameOr(_settings.playerPortraitSprite, "【空，蓝色方块】"), NameOr(_settings.playerPortraitSelectedSprite),
        NameOr(_settings.enemyPortraitSprite, "【空，红色方块】")));
}

// Walks hidden buttons too, so those shown later are already dressed. A button lands in exactly
// one of the three counters, so their sum is the number found.
void PlayerSide::ApplyButtonSprite() const {
    if (!_settings.buttonSprite) return;
    TryStep("按钮贴图没套上（按钮保持原来的纯色底，不影响点击）：", [&] {
        int changed = 0, skipped = 0, notImages = 0;
        for (const auto& button : _hud.Root().GetAllInChildren<engine::Button>(Inactive::Include)) {
            if (!ShouldApplyButtonSprite(true, IsCardOrSlotButton(*button), _settings.buttonSpriteOnCardAndSlot)) {
                ++skipped;
            } else if (const auto image = button->targetGraphic.As<engine::Image>()) {
                // The widgets put on their own buttonSprite, so they must have been given it
                // before this runs.
                _hud.Widgets().ApplyButtonSpriteTo(*image);
                ++changed;
            } else {
                ++notImages;
            }
        }
        _hud.Info(
            Format("按钮贴图「{}」：换了 {} 个，跳过卡牌 / 槽位 {} 个，底不是图片的 {} 个；点击区与文字一律没动。",
                   _settings.buttonSprite->Name(), changed, skipped, notImages));
    });
}

// Without a shared font the labels keep the ones they came with.
void PlayerSide::ApplyFont() const {
    const engine::Font* font = ui::BattleHudFont::Resolve();
    if (!font) return;
    for (const auto& label : _hud.Root().GetAllInChildren<engine::Label>(Inactive::Include)) label->font = font;
}

// Sets sizes and positions outright, so it can run again without scaling twice. A missing node
// skips its own box and the rest go on.
void PlayerSide::ApplyCombatHudScale() const {
    TryStep("战斗 UI 放大 2 倍时有一步没做成（界面照常，只是那块尺寸没变）：", [&] {
        if (const Ref<Node> row = _settings.playerHpBar) {
            row->transform.size = {PlayerHpRowWidth, PlayerHpRowHeight};
            row->transform.position.y = PlayerHpRowAnchoredY;
        }
        const Vec2 pileText{PileTextWidth, PileTextHeight};
        ApplyLabelBox(RectOf(_settings.energyText), EnergyTextFontSize, {EnergyTextWidth, EnergyTextHeight},
                      EnergyTextAnchoredPosition);
        ApplyLabelBox(RectOf(_settings.drawPileText), PileTextFontSize, pileText, DrawPileAnchoredPosition);
        ApplyLabelBox(RectOf(_settings.discardPileText), PileTextFontSize, pileText, DiscardPileAnchoredPosition);

        const auto named = [&](std::string_view name) { return FindBattleArtChild(&_hud.Root(), name); };
        const Vec2 pileLabel{PileLabelWidth, PileLabelHeight};
        ApplyLabelBox(named(DrawPileLabelName), 0, pileLabel, DrawPileLabelAnchoredPosition);
        ApplyLabelBox(named(DiscardPileLabelName), 0, pileLabel, DiscardPileLabelAnchoredPosition);
        ApplyLabelBox(named(EnergyLabelName), 0, {EnergyLabelWidth, EnergyLabelHeight}, EnergyLabelAnchoredPosition);

        _hud.Info(
            Format("战斗 UI 已放大：血量字号 {}、能量 {}、牌堆 {}；BUFF 格 78（{} 列 × {} 行）。血条行 {}；能量 {}；"
                   "抽牌堆 {}；弃牌堆 {}（接上 Player / Energy / Deck1 / Deck2 之后以节点为准）。",
                   PlayerHpFontSize, EnergyTextFontSize, PileTextFontSize, PlayerBuffBarColumns, PlayerBuffBarMaxRows,
                   DescribeRect(PlayerHpRowRectInCanvas(DefaultCanvasHeight)), DescribeRect(EnergyTextRectInCanvas()),
                   DescribeRect(DrawPileRectInCanvas()), DescribeRect(DiscardPileRectInCanvas(DefaultCanvasWidth))));
    });
}

// Hides the bar's nodes, then centres the number that had stood clear of them. The height is read
// from the row itself, and ApplyCombatHudScale changes it, so that step belongs before this one.
void PlayerSide::HidePlayerHpBarRowArt() const {
    if (!_settings.playerHpBar) {
        if (_hud.LogHud())
            _hud.Warn("模板里没有玩家血条行（playerHpBar）⇒ 代码画的玩家血条藏不了，红条会留在数字旁边。");
        return;
    }
    TryStep("玩家血条没藏干净（界面其它部分不受影响）：", [&] {
        const int hidden = HideHpBarNodes();
        if (_settings.playerPanel) {
            const float rowHeight = _settings.playerHpBar->LocalRect().Height();
            _settings.playerPanel->CenterHpTextInRow(rowHeight);
            _hud.Info(Format("玩家血量数字已摆回行中央：y=0、字号={}、行高={}（原来坐在 (0,10) 是给血条让位）。",
                             PlayerHpFontSize, base::Decimals(rowHeight, 1)));
        }
        _hud.Info(Format("代码画的玩家血条已隐藏 {}/{} 个节点（只是失活，没有销毁；这一行只剩数字）。", hidden,
                         PlayerHpBarNodeNames.size()));
    });
}

// Returns 0 to 2. A name that is not found costs a warning, and the loop carries on with the
// other.
int PlayerSide::HideHpBarNodes() const {
    int hidden = 0;
    for (const std::string_view name : PlayerHpBarNodeNames) {
        if (const Ref<Node> node = FindBattleArtChild(_settings.playerHpBar, name)) {
            // Deactivated, not destroyed, so references to the node stay valid.
            node->SetActive(false);
            ++hidden;
        } else {
            _hud.Warn(Format("玩家血条行里找不到「{}」节点，没藏成（另一条照旧，界面不受影响）。", name));
        }
    }
    return hidden;
}

}  // namespace battle_screen
