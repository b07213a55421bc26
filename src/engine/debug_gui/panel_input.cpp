/*
 * Queues SDL events and replays them into ImGui's input state, with at most one key or button
 * change for each frame. Feed applies events in order until one makes such a change, and leaves
 * the rest for the next frame. Positions go from window or touch coordinates to the y-up logical
 * screen in PointerOf, and from there to ImGui's y-down pixels in Apply. The ImGui context must
 * exist before a PanelInput is made.
 */
#include "engine/debug_gui/panel_input.h"

#include <SDL_clipboard.h>
#include <imgui.h>

#include <memory>

#include "engine/platform/screen.h"

namespace engine {
namespace {

// Fills KeyMap, through which ImGui finds these keys in KeysDown, here indexed by SDL scancode.
constexpr std::pair<ImGuiKey, SDL_Scancode> EditingKeys[] = {{ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
                                                             {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT},
                                                             {ImGuiKey_Home, SDL_SCANCODE_HOME},
                                                             {ImGuiKey_End, SDL_SCANCODE_END},
                                                             {ImGuiKey_Delete, SDL_SCANCODE_DELETE},
                                                             {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
                                                             {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
                                                             {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE},
                                                             {ImGuiKey_A, SDL_SCANCODE_A},
                                                             {ImGuiKey_C, SDL_SCANCODE_C},
                                                             {ImGuiKey_V, SDL_SCANCODE_V},
                                                             {ImGuiKey_X, SDL_SCANCODE_X},
                                                             {ImGuiKey_Z, SDL_SCANCODE_Z},
                                                             {ImGuiKey_Space, SDL_SCANCODE_SPACE}};

const char* ReadClipboard(void*) {
    // Static because ImGui gets a bare pointer; the text holds until the next call. SDL's own copy
    // is freed on return.
    static std::string text;
    const std::unique_ptr<char, void (*)(void*)> content(SDL_GetClipboardText(), SDL_free);
    text = content ? content.get() : "";
    return text.c_str();
}

/// Answers whether a key or button changed, which ImGui must see before anything later.
bool Apply(const SDL_Event& event, ImGuiIO& io, std::string& typed) {
    // Moves the pointer before the button changes, so a click lands where it happened. With height
    // 720 and scale 2, the point (100, 700) becomes pixel (200, 40).
    if (const std::optional<Vec2> pointer = PointerOf(event)) {
        io.MousePos = {pointer->x * Screen::PixelScale(), (Screen::Height() - pointer->y) * Screen::PixelScale()};
    }
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) io.MouseDown[0] = event.type == SDL_MOUSEBUTTONDOWN;
            // Other buttons leave MouseDown alone but still end this frame's feed.
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: io.MouseDown[0] = event.type == SDL_FINGERDOWN; return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.keysym.scancode >= SDL_NUM_SCANCODES) return false;
            io.KeysDown[event.key.keysym.scancode] = event.type == SDL_KEYDOWN;
            io.KeyCtrl = (event.key.keysym.mod & KMOD_CTRL) != 0;
            io.KeyShift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
            // A repeat leaves the key down as it was, so later events need not wait for another
            // frame.
            return !event.key.repeat;
        case SDL_MOUSEWHEEL: io.MouseWheel += static_cast<float>(event.wheel.y); return false;
        case SDL_TEXTINPUT:
            io.AddInputCharactersUTF8(event.text.text);
            typed += event.text.text;
            return false;
        default: return false;
    }
}

}  // namespace

std::optional<Vec2> PointerOf(const SDL_Event& event) {
    const auto fromWindow = [](int x, int y) {
        return Screen::FromWindowPoint({static_cast<float>(x), static_cast<float>(y)});
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: return fromWindow(event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return fromWindow(event.button.x, event.button.y);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        // Touches come as fractions of the window with y down: (0.25, 0.1) on a 1280 by 720 screen
        // is (320, 648).
        case SDL_FINGERUP: return Vec2{event.tfinger.x, 1 - event.tfinger.y} * Screen::Size();
        default: return std::nullopt;
    }
}

PanelInput::PanelInput() {
    ImGuiIO& io = ImGui::GetIO();
    for (const auto& [key, scancode] : EditingKeys) io.KeyMap[key] = scancode;
    io.GetClipboardTextFn = ReadClipboard;
    io.SetClipboardTextFn = [](void*, const char* text) { SDL_SetClipboardText(text); };
}

std::string PanelInput::Feed() {
    std::string typed;
    // The pop runs after the body even when that ends the loop, so the changing event is not
    // applied twice. A press and release queued together take two frames.
    for (bool changed = false; !changed && !_events.empty(); _events.pop_front()) {
        changed = Apply(_events.front(), ImGui::GetIO(), typed);
    }
    return typed;
}

// A pass without a frame feeds nothing, so a release in that time would be missed and the key or
// button would stay down.
void PanelInput::Release() {
    _events.clear();
    ImGui::GetIO().MouseDown[0] = false;
    ImGui::GetIO().ClearInputKeys();
}

}  // namespace engine
