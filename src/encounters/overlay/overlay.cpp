/*
 * Carries an overlay from opening to closing and supplies the widgets its pages are made of. Show
 * registers the overlay, builds the canvas and then the caller's content; while it is open, each
 * update holds the player still and each late update puts new controls under the click guard.
 * Every way out goes through NotifyClosed, which runs once per opening. Steps that may throw run
 * inside Guard, so a failure becomes a warning and the overlay can still be closed.
 */
#include "encounters/overlay/overlay.h"

#include "base/format.h"
#include "base/guarded.h"
#include "base/scope.h"
#include "encounters/overlay/panel_art.h"
#include "engine/assets/assets.h"
#include "engine/widgets/canvas.h"
#include "run/state/run_state.h"
#include "ui/buttons/usable_look.h"
#include "ui/text/battle_hud_font.h"
#include "ui/text/button_caption.h"
#include "ui/text/reward_text.h"

namespace encounters {

using namespace engine;

namespace {

/// Drawn in greys, to take the fallback colour of a button that has no art of its own.
constexpr std::string_view PlainButtonShape = "Art/UI/Button";

/// At rest a button is a little darker than its art, so that it lights up under the pointer.
constexpr StateColors ButtonStates{
    .normal{0.86f, 0.86f, 0.86f, 1}, .highlighted{}, .pressed{0.7f, 0.7f, 0.7f, 1}, .selected{}};

}  // namespace

std::string GoldLine(int gold) {
    return base::Format("金币 {}", gold);
}

// Begin adds an overlay and NotifyClosed removes it.
std::vector<Ref<Overlay>>& Overlay::OpenOverlays() {
    static std::vector<Ref<Overlay>> open;
    return open;
}

void Overlay::ResetStatics() {
    OpenOverlays().clear();
    PlayerFreeze::ResetStatics();
    PanelArt::ButtonSprite = nullptr;
}

void Overlay::Begin(Callback onClosed) {
    _onClosed = std::move(onClosed);
    // Set before anything is built, because Close does nothing for an overlay that is not open,
    // and a failed build relies on Close.
    _open = true;
    OpenOverlays().emplace_back(this);
    // An authored layout is there already; a built one is guarded as soon as it stands.
    GuardNewControls();
}

bool Overlay::Show(Callback onClosed, const Sprite* background, const Sprite* buttonSprite,
                   const Callback& buildContent) {
    Begin(std::move(onClosed));
    // Shared by all overlays, so it has to be set before the content is built.
    PanelArt::ButtonSprite = buttonSprite;
    const bool built = Guard(_kind.buildFailureWarning, [&] {
        BuildBase(background);
        buildContent();
    });
    if (!built) {
        // This runs `onClosed` as well, so after a failed build the caller's callback has already
        // been called when Show returns false.
        Close();
        return false;
    }
    GuardNewControls();
    return true;
}

void Overlay::BuildBase(const Sprite* background) {
    // An overlay that cannot be clicked could never be left.
    EnsureEventSystem();
    _root = &MakeCanvas("遮罩", SortingOrder, &Owner())->Owner();
    _root->Get<CanvasScaler>()->scaleMode = ScaleMode::ConstantPixelSize;
    MakeDim(_root, _kind.dimAlpha);
    PanelArt::Background(_root, background, {}, BackgroundSize);
}

void Overlay::OnUpdate() {
    // Hold is asked again on every frame while the overlay is open. When it fails, the warning
    // appears once, or each time if the overlay's kind asks for that.
    if (!_open || _freeze.Hold()) return;
    if (base::FirstTime(_warnedNoPlayerBody) || _kind.repeatsMissingBodyWarning) {
        Warn(base::Format("场景里找不到 Tag=Player 的 2D 刚体 —— 退回暂停时间{}", _kind.missingBodyEnding));
    }
}

void Overlay::OnLateUpdate() {
    GuardNewControls();
}

void Overlay::GuardNewControls() {
    // The canvas is looked up below the owner and not through `_root`, because Begin calls this
    // before BuildBase has set `_root`.
    if (const Ref<Canvas> canvas = _open ? Owner().GetInChildren<Canvas>() : nullptr)
        _clickGuard.Watch(canvas->Owner());
}

void Overlay::Close() {
    if (!_open) return;
    // Clears `_open` first, so a callback that calls Close again returns at once, and OnDestroy
    // later finds nothing left to report.
    NotifyClosed();
    // Destruction waits for the end of the frame; the screen has to be free now.
    Guard("拆残骸界面时失败（它可能还盖着屏幕，注意手点一下）：", [&] { Owner().SetActive(false); });
    _root = {};
    Owner().Destroy();
}

void Overlay::Abandon() {
    // Dropped before Close, so the caller is not told about this closing.
    _onClosed = nullptr;
    Close();
    // Close returns early when the overlay was never opened, and the owner has to go in that case
    // too.
    Owner().Destroy();
}

void Overlay::OnDestroy() {
    // Covers an owner destroyed without Close: the overlay still leaves the open list and releases
    // the player.
    if (_open) NotifyClosed();
}

// The callback comes last, when the overlay is already off the list and the freeze is released, so
// it may open another one.
void Overlay::NotifyClosed() {
    _open = false;
    std::erase(OpenOverlays(), this);
    if (_root) PanelArt::ButtonSprite = nullptr;
    _freeze.Release();
    OnClosing();
    // The member is emptied before the call, so the callback cannot run a second time however it
    // re-enters this object.
    if (const Callback onClosed = std::exchange(_onClosed, nullptr)) Guard("关闭回调抛异常：", onClosed);
}

void Overlay::Warn(std::string_view message) const {
    base::LogWarning("{} {}", _kind.logTag, message);
}

bool Overlay::Guard(std::string_view warning, const Callback& step) const {
    const std::optional<base::Failure> failure = base::Attempt(step);
    if (failure) Warn(std::string(warning) + failure->message);
    return !failure;
}

Ref<Label> Overlay::MakeText(Ref<Node> parent, std::string name, Vec2 position, Vec2 size, float fontSize,
                             std::string text, Color color, TextAlignment alignment) {
    const TextStyle style{.font = ui::BattleHudFont::Resolve(), .fontSize = fontSize, .alignment = alignment};
    return MakeLabel(parent, std::move(name), place::Centred(position, size), std::move(text), color, style);
}

Ref<Image> Overlay::MakeDim(Ref<Node> parent, float alpha, std::string name) {
    const Ref<Image> dim = MakeImage(parent, std::move(name), place::Stretched(), Color::Black().WithAlpha(alpha));
    // Makes the dim layer catch clicks meant for what lies beneath the canvas; as first sibling it
    // stays behind the content and does not block that.
    dim->pointerTarget = true;
    dim->Owner().SetAsFirstSibling();
    return dim;
}

Ref<Label> Overlay::MakePurse(Ref<Node> canvas) {
    // The map's own counter lies in the same corner, and its digits would show through the dim layer.
    PanelArt::Plate(canvas, "金币底", place::At(anchor::TopLeft, {8, -8}, {210, 56}));
    const Ref<Label> purse = MakeText(canvas, "金币", {}, {}, 26, GoldLine(run::RunState::Gold()), ui::PanelInk::Gold,
                                      TextAlignment::TopLeft);
    // MakeText centres its label, so the placement is replaced here. The text starts 16 to the
    // right of the plate's corner and 10 below it.
    purse->Owner().transform = place::At(anchor::TopLeft, {24, -18}, {400, 40});
    return purse;
}

Ref<Node> Overlay::MakePage(Ref<Node> parent, std::string name, bool shown) {
    const Ref<Node> page = MakeNode(parent, std::move(name));
    page->SetActive(shown);
    return page;
}

void Overlay::ClearPage(Ref<Node> page) {
    for (const Ref<Node>& child : page->Children()) {
        // Destruction waits for the end of the frame, so without this the old children would show
        // together with whatever is built on the page next.
        child->SetActive(false);
        child->Destroy();
    }
}

Overlay::TextButton Overlay::MakeButton(Ref<Node> parent, const std::string& label, Vec2 position, Vec2 size,
                                        Color fallbackColor, Callback onClick, std::optional<float> fontSize) const {
    const Ref<Image> image = MakeImage(parent, "按钮_" + label, place::Centred(position, size));
    image->sprite = Assets::Load<Sprite>(PlainButtonShape);
    PanelArt::Button(image, fallbackColor);
    // A size given by the caller wins over the one of the overlay's kind.
    const float captionSize = fontSize.value_or(_kind.buttonFontSize);
    const Ref<Label> caption = MakeText(&image->Owner(), "字", {}, size, captionSize, label, ui::PanelInk::ButtonLabel);
    ui::ButtonCaption::Apply(*caption, captionSize);
    return {AddButton(image, std::move(onClick), ButtonStates), image, caption};
}

void Overlay::MakePageButtons(Ref<Node> parent, const ui::CardPage& page, float y,
                              const std::function<void(int)>& turnTo) const {
    // A single page gets no buttons at all.
    if (page.totalPages < 2) return;
    const auto add = [&](const char* label, float x, int target, bool usable) {
        // `turnTo` is copied, because the buttons live on after this call. On the first page the
        // previous button is still built, with target -1, and is marked as not usable.
        const auto turn = [turnTo, target] { turnTo(target); };
        ui::UsableLook::Apply(*MakeButton(parent, label, {x, y}, {200, 48}, button_color::Neutral, turn).button,
                              usable);
    };
    add("上一页", -380, page.page - 1, page.HasPrevious());
    add("下一页", 380, page.page + 1, page.HasNext());
}

}  // namespace encounters
