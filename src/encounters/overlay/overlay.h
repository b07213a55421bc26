#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "encounters/overlay/double_click_guard.h"
#include "encounters/overlay/player_freeze.h"
#include "engine/widgets/builders.h"
#include "ui/lists/paging.h"

namespace encounters {

/// What sets one class of overlay apart. The texts are logged after `logTag` and a blank.
struct OverlayKind {
    std::string_view nodeName;
    std::string_view logTag;
    std::string_view secondOpenWarning;
    /// Followed by the exception's message.
    std::string_view buildFailureWarning = "界面建不出来，直接关闭：";
    /// Ends the warning about a scene without a player's body, after "退回暂停时间".
    std::string_view missingBodyEnding = "冻住地图。";
    bool repeatsMissingBodyWarning = false;
    float dimAlpha = 0.8f;
    float buttonFontSize = 26;
};

/// How far from the middle of a row of `count` evenly spaced things the one at `index` stands.
constexpr float RowOffset(int index, int count, float spacing) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * spacing;
}

std::string GoldLine(int gold);

/// A full-screen panel above the map and every managed screen. One of each class is open at a time; while it is, the
/// player stands still. However it ends, its closed callback runs exactly once, and may open the next overlay. When it
/// ends because the scene is unloaded, nothing new can open.
///
///     Ref<MyPanel> MyPanel::Open(...) {
///         return OpenOne<MyPanel>(Kind, [&](MyPanel& panel) { panel.Show(onClosed, art, button, [&] { ... }); });
///     }
class Overlay : public engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr int SortingOrder = 32000;
    static constexpr engine::Vec2 BackgroundSize{1700, 900};

    /// Whether an overlay of any class is open.
    static bool AnyOpen() { return !OpenOverlays().empty(); }
    static void ResetStatics();

    bool IsOpen() const { return _open; }
    /// Safe to call more than once.
    void Close();

    // Builders. Positions lead from the parent's centre.

    /// A wrapping text in the shared font.
    static engine::Ref<engine::Label> MakeText(engine::Ref<engine::Node> parent, std::string name,
                                               engine::Vec2 position, engine::Vec2 size, float fontSize,
                                               std::string text, engine::Color color,
                                               engine::TextAlignment alignment = engine::TextAlignment::Centre);
    /// A black layer, first among the parent's children, that stops the pointer.
    static engine::Ref<engine::Image> MakeDim(engine::Ref<engine::Node> parent, float alpha, std::string name = "暗底");
    /// The run's gold, as it is now, in the top left corner of a canvas.
    static engine::Ref<engine::Label> MakePurse(engine::Ref<engine::Node> canvas);
    /// An empty container that fills the parent.
    static engine::Ref<engine::Node> MakePage(engine::Ref<engine::Node> parent, std::string name, bool shown = true);
    /// Hides the children at once and destroys them, to build a page anew.
    static void ClearPage(engine::Ref<engine::Node> page);

    struct TextButton {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Label> label;
    };

    /// The node "按钮_" + label, in the button art or else the fallback colour, with the caption "字" (see
    /// `ui::ButtonCaption`) at the class's size unless another is given.
    TextButton MakeButton(engine::Ref<engine::Node> parent, const std::string& label, engine::Vec2 position,
                          engine::Vec2 size, engine::Color fallbackColor, Callback onClick,
                          std::optional<float> fontSize = {}) const;
    /// "上一页" and "下一页" at this height, unless the page is the only one.
    void MakePageButtons(engine::Ref<engine::Node> parent, const ui::CardPage& page, float y,
                         const std::function<void(int pageIndex)>& turnTo) const;

    // Both put the log tag in front.

    void Warn(std::string_view message) const;
    /// Runs a step; when it throws, warns with `warning` and the exception's message, and answers false.
    bool Guard(std::string_view warning, const Callback& step) const;

protected:
    /// `kind` must outlive the overlay.
    explicit Overlay(const OverlayKind& kind) : _kind(kind) {}

    /// The open overlay of a class.
    template <class Panel>
    static engine::Ref<Panel> FindOpen() {
        for (const engine::Ref<Overlay>& overlay : OpenOverlays()) {
            if (const engine::Ref<Panel> panel = overlay.As<Panel>()) return panel;
        }
        return {};
    }

    /// Makes a panel on a new root and hands it to `show`. When one is open already that one is answered, and while
    /// the scene is torn down none: in both cases the request is dropped with its callbacks.
    template <class Panel>
    static engine::Ref<Panel> OpenOne(const OverlayKind& kind, const std::function<void(Panel&)>& show) {
        if (const engine::Ref<Panel> open = FindOpen<Panel>()) {
            open->Warn(kind.secondOpenWarning);
            return open;
        }
        const engine::Ref<engine::Node> node = engine::Node::Create(std::string(kind.nodeName));
        if (!node) return {};
        const engine::Ref<Panel> panel = node->Add<Panel>();
        show(*panel);
        return panel;
    }

    /// Opens, builds the canvas with its dim layer and background, and lets `buildContent` fill `Root`. When that
    /// throws the overlay closes again and the answer is false.
    bool Show(Callback onClosed, const engine::Sprite* background, const engine::Sprite* buttonSprite,
              const Callback& buildContent);
    /// Opens without building anything, for an overlay that sits on an authored layout.
    void Begin(Callback onClosed);
    /// Ends the overlay without its closed callback.
    void Abandon();

    /// The canvas that `Show` built; empty once closed.
    engine::Ref<engine::Node> Root() const { return _root; }
    /// The place to drop result callbacks and state, just before the closed callback runs.
    virtual void OnClosing() {}

    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    static std::vector<engine::Ref<Overlay>>& OpenOverlays();

    /// Lets the canvas's new controls ask the double-click guard.
    void GuardNewControls();

    void BuildBase(const engine::Sprite* background);
    void NotifyClosed();

    const OverlayKind& _kind;
    engine::Ref<engine::Node> _root;
    Callback _onClosed;
    PlayerFreeze _freeze;
    DoubleClickGuard _clickGuard{_kind.logTag};
    bool _open = false;
    bool _warnedNoPlayerBody = false;
};

}  // namespace encounters
