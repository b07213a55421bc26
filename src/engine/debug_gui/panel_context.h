#pragma once

#include "engine/debug_gui/panel_font.h"
#include "engine/debug_gui/panel_input.h"

struct ImGuiContext;

namespace engine {

class DrawList;

/// Dear ImGui, working in device pixels with our glyphs and our events.
class PanelContext {
public:
    PanelContext();

    PanelFont& Glyphs() { return _font; }
    PanelInput& Events() { return _input; }

    /// Opens an ImGui frame, unless one is open.
    void BeginFrame();
    /// Ends the pass, whether or not it opened a frame.
    void EndPass();
    /// What the latest pass made.
    void Draw(DrawList& list) const;
    bool WantsKeyboard() const { return _typing; }

private:
    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> _context;
    PanelFont _font;
    PanelInput _input;
    bool _frameOpen = false;
    bool _hasPicture = false;
    bool _typing = false;
};

}  // namespace engine
