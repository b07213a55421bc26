/*
 * Turns a player's actions into SDL events and steps the engine so that it reads them. An action
 * first finds its point through a Target, then queues events and steps; BeforeFrame stamps
 * whatever is queued and hands it to SDL as the frame starts. Between actions the driver remembers
 * where the mouse and each finger were last put, so releases and drags start from there. The
 * looking half reads labels, graphics and immediate GUI items straight from the engine, and sends
 * no events.
 */
#include "support/driver.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/debug_gui/immediate_gui.h"
#include "engine/draw/renderer.h"
#include "engine/input/key_codes.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/label.h"
#include "engine/widgets/shown_graphics.h"

namespace test {
namespace {

using namespace engine;

// Each move of a drag gets a frame of its own, so the game sees the pointer travel and not jump.
constexpr int DragFrames = 6;

Vec2 ToVec2(WindowSize size) {
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

// The window hook goes to the front of the reset list, ahead of the caller's hooks, which may need
// a window. The size is captured by value because the hook outlives this call.
StartupHooks WithWindow(StartupHooks hooks, WindowSize size) {
    hooks.reset.insert(hooks.reset.begin(), [size] {
        Window::Open({.size = ToVec2(size), .headless = true});
        Renderer::Current().SetDrawing(false);
    });
    return hooks;
}

/// What the driver has done since the last frame, waiting for the frame that reads it.
using Queue = std::vector<SDL_Event>;

void Push(Queue& queue, SDL_Event event) {
    queue.push_back(event);
}

// SDL's mouse events carry whole window pixels, so the converted point is rounded to the nearest
// one.
SDL_Point WindowPoint(Vec2 point) {
    const Vec2 exact = Screen::ToWindowPoint(point);
    return {base::RoundToInt(exact.x), base::RoundToInt(exact.y)};
}

void PushKey(Queue& queue, Key key, bool down, Uint16 modifiers = KMOD_NONE) {
    const SDL_Keycode code = KeyCodeOf(key);
    Push(queue, {.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP,
                         .state = static_cast<Uint8>(down),
                         .keysym = {.scancode = SDL_GetScancodeFromKey(code), .sym = code, .mod = modifiers}}});
}

void PushButton(Queue& queue, Uint32 device, Uint8 button, bool down, Vec2 point) {
    const SDL_Point at = WindowPoint(point);
    Push(queue, {.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                            .which = device,
                            .button = button,
                            .state = static_cast<Uint8>(down),
                            .x = at.x,
                            .y = at.y}});
}

// SDL gives a finger's place as fractions of the window with y running down, while logical y runs
// up: a y of 180 on a screen 720 high is sent as 0.75. The echoed button carries SDL_TOUCH_MOUSEID
// as its device, which tells it from a real mouse.
void PushFinger(Queue& queue, SDL_EventType type, int finger, Vec2 point) {
    // A real touch screen's first finger is echoed as the mouse.
    if (finger == 0 && type != SDL_FINGERMOTION)
        PushButton(queue, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, type == SDL_FINGERDOWN, point);
    Push(queue, {.tfinger = {.type = type,
                             .touchId = 1,
                             .fingerId = finger,
                             .x = point.x / Screen::Width(),
                             .y = 1 - point.y / Screen::Height()}});
}

std::vector<Ref<Label>> VisibleLabels() {
    std::vector<Ref<Label>> labels;
    for (const ShownGraphic& shown : ShownGraphics()) {
        Label* label = dynamic_cast<Label*>(shown.graphic);
        // The group's alpha and the label's own are multiplied, so either one can hide the text:
        // 0.1 times 0.05 is 0.005 and is left out.
        if (!label || label->text.empty() || shown.alpha * label->color.a < 0.01f) continue;
        const Rect bounds = shown.ScreenBounds();
        // A label scrolled out of its clip rectangle is not visible, even where its bounds lie on
        // the screen.
        if (bounds.Overlaps(Screen::Bounds()) && (!shown.clip || bounds.Overlaps(*shown.clip)))
            labels.emplace_back(label);
    }
    return labels;
}

}  // namespace

struct Driver::EventQueue {
    Queue events;
    /// The platform's clock of input events, in seconds: the start of the last frame stepped. Each frame moves it on
    /// by its whole length, however long, as real time passes for a player while the game is slow.
    double seconds = 0;
};

Driver::Driver(WindowSize size, StartupHooks hooks, std::string_view firstScene)
    : TestEngine(WithWindow(std::move(hooks), size), firstScene), _queue(std::make_unique<EventQueue>()) {}

Driver::~Driver() = default;

void Driver::BeforeFrame(float seconds) {
    // What the driver did since the last frame began is collected at the start of this one, a frame's length later,
    // and stamped with that moment. The platform would stamp a pushed event with the wall clock; an event added as it
    // is keeps the stamp it is given.
    _queue->seconds += seconds;
    // The running sum is rounded, not each frame's length, so errors do not pile up: three frames
    // of 1/60 s end at 50 ms, where three rounded lengths would make 51.
    const auto stamp = static_cast<Uint32>(std::llround(_queue->seconds * 1000));
    // The queue is emptied as it is taken, so each event is delivered once. All events of one
    // frame share its stamp.
    for (SDL_Event& event : std::exchange(_queue->events, {})) {
        event.common.timestamp = stamp;
        EXPECT_EQ(SDL_PeepEvents(&event, 1, SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 1) << SDL_GetError();
    }
}

void Driver::MoveMouse(const Target& target) {
    if (const std::optional<Vec2> point = Aim(target)) SendMouseMove(*point);
}

void Driver::Click(const Target& target, MouseButton button) {
    Press(target, button);
    Release(button);
}

// The second press goes straight to SendMouseButton, which uses the remembered mouse position.
// Aiming again could fail or pick another point if the first click changed the screen.
void Driver::DoubleClick(const Target& target, MouseButton button) {
    Press(target, button);
    Release(button);
    SendMouseButton(button, true);
    Release(button);
}

// Immediate GUI items are looked through first, and the first match is clicked. Only when none
// matches are the labels tried.
void Driver::ClickText(std::string_view text) {
    for (const GuiItem& item : ImmediateGui::Items()) {
        if (item.text == text) return Click(item.screenRect.Centre());
    }
    Ref<Label> frontMost;
    Ref<Label> reachable;
    for (const Ref<Label>& label : VisibleLabels()) {
        if (label->text != text) continue;
        // Labels come back to front, so a later match replaces an earlier one and the front-most
        // of each sort remains.
        frontMost = label;
        if (CanReach(label)) reachable = label;
    }
    ASSERT_TRUE(frontMost) << "no visible label reads " << text;
    // When every match is covered, the front-most is clicked all the same, so that Aim fails the
    // test and tells why it cannot be reached.
    Click(reachable ? reachable : frontMost);
}

// The move has a frame of its own before the button goes down, so the game can react to the
// pointer's arrival first.
void Driver::Press(const Target& target, MouseButton button) {
    const std::optional<Vec2> point = Aim(target);
    if (!point) return;
    SendMouseMove(*point);
    SendMouseButton(button, true);
}

void Driver::Release(MouseButton button) {
    SendMouseButton(button, false);
}

void Driver::DragTo(const Target& target) {
    // Both ends are read once, before the first move: a target that shifts during the drag is not
    // followed. From x 0 to x 60 the moves go to 10, 20 and so on up to 60.
    const Vec2 from = _mouse;
    const std::optional<Vec2> to = target.Centre();
    ASSERT_TRUE(to) << target.WhyUnreachable();
    for (int i = 1; i <= DragFrames; ++i) SendMouseMove(base::Lerp(from, *to, static_cast<float>(i) / DragFrames));
}

void Driver::Drag(const Target& from, const Target& to) {
    Press(from);
    DragTo(to);
    Release();
}

// The wheel event sent here has no position, so the mouse must be brought over the target first.
void Driver::Wheel(const Target& target, int notches) {
    MoveMouse(target);
    Push(_queue->events, {.wheel = {.type = SDL_MOUSEWHEEL, .y = notches, .preciseY = static_cast<float>(notches)}});
    Step();
}

void Driver::Tap(const Target& target, int finger) {
    TouchDown(target, finger);
    TouchUp(finger);
}

void Driver::TouchDown(const Target& target, int finger) {
    const std::optional<Vec2> point = Aim(target);
    if (!point) return;
    // The point is remembered for TouchUp, which is given no target and lifts the finger where it
    // was last put.
    PushFinger(_queue->events, SDL_FINGERDOWN, finger, _fingers[finger] = *point);
    Step();
}

void Driver::TouchMove(const Target& target, int finger) {
    // As in DragTo, the centre is enough: a finger already down may pass over a covered target.
    const std::optional<Vec2> point = target.Centre();
    ASSERT_TRUE(point) << target.WhyUnreachable();
    PushFinger(_queue->events, SDL_FINGERMOTION, finger, _fingers[finger] = *point);
    Step();
}

void Driver::TouchUp(int finger) {
    PushFinger(_queue->events, SDL_FINGERUP, finger, _fingers[finger]);
    Step();
}

void Driver::PressKey(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void Driver::KeyDown(Key key) {
    PushKey(_queue->events, key, true);
    Step();
}

void Driver::KeyUp(Key key) {
    PushKey(_queue->events, key, false);
    Step();
}

void Driver::HoldKey(Key key, float seconds) {
    // The press is only queued here, so the first frame of the wait delivers it. KeyDown would
    // step once more and lengthen the hold.
    PushKey(_queue->events, key, true);
    Wait(seconds);
    KeyUp(key);
}

// Each character becomes an event of its own, because SDL's text buffer is small, yet one frame
// collects them all.
void Driver::Type(std::string_view text) {
    for (const char32_t character : base::Decode(text)) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        // One byte is kept back for the closing zero, which the zeroed event already holds.
        base::Encode(character).copy(event.text.text, sizeof event.text.text - 1);
        Push(_queue->events, event);
    }
    Step();
}

// The whole composition travels in a single event; bytes beyond the event's buffer are cut off.
void Driver::Compose(std::string_view text) {
    SDL_Event event{.edit = {.type = SDL_TEXTEDITING}};
    text.copy(event.edit.text, sizeof event.edit.text - 1);
    Push(_queue->events, event);
    Step();
}

void Driver::Paste(std::string_view text) {
    SDL_SetClipboardText(std::string(text).c_str());
    // Control is given only as a modifier on V; no press of the Control key itself is sent.
    PushKey(_queue->events, Key::V, true, KMOD_LCTRL);
    Step();
    KeyUp(Key::V);
}

void Driver::Resize(WindowSize size) {
    Window::Find()->Resize(ToVec2(size));
    Step();
}

void Driver::SetFocus(bool focused) {
    const auto change = static_cast<Uint8>(focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
    Push(_queue->events, {.window = {.type = SDL_WINDOWEVENT, .event = change}});
    Step();
}

void Driver::CloseWindow() {
    Push(_queue->events, {.type = SDL_QUIT});
    Step();
}

Ref<Node> Driver::Find(std::string_view path) const {
    return Scenes::Find(path);
}

std::vector<std::string> Driver::VisibleTexts() const {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : VisibleLabels()) texts.push_back(label->text);
    for (const GuiItem& item : ImmediateGui::Items()) texts.push_back(item.text);
    return texts;
}

bool Driver::Sees(std::string_view part) const {
    return std::ranges::any_of(VisibleTexts(), [&](const std::string& text) { return base::Contains(text, part); });
}

std::string Driver::TextOf(std::string_view path) const {
    const Ref<Node> node = Find(path);
    if (const Ref<Label> label = node ? node->GetInChildren<Label>() : nullptr) return label->text;
    // The test is marked as failed but goes on, with an empty text as the answer.
    ADD_FAILURE() << "there is no active label at " << path;
    return {};
}

// The factors multiply: a group alpha of 0.5, a colour alpha of 0.8 and a tint of 1 give 0.4. A
// missing graphic fails the test, while one that exists but is not shown just gives 0.
float Driver::DrawnAlpha(std::string_view path) const {
    const Ref<Node> node = Find(path);
    const Ref<Graphic> graphic = node ? node->Get<Graphic>() : nullptr;
    if (!graphic) ADD_FAILURE() << "there is no active graphic at " << path;
    for (const ShownGraphic& shown : ShownGraphics()) {
        if (graphic && shown.graphic == graphic.Get()) return shown.alpha * graphic->color.a * graphic->Tint().a;
    }
    return 0;
}

bool Driver::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each step and once more after the last: time for three frames
    // allows three steps and four tests. A condition that already holds costs no frame.
    for (int framesLeft = base::CeilToInt(seconds / FrameSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

base::Path Driver::Screenshot(std::string_view name) {
    const base::Path file = Folders().data.parent_path() / "screenshots" / base::Format("{}.png", name);
    Renderer::Current().Capture().SavePng(file);
    return file;
}

Color Driver::PixelAt(Vec2 point) {
    // The capture's rows run from the top, so y is flipped before scaling: on a screen 720 high at
    // scale 2, y 700 falls on row 40.
    const Vec2 pixel = Vec2{point.x, Screen::Height() - point.y} * Screen::PixelScale();
    return Renderer::Current().Capture().ColorAt(base::FloorToInt(pixel.x), base::FloorToInt(pixel.y));
}

// Uses an expectation, which does not end the test, so callers must check for an empty point
// before they send anything.
std::optional<Vec2> Driver::Aim(const Target& target) const {
    const std::optional<Vec2> point = target.ReachablePoint();
    EXPECT_TRUE(point) << target.WhyUnreachable();
    return point;
}

void Driver::SendMouseMove(Vec2 point) {
    // The exact point is remembered, and rounded only for the event.
    const SDL_Point at = WindowPoint(_mouse = point);
    Push(_queue->events, {.motion = {.type = SDL_MOUSEMOTION, .x = at.x, .y = at.y}});
    Step();
}

void Driver::SendMouseButton(MouseButton button, bool down) {
    // Indexed by the value of MouseButton, so the order must match that enum. SDL numbers the
    // middle button before the right one, hence the table.
    constexpr std::array<Uint8, 3> Codes{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    PushButton(_queue->events, 0, Codes.at(static_cast<size_t>(button)), down, _mouse);
    Step();
}

}  // namespace test
