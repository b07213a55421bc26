#pragma once

#include <memory>

#include "base/enum_names.h"
#include "engine/color.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer_events.h"

namespace engine {
class Canvas;
class Label;
}  // namespace engine

namespace rules {
class BuffInstance;
}

namespace battle_screen {

class BuffBarView;

BASE_ENUM(TooltipAction, Show, Close);

/// The one description panel that all buff bars share. It is built on first use, over a dim layer that covers the
/// clicked icon's canvas; any left click closes it and goes no further.
class BuffTooltipView final : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr char RootObjectName[] = "Buff说明框";
    /// The layer under the panel that takes the click which closes it.
    static constexpr char DimObjectName[] = "Dim";
    static constexpr engine::Color PanelColor{0.1f, 0.11f, 0.145f, 1};
    static constexpr engine::Color DimColor{0, 0, 0, 0.35f};

    /// Describes the buff beside its icon, or closes the panel when it already does so for this bar.
    static void Toggle(std::shared_ptr<rules::BuffInstance> buff, engine::Ref<engine::Node> iconRect,
                       engine::Ref<BuffBarView> owner);
    static void Close();
    static void CloseIfOwner(engine::Ref<BuffBarView> owner);
    static bool IsOpen();
    static constexpr TooltipAction Decide(bool isOpen, bool sameBuff, bool sameOwner) {
        return isOpen && sameBuff && sameOwner ? TooltipAction::Close : TooltipAction::Show;
    }
    static void ResetStatics();

    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    static engine::Ref<BuffTooltipView> Ensure(engine::Ref<engine::Canvas> host);
    static engine::Ref<BuffTooltipView> Create(engine::Ref<engine::Canvas> host);

    void BuildParts();
    bool IsActiveNow() const;
    void Show(std::shared_ptr<rules::BuffInstance> buff, const engine::Node& iconRect, engine::Ref<BuffBarView> owner);
    void CloseSelf();
    engine::Rect CanvasRectOf(const engine::Node& target) const;

    std::shared_ptr<rules::BuffInstance> _openBuff;
    engine::Ref<BuffBarView> _openOwner;
    engine::Ref<engine::Node> _panelRect;
    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Label> _body;
};

}  // namespace battle_screen
