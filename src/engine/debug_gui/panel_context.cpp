/*
 * Wraps one ImGui context and carries its result into a DrawList. BeginFrame sets the display,
 * style, font and input and then opens a frame; further calls before EndPass do nothing. EndPass
 * closes the frame and settles whether there is a picture and whether a text field wants the keys.
 * Draw then reads ImGui's draw data, which stays valid until the next frame opens.
 */
#include "engine/debug_gui/panel_context.h"

#include <utility>

#include <imgui.h>

#include "base/numbers.h"
#include "engine/clock.h"
#include "engine/debug_gui/immediate_gui.h"
#include "engine/draw/draw_list.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

constexpr float FontSize = 18;

// Built afresh for each frame, since ScaleAllSizes multiplies the sizes in place and repeated
// calls would add up.
ImGuiStyle StyleAt(float scale) {
    ImGuiStyle style;
    // Smoothed edges need colour that varies across a triangle.
    style.AntiAliasedLines = style.AntiAliasedLinesUseTex = style.AntiAliasedFill = false;
    style.WindowBorderSize = 0;
    style.FramePadding = {8, 3};
    style.ItemSpacing = {8, 6};
    const Color backdrop = ImmediateGui::BackdropColor;
    style.Colors[ImGuiCol_WindowBg] = {backdrop.r, backdrop.g, backdrop.b, backdrop.a};
    style.ScaleAllSizes(scale);
    // Set after the scaling, so that the least size stays one pixel and small buttons keep the
    // size they ask for.
    style.WindowMinSize = {1, 1};
    return style;
}

Vertex ToVertex(const ImDrawVert& source) {
    const uint32_t alpha = source.col >> IM_COL32_A_SHIFT & 0xFF;
    // Alpha is made full before scaling, so it comes out as itself, not squared, while the colour
    // comes out premultiplied.
    const Pixel color = ScalePixel(source.col | IM_COL32_A_MASK, alpha);
    const auto byte = [color](int shift) { return static_cast<uint8_t>(color >> shift); };
    return {{source.pos.x, source.pos.y},
            {byte(IM_COL32_R_SHIFT), byte(IM_COL32_G_SHIFT), byte(IM_COL32_B_SHIFT), byte(IM_COL32_A_SHIFT)},
            {source.uv.x, source.uv.y}};
}

PixelRect ClipOf(const ImDrawCmd& command) {
    const ImVec4& clip = command.ClipRect;
    return {base::RoundToInt(clip.x), base::RoundToInt(clip.y), base::RoundToInt(clip.z), base::RoundToInt(clip.w)};
}

}  // namespace

PanelContext::PanelContext() : _context(ImGui::CreateContext(), ImGui::DestroyContext) {
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetIO().LogFilename = nullptr;
}

void PanelContext::BeginFrame() {
    if (std::exchange(_frameOpen, true)) return;
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::PixelSize().x, Screen::PixelSize().y};
    // ImGui needs a time step above zero.
    io.DeltaTime = std::max(Clock::RealDelta(), 0.0001f);
    ImGui::GetStyle() = StyleAt(Screen::PixelScale());
    _font.SetPixelSize(std::max(FontSize * Screen::PixelScale(), 4.0f));
    // Comes after SetPixelSize, which may drop all glyphs, and before NewFrame, which reads the
    // input.
    _font.Include(_input.Feed());
    ImGui::NewFrame();
}

void PanelContext::EndPass() {
    _hasPicture = std::exchange(_frameOpen, false);
    if (_hasPicture) {
        ImGui::Render();
    } else {
        _input.Release();
    }
    _typing = _hasPicture && ImGui::GetIO().WantTextInput;
}

void PanelContext::Draw(DrawList& list) const {
    if (!_hasPicture) return;
    const ImDrawData& picture = *ImGui::GetDrawData();
    for (const ImDrawList* window : std::span(picture.CmdLists, picture.CmdListsCount)) {
        std::vector<Vertex> vertices;
        std::ranges::transform(window->VtxBuffer, std::back_inserter(vertices), ToVertex);
        for (const ImDrawCmd& command : window->CmdBuffer) {
            // A window's commands share its vertices, and each has its own run of indices.
            const ImDrawIdx* first = window->IdxBuffer.Data + command.IdxOffset;
            const std::vector<int> indices(first, first + command.ElemCount);
            list.AddTriangles(_font.Page(), ClipOf(command), vertices, indices);
        }
    }
}

}  // namespace engine
