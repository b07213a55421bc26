/*
 * Brings up SDL's video system, opens the game's window and gives it a device to draw with. The
 * constructor's order matters: the desktop can be measured only once video is open, and the device
 * needs the window; the destructor undoes the steps in reverse. Afterwards window events from the
 * pump make `ReadSize` refresh the cached sizes that the getters return.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include "base/numbers.h"
#include "engine/draw/device/render_device.h"
#include "engine/draw/renderer.h"
#include "engine/input/input_devices.h"
#include "engine/platform/event_pump.h"

namespace engine {
namespace {

constexpr int SmallestWidth = 480;
constexpr int SmallestHeight = 270;

bool IsHeadlessDriver(std::string_view driver) {
    return driver == "dummy" || driver == "offscreen";
}

// A constructor that throws never reaches `~Window`, so video is closed here. `reason` holds its
// own copy of the text, so quitting SDL cannot change a message taken from `SDL_GetError`.
[[noreturn]] void CloseVideoAndThrow(const std::string& reason) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw DisplayError(reason);
}

void OpenVideo(bool headless) {
    // The override priority outranks an SDL_VIDEODRIVER environment variable, so a headless run
    // stays headless.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw DisplayError(SDL_GetError());

    // With no display SDL may settle for a driver that shows nothing, and the game would run unseen.
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((!requested || !*requested) && IsHeadlessDriver(SDL_GetCurrentVideoDriver())) {
        CloseVideoAndThrow("没有可用的显示器");
    }
}

// At least 1 each way, so a failed query or an empty window never yields a zero to divide by.
Vec2 SizeOf(int width, int height) {
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

SDL_DisplayMode DesktopMode(SDL_Window* window) {
    SDL_DisplayMode mode{};
    // Before the window exists, or when its display is unknown (a negative index), the first
    // display answers.
    SDL_GetDesktopDisplayMode(window ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0, &mode);
    return mode;
}

}  // namespace

Vec2 OpeningSize(Vec2 desktop) {
    constexpr float LargestShare = 0.9f;
    // Tallest first, so the first fit is the largest. On a 1920×1080 desktop the limits are
    // 1728×972: 2560×1440 and 1920×1080 fail, and 1600×900 is returned.
    for (const float height : {1440.0f, 1080.0f, 900.0f, 720.0f, 648.0f, 540.0f, 450.0f}) {
        const Vec2 size{height * 16 / 9, height};
        if (size.x <= desktop.x * LargestShare && size.y <= desktop.y * LargestShare) return size;
    }
    return {640, 360};
}

Window& Window::Open(const WindowSettings& settings) {
    EventPump::Current();
    Window& window = Engine::Current().Install(std::make_unique<Window>(settings));
    Renderer::Current();
    InputDevices::Current().Listen();
    return window;
}

Window* Window::Find() {
    return Engine::Current().Find<Window>();
}

Window::Window(const WindowSettings& settings) {
    OpenVideo(settings.headless);
    // `_handle` is still null here, so `DesktopSize` measures the first display.
    const Vec2 size = settings.size.value_or(OpeningSize(DesktopSize()));
    _handle = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               base::RoundToInt(size.x), base::RoundToInt(size.y),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_handle) CloseVideoAndThrow(SDL_GetError());
    SDL_SetWindowMinimumSize(_handle, SmallestWidth, SmallestHeight);

    if (!IsHeadless()) _device = CreateGpuDevice(*_handle);
    // Reached when headless or when no GPU device was made; a headless device gets no window to
    // show on.
    if (!_device) _device = CreateSoftwareDevice(IsHeadless() ? nullptr : _handle);
    // Until a text field asks for it, an input method must not swallow the keys.
    SDL_StopTextInput();

    ReadSize();
    _events = EventPump::Current().Received.Subscribe([this](const SDL_Event& event) {
        if (event.type == SDL_WINDOWEVENT) ReadSize();
        if (event.type == SDL_RENDER_DEVICE_RESET) _device->ReleaseTextures();
    });
}

Window::~Window() {
    _device.reset();
    SDL_DestroyWindow(_handle);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::DesktopSize() const {
    const SDL_DisplayMode mode = DesktopMode(_handle);
    return SizeOf(mode.w, mode.h);
}

int Window::RefreshRate() const {
    const int rate = DesktopMode(_handle).refresh_rate;
    // SDL reports 0 when the rate is unknown.
    return rate > 0 ? rate : 60;
}

void Window::Resize(Vec2 size) {
    SDL_SetWindowSize(_handle, base::RoundToInt(size.x), base::RoundToInt(size.y));
    // Read back at once, since the system may not grant the size asked for.
    ReadSize();
}

bool Window::IsHeadless() const {
    return IsHeadlessDriver(SDL_GetCurrentVideoDriver());
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(_handle) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::ReadSize() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_handle, &width, &height);
    _size = SizeOf(width, height);
    SDL_GetWindowSizeInPixels(_handle, &width, &height);
    _pixelSize = SizeOf(width, height);
}

}  // namespace engine
