/*
 * Compares the mouse position from Input with the pointer position of the immediate GUI, draws a
 * dot at each and prints the figures beside a verdict. Draw does the whole comparison on each
 * pass, while the log is held back: agreement is written once in the probe's life, a mismatch at
 * most once a second.
 */
#include "battle_screen/screen/cursor_probe.h"

#include "base/log.h"
#include "battle_screen/screen/hud_context.h"
#include "battle_screen/screen/pointer_reports.h"
#include "engine/clock.h"
#include "engine/debug_gui/immediate_gui.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"

namespace battle_screen {

using engine::Color;
using engine::ImmediateGui;
using engine::Screen;
using engine::Vec2;

namespace {

constexpr float TolerancePixels = 8;
constexpr Color MismatchColor{1, 0.8f, 0, 1};
constexpr Color MatchColor{0.1f, 0.9f, 0.2f, 1};
constexpr Color InputColor{1, 0.15f, 0.15f, 1};

void DrawProbeDot(Vec2 point, Color color, float size) {
    ImmediateGui::Box({point.x - size / 2, point.y - size / 2, size, size}, color);
}

}  // namespace

void CursorProbe::Draw() {
    const Vec2 input = engine::Input::MousePosition();
    // Input counts y from the bottom and the GUI from the top: on a screen 1080 high, an input y
    // of 200 becomes 880.
    const Vec2 redPoint{input.x, Screen::Height() - input.y};
    const Vec2 eventPoint = ImmediateGui::PointerPosition();
    const Vec2 difference = eventPoint - redPoint;
    // Each axis is judged alone, and a difference of exactly 8 still counts as a match.
    const bool mismatch = std::abs(difference.x) > TolerancePixels || std::abs(difference.y) > TolerancePixels;

    // The larger dot goes first, so that the small red one stays visible on top when the two
    // coincide.
    DrawProbeDot(eventPoint, mismatch ? MismatchColor : MatchColor, 11);
    DrawProbeDot(redPoint, InputColor, 5);
    const std::string verdict =
        mismatch ? base::Format(
                       "MISMATCH dx={:.0f} dy={:.0f} px: yellow is where the cursor really is, red is what the UI uses",
                       difference.x, difference.y)
                 : "MATCH: the red dot should sit exactly under your cursor";
    ImmediateGui::Label(
        {12, 12, 1000, 130},
        base::Format("CURSOR PROBE (temporary)\ninput {}   red dot {}\nevent {}\nscreen {}   desktop {}\n{}",
                     DescribePoint(input), DescribePoint(redPoint), DescribePoint(eventPoint),
                     DescribeSize(Screen::Size()), DescribeSize(Screen::DesktopSize()), verdict),
        {.fontSize = 20});

    if (mismatch) return LogMismatch(input, eventPoint, difference);
    if (!std::exchange(_probeMatchLogged, true)) {
        base::LogInfo("{}鼠标探针：两套坐标一致（{}），鼠标坐标这一环是好的。", HudTag, DescribePoint(redPoint));
    }
}

void CursorProbe::LogMismatch(Vec2 input, Vec2 eventPoint, Vec2 difference) {
    // The starting value of -999 lets the first mismatch through at once.
    if (engine::Clock::RealTime() - _probeLoggedAt < 1) return;
    _probeLoggedAt = engine::Clock::RealTime();
    base::LogInfo("{}鼠标探针：两套坐标不一致　Input={}　事件={}　差={}　画面={}　桌面={}", HudTag,
                  DescribePoint(input), DescribePoint(eventPoint), DescribePoint(difference),
                  DescribeSize(Screen::Size()), DescribeSize(Screen::DesktopSize()));
}

}  // namespace battle_screen
