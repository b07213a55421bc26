/*
 * Turns calls into ImGui controls or marks on the current GuiPass, and records there what was
 * shown and which rectangles are covered. Panels and free-standing buttons open a bare ImGui
 * window through RunWindow, which also sets up `cursor`, the state that the controls inside share.
 * A control calls BeginControl, then ImGui, then EndControl, and throws when there is no cursor.
 * Callers pass logical units, which become device pixels for ImGui and y-up rectangles for the
 * pass.
 */
#include "engine/debug_gui/immediate_gui.h"

#include <algorithm>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "base/format.h"
#include "base/scope.h"
#include "engine/debug_gui/gui_pass.h"
#include "engine/debug_gui/panel_context.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

/// Where the next control goes. It exists only while a panel's body runs.
struct Cursor {
    bool inRow = false;
    bool rowIsEmpty = true;
    /// Tells apart buttons with the same text.
    int buttonCount = 0;
};

std::optional<Cursor> cursor;

// Flips y: on a screen 720 high, an area with y 10 and height 30 spans 680 to 710.
Rect OnScreen(const GuiRect& area) {
    const float top = Screen::Height() - area.y;
    return {{area.x, top - area.height}, {area.x + area.width, top}};
}

ImVec2 InPixels(float x, float y) {
    return {std::round(x * Screen::PixelScale()), std::round(y * Screen::PixelScale())};
}

void RequirePanel() {
    if (!cursor) throw std::logic_error("这个控件只能放在调试面板里");
}

/// Answers the text as ImGui wants it.
std::string BeginControl(std::string_view text) {
    RequirePanel();
    GuiPass::Current().Panels().Glyphs().Include(text);
    // The first control of a row starts the line and clears `rowIsEmpty`; the ones after it join
    // that line.
    if (cursor->inRow && !std::exchange(cursor->rowIsEmpty, false)) ImGui::SameLine();
    return std::string(text);
}

void EndControl(std::string_view text) {
    // A control that is scrolled or clipped out of sight is not listed.
    if (!ImGui::IsItemVisible()) return;
    const float scale = Screen::PixelScale();
    const ImVec2 corner = ImGui::GetItemRectMin();
    const ImVec2 size = ImGui::GetItemRectSize();
    GuiPass::Current().items.push_back(
        {std::string(text), OnScreen({corner.x / scale, corner.y / scale, size.x / scale, size.y / scale})});
}

bool PushButton(std::string_view text, ImVec2 size) {
    const std::string label = BeginControl(text);
    // ImGui takes the identity from "###" on, so a button keeps it while its text changes. The
    // number follows call order, so leaving out an earlier button shifts the later ones.
    const bool clicked = ImGui::Button(base::Format("{}###{}", label, cursor->buttonCount++).c_str(), size);
    EndControl(text);
    return clicked;
}

void RunWindow(const std::string& id, const GuiRect& area, ImGuiWindowFlags flags, const ImmediateGui::Body& body) {
    GuiPass& pass = GuiPass::Current();
    pass.Panels();
    pass.covered.push_back(OnScreen(area));
    ImGui::SetNextWindowPos(InPixels(area.x, area.y));
    ImGui::SetNextWindowSize(InPixels(area.width, area.height));
    ImGui::Begin(("##" + id).c_str(), nullptr,
                 flags | ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
    // The exchange happens here, at once, so the body starts with a fresh cursor. The exit
    // restores the outer one and calls End, which ImGui demands after each Begin, even when the
    // body throws.
    const base::ScopeExit close([outer = std::exchange(cursor, Cursor{})] {
        cursor = outer;
        ImGui::End();
    });
    body();
}

}  // namespace

void ImmediateGui::Label(const GuiRect& area, std::string_view text, const TextStyle& style, Color color) {
    GuiPass::Current().marks.push_back({OnScreen(area), color, std::string(text), style});
    GuiPass::Current().items.push_back({std::string(text), OnScreen(area)});
}

void ImmediateGui::Box(const GuiRect& area, Color color) {
    GuiPass::Current().marks.push_back({OnScreen(area), color});
}

bool ImmediateGui::Button(const GuiRect& area, std::string_view text) {
    GuiPass::Current().Panels();
    // Begin reads the padding, so it must be set before RunWindow; with the usual padding the
    // button would not fit its window.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    const base::ScopeExit restore([] { ImGui::PopStyleVar(); });
    bool clicked = false;
    // The position serves as the id, so a button that moves gets a new window.
    RunWindow(base::Format("{},{}", area.x, area.y), area, ImGuiWindowFlags_NoScrollbar,
              [&] { clicked = PushButton(text, InPixels(area.width, area.height)); });
    return clicked;
}

void ImmediateGui::Panel(std::string_view id, const GuiRect& area, const Body& body) {
    RunWindow(std::string(id), area, ImGuiWindowFlags_None, body);
}

void ImmediateGui::Text(std::string_view text) {
    const std::string shown = BeginControl(text);
    if (cursor->inRow) ImGui::AlignTextToFramePadding();
    ImGui::PushTextWrapPos();
    ImGui::TextUnformatted(shown.c_str());
    ImGui::PopTextWrapPos();
    EndControl(text);
}

bool ImmediateGui::Button(std::string_view text, float width) {
    RequirePanel();
    const bool fillsLine = width <= 0 && !cursor->inRow;
    // ImGui reads -FLT_MIN as up to the right edge, and 0 as fitted to the text.
    return PushButton(text, fillsLine ? ImVec2{-FLT_MIN, 0} : InPixels(width, 0));
}

bool ImmediateGui::TextField(std::string_view id, std::string& value) {
    BeginControl(value);
    ImGui::SetNextItemWidth(-FLT_MIN);
    const bool changed = ImGui::InputText(base::Format("##{}", id).c_str(), &value);
    EndControl(id);
    return changed;
}

void ImmediateGui::Row(const Body& body) {
    RequirePanel();
    // A row inside a row goes on with the same line, so only the outer one resets this.
    if (!cursor->inRow) cursor->rowIsEmpty = true;
    const base::ScopedFlag inRow(cursor->inRow);
    body();
}

void ImmediateGui::ScrollArea(std::string_view id, float height, const Body& body) {
    // With no text, this only checks for a panel and places the area in the current row.
    BeginControl({});
    ImGui::BeginChild(base::Format("##{}", id).c_str(), InPixels(0, height), true);
    // Controls in the area get their own cursor, so an enclosing row does not reach in and button
    // numbers start at 0.
    const base::ScopeExit close([outer = std::exchange(cursor, Cursor{})] {
        cursor = outer;
        ImGui::EndChild();
    });
    body();
}

Vec2 ImmediateGui::PointerPosition() {
    const Vec2 pointer = GuiPass::Current().Pointer();
    return {pointer.x, Screen::Height() - pointer.y};
}

bool ImmediateGui::Covers(Vec2 screenPoint) {
    const GuiPass* pass = Engine::Current().Find<GuiPass>();
    return pass && std::ranges::any_of(pass->covered, [&](const Rect& area) { return area.Contains(screenPoint); });
}

bool ImmediateGui::WantsKeyboard() {
    const GuiPass* pass = Engine::Current().Find<GuiPass>();
    return pass && pass->WantsKeyboard();
}

std::vector<GuiItem> ImmediateGui::Items() {
    const GuiPass* pass = Engine::Current().Find<GuiPass>();
    return pass ? pass->items : std::vector<GuiItem>{};
}

}  // namespace engine
