#pragma once

#include "base/event.h"
#include "engine/debug_gui/immediate_gui.h"
#include "engine/engine.h"
#include "engine/text/text_layout.h"

namespace engine {

class PanelContext;

/// Remembers what one frame's immediate GUI asked for until it is drawn. Game code goes through `ImmediateGui`.
class GuiPass final : public Service {
public:
    /// A placed label or, without a text, a box.
    struct Mark {
        Rect area;
        Color color;
        std::optional<std::string> text;
        TextStyle style;
    };

    std::vector<Mark> marks;
    std::vector<GuiItem> items;
    /// The places that take presses.
    std::vector<Rect> covered;

    static GuiPass& Current() { return Engine::Current().Get<GuiPass>(); }

    GuiPass();
    ~GuiPass() override;

    /// With a frame open. ImGui starts when this is first called.
    PanelContext& Panels();
    /// On the logical screen.
    Vec2 Pointer() const { return _pointer; }
    bool WantsKeyboard() const;

private:
    void Draw() override;
    void Present() override { End(); }
    void End();
    void Paint(DrawList& list);

    std::unique_ptr<PanelContext> _panels;
    /// One for each mark, kept from frame to frame so that a label that stays is not laid out again.
    std::vector<TextLayout> _layouts;
    Vec2 _pointer;
    bool _open = true;
    base::Subscription _events;
    base::Subscription _drawing;
};

}  // namespace engine
