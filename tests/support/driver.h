#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/input/key.h"
#include "support/target.h"
#include "support/test_engine.h"

namespace test {

/// A window's size in device pixels.
struct WindowSize {
    int width = 1280;
    int height = 720;
};

/// Plays the engine as a player would: it has an off-screen window and acts only through the window's events. Every
/// action steps the frames it takes. As the platform does, it stamps its events when a frame collects them, at the
/// frame's start, on a clock of its own: a frame stepped with a length of L starts L seconds after the one before, and
/// what the driver did between the two was done at some moment of those seconds, while the frame before was busy. So
/// `InOneFrame(0.6f, actions)` plays actions made during a frame that took 0.6 s. Frames are drawn only for a
/// screenshot or a pixel.
class Driver : public TestEngine {
public:
    explicit Driver(WindowSize size = {}, engine::StartupHooks hooks = {}, std::string_view firstScene = EmptyScene);
    ~Driver() override;

    // The mouse.

    void MoveMouse(const Target& target);
    void Click(const Target& target, engine::MouseButton button = engine::MouseButton::Left);
    void RightClick(const Target& target) { Click(target, engine::MouseButton::Right); }
    /// Two clicks at one point, as fast as the window takes them: the second neither moves nor waits.
    void DoubleClick(const Target& target, engine::MouseButton button = engine::MouseButton::Left);
    /// Clicks where a visible label has exactly this text.
    void ClickText(std::string_view text);
    void Press(const Target& target, engine::MouseButton button = engine::MouseButton::Left);
    void Release(engine::MouseButton button = engine::MouseButton::Left);
    /// Moves there over several frames, with whatever is held. The target may be covered.
    void DragTo(const Target& target);
    void Drag(const Target& from, const Target& to);
    /// Positive notches scroll up.
    void Wheel(const Target& target, int notches);

    // Fingers.

    void Tap(const Target& target, int finger = 0);
    void TouchDown(const Target& target, int finger = 0);
    void TouchMove(const Target& target, int finger = 0);
    void TouchUp(int finger = 0);

    // The keyboard.

    /// Down for one frame, then up.
    void PressKey(engine::Key key);
    void KeyDown(engine::Key key);
    void KeyUp(engine::Key key);
    void HoldKey(engine::Key key, float seconds);
    /// Text as the keyboard or an input method commits it.
    void Type(std::string_view text);
    /// Text that an input method has not yet committed.
    void Compose(std::string_view text);
    void Paste(std::string_view text);

    // The window.

    void Resize(WindowSize size);
    void SetFocus(bool focused);
    /// Only asks the game to quit; `Quit` ends it.
    void CloseWindow();

    // Looking.

    /// The first active node of this name or path; empty when there is none.
    engine::Ref<engine::Node> Find(std::string_view path) const;
    /// Whether a press on the target would arrive.
    bool CanReach(const Target& target) const { return target.ReachablePoint().has_value(); }
    /// The texts of the labels that are on the screen and not faded out, back to front. They may lie under a panel.
    std::vector<std::string> VisibleTexts() const;
    /// Whether a visible text contains this.
    bool Sees(std::string_view part) const;
    /// The text of the first label on or below the named node.
    std::string TextOf(std::string_view path) const;
    /// How strongly the named node's own graphic is drawn: its groups' alpha times its colour's and its tint's; 0 when
    /// it is not drawn.
    float DrawnAlpha(std::string_view path) const;

    /// Steps until the condition holds. False when it does not within that much real time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Draws a frame and saves it as screenshots/NAME.png in the build folder.
    base::Path Screenshot(std::string_view name);
    /// Draws a frame and reads it at a point of the logical screen.
    engine::Color PixelAt(engine::Vec2 point);

protected:
    void BeforeFrame(float seconds) override;

private:
    struct EventQueue;

    /// None, with the test failed, when the target cannot be reached.
    std::optional<engine::Vec2> Aim(const Target& target) const;
    void SendMouseMove(engine::Vec2 point);
    void SendMouseButton(engine::MouseButton button, bool down);

    std::unique_ptr<EventQueue> _queue;
    engine::Vec2 _mouse;
    std::map<int, engine::Vec2> _fingers;
};

}  // namespace test
