/*
 * Gathers labels, boxes and panels during a frame and paints them when the renderer asks. `Draw`
 * opens the frame and empties the lists, `End` closes it, and `Paint` draws the marks first and
 * the panels over them.
 */
#include "engine/debug_gui/gui_pass.h"

#include <SDL_mouse.h>

#include "engine/debug_gui/panel_context.h"
#include "engine/draw/renderer.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/screen.h"

namespace engine {

GuiPass::GuiPass() {
    int x = 0;
    int y = 0;
    // Asked for once, so that the pointer is right before the first mouse event.
    SDL_GetMouseState(&x, &y);
    _pointer = Screen::FromWindowPoint({static_cast<float>(x), static_cast<float>(y)});
    _events = EventPump::Current().Received.Subscribe([this](const SDL_Event& event) {
        // Events without a position leave the pointer where it was.
        _pointer = PointerOf(event).value_or(_pointer);
        if (_panels) _panels->Events().Queue(event);
    });
    _drawing = Renderer::Current().DrawingImmediateGui.Subscribe([this](DrawList& list) { Paint(list); });
}

// Defined here because destroying the `unique_ptr` needs the complete `PanelContext`, which the
// header only declares.
GuiPass::~GuiPass() = default;

PanelContext& GuiPass::Panels() {
    if (!_open) throw std::logic_error("调试面板只能在 OnImmediateGui 里使用");
    if (!_panels) _panels = std::make_unique<PanelContext>();
    _panels->BeginFrame();
    return *_panels;
}

bool GuiPass::WantsKeyboard() const {
    return _panels && _panels->WantsKeyboard();
}

void GuiPass::Draw() {
    // This phase comes right before the components' turn.
    _open = true;
    marks.clear();
    items.clear();
    covered.clear();
}

void GuiPass::End() {
    // Both `Paint` and `Present` call this; the exchange lets only the first call of a frame end
    // the pass.
    if (std::exchange(_open, false) && _panels) _panels->EndPass();
}

void GuiPass::Paint(DrawList& list) {
    // The renderer may present before this service does.
    End();
    // Layouts match marks by index, so a label that keeps its position in the list meets its own
    // layout again. A box leaves its slot unused.
    _layouts.resize(marks.size());
    for (size_t i = 0; i < marks.size(); ++i) {
        const Mark& mark = marks[i];
        if (mark.text) {
            _layouts[i].Update(*mark.text, mark.style, mark.area.Size());
            _layouts[i].Draw(list, mark.area.min, {}, {.color = mark.color});
        } else {
            list.AddRect(mark.area, {}, mark.color);
        }
    }
    if (_panels) _panels->Draw(list);
}

}  // namespace engine
