/*
 * Checks when a press counts as the second half of a double click, and when that half is an echo
 * to be held back. The first test puts a table of presses against one fixed first press. The
 * second sends presses through DoubleClickRule::Ask, which remembers the earlier press between
 * calls, so their order and times matter.
 */
#include <gtest/gtest.h>

#include "engine/widgets/pointer_events.h"
#include "support/test_engine.h"
#include "ui/module.h"
#include "ui/screens/double_click.h"

namespace {

using engine::MouseButton;
using ui::ControlPress;

TEST(DoubleClick, OnlyASecondHalfThatWouldDoSomethingElseIsAnEcho) {
    // The span runs from `at` of the first press to `madeAfter` of the next: 10.49 is still inside
    // and 10.5 is not. That is why a press collected at 10.6 after a slow frame counts, having
    // possibly been made at 10.
    const ControlPress first{.at = 10, .madeAfter = 9.98, .point = {500, 300}, .meaning = "跳过卡牌"};
    // A press collected at `at` was made after `madeAfter`, when the frame before it collected input.
    const struct {
        const char* name;
        ControlPress next;
        bool secondHalf, echo;
    } cases[] = {
        {"the same thing again, quickly", {10.3, 10.28, {500, 300}, MouseButton::Left, "跳过卡牌"}, true, false},
        {"what the first half put there", {10.1, 10.08, {500, 300}, MouseButton::Left, "跳过遗物和义体"}, true, true},
        {"a finger's wobble", {10.1, 10.08, {520, 324}, MouseButton::Left, "卡牌 2"}, true, true},
        {"just before the span ends", {10.51, 10.49, {500, 300}, MouseButton::Left, "卡牌 2"}, true, true},
        {"once the span is over", {10.52, 10.5, {500, 300}, MouseButton::Left, "卡牌 2"}, false, false},
        {"in the frame after a slow one", {10.6, 10, {500, 300}, MouseButton::Left, "卡牌 2"}, true, true},
        {"in the same frame", {10, 9.98, {500, 300}, MouseButton::Left, "卡牌 2"}, true, true},
        {"another card, further off", {10.1, 10.08, {540, 300}, MouseButton::Left, "卡牌 2"}, false, false},
        {"another button", {10.1, 10.08, {500, 300}, MouseButton::Right, "卡牌 2"}, false, false},
        {"after the clock started again", {0.1, 0.08, {500, 300}, MouseButton::Left, "卡牌 2"}, false, false},
    };
    // A second half is judged by time, place and button, an echo by its meaning as well. The
    // wobble of 20 and 24 is about 31 away and still counts; 40 does not.
    for (const auto& [name, next, secondHalf, echo] : cases) {
        EXPECT_EQ(ui::IsSecondHalf(first, next), secondHalf) << name;
        EXPECT_EQ(ui::IsEchoOf(first, next), echo) << name;
    }
}

TEST(DoubleClick, ARuleThatHeldAPressStillComparesWithTheFirstHalf) {
    // The rule keeps its memory in statics, so they are reset along with the engine.
    test::TestEngine game({.reset = {ui::ResetStatics}});
    const auto pressAt = [](double time) {
        return engine::PointerEvent{.position = {1700, 120}, .time = time, .pressMadeAfter = time - 0.01};
    };
    EXPECT_FALSE(ui::DoubleClickRule::Ask(pressAt(7), "结束第 1 回合"));
    // Made after 7.04, which is 0.04 past the first press at 7.
    const auto held = ui::DoubleClickRule::Ask(pressAt(7.05), "结束第 2 回合");
    ASSERT_TRUE(held);
    EXPECT_NEAR(held->secondsAfterFirst, 0.04, 0.001) << "from the collection before its own";
    EXPECT_EQ(held->firstMeaning, "结束第 1 回合");

    // The third click of a triple click ends no turn either, but a held press does not hold the span open: presses
    // that keep coming end a turn every half second.
    EXPECT_TRUE(ui::DoubleClickRule::Ask(pressAt(7.1), "结束第 2 回合"));
    // Made after 7.52, so 0.52 past the first press at 7 and let through, though only 0.42 past
    // the held one at 7.1. It becomes the new first half, which the next press is compared with.
    EXPECT_FALSE(ui::DoubleClickRule::Ask(pressAt(7.53), "结束第 2 回合"));
    EXPECT_EQ(ui::DoubleClickRule::Ask(pressAt(7.58), "结束第 3 回合")->firstMeaning, "结束第 2 回合");
}

}  // namespace
