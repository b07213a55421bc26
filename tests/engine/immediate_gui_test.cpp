/*
 * Runs immediate-mode panels in a headless window of 1280 by 720 and operates them through SDL
 * events. GuiUser hands the engine's GUI callback to a function of the test, and Show attaches it
 * and lets two frames pass. Click then finds a control by its text among the items of the latest
 * pass and sends the mouse there. Results come back through the test's own variables, the log, the
 * frame counters or a captured picture.
 */
#include "engine/debug_gui/immediate_gui.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/draw/frame_stats.h"
#include "engine/draw/renderer.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/scene/node.h"
#include "support/test_engine.h"

namespace engine {
namespace {

class GuiUser final : public Component {
public:
    // Called without a check, and an empty std::function throws, so it must be set before the
    // first pass.
    std::function<void()> pass;

private:
    void OnImmediateGui() override { pass(); }
};

class ImmediateGuis : public testing::Test {
protected:
    ImmediateGuis() { Window::Open({.size = Vec2{1280, 720}, .headless = true}); }

    Ref<GuiUser> Show(std::function<void()> pass) {
        // The function is stored before the component wakes, hence before a pass can call it.
        const auto user = Node::Create("Gui")->Add<GuiUser>([&](GuiUser& added) { added.pass = pass; });
        game.Step(2);
        return user;
    }

    /// Press and release arrive within one frame.
    void Click(std::string_view text) {
        // The items exist only after a frame with the control in it. If several share a text, the
        // first one is taken.
        const std::vector<GuiItem> items = ImmediateGui::Items();
        const auto item = std::ranges::find(items, text, &GuiItem::text);
        ASSERT_NE(item, items.end()) << text;
        // Items are placed on the logical screen, whereas SDL mouse events carry window pixels.
        const Vec2 point = Screen::ToWindowPoint(item->screenRect.Centre());
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{.button = {.type = type,
                                       .button = SDL_BUTTON_LEFT,
                                       .x = static_cast<int>(point.x),
                                       .y = static_cast<int>(point.y)}};
            SDL_PushEvent(&event);
        }
        game.Step(3);
    }

    test::TestEngine game;
};

TEST_F(ImmediateGuis, ControlsTakeClicksAndChineseText) {
    std::vector<std::string> clicks;
    std::string filter;
    const auto button = [&](const std::string& text) {
        if (ImmediateGui::Button(text)) clicks.push_back(text);
    };
    const auto user = Show([&] {
        ImmediateGui::Panel("Cards", {10, 10, 500, 600}, [&] {
            ImmediateGui::Row([&] {
                button("补满能量");
                button("抽 1 张");
            });
            ImmediateGui::TextField("搜索", filter);
            // Fifty buttons do not fit into a height of 200, so the test clicks one near the top
            // of the list.
            ImmediateGui::ScrollArea("List", 200, [&] {
                for (int i = 0; i < 50; ++i) button(base::Format("入手 {}", i));
            });
        });
        if (ImmediateGui::Button({800, 72, 92, 28}, "改名")) clicks.emplace_back("改名");
    });
    // The text field is clicked last, which leaves the keyboard with it for the typing that
    // follows.
    for (const char* text : {"抽 1 张", "入手 2", "改名", "搜索"}) Click(text);
    SDL_Event typing{.text = {.type = SDL_TEXTINPUT, .text = "打击"}};
    SDL_PushEvent(&typing);
    game.Step();

    EXPECT_THAT(clicks, testing::ElementsAre("抽 1 张", "入手 2", "改名"));
    EXPECT_EQ(filter, "打击");
    EXPECT_TRUE(ImmediateGui::WantsKeyboard());
    // Panels are placed from the top and Covers counts y from the bottom. The panel takes y 10 to
    // 610 from the top, which is 470 to 1070 here, so 1000 is covered and 100 is not.
    EXPECT_TRUE(ImmediateGui::Covers({100, 1000}));
    EXPECT_FALSE(ImmediateGui::Covers({100, 100}));

    user->SetEnabled(false);
    // Without a pass from the component, one frame is enough to give up both the keyboard and the
    // covered area.
    game.Step();
    EXPECT_FALSE(ImmediateGui::WantsKeyboard());
    EXPECT_FALSE(ImmediateGui::Covers({100, 1000}));
}

TEST_F(ImmediateGuis, APanelThatThrowsIsLoggedAndTheNextFrameGoesOn) {
    Show([] {
        ImmediateGui::Panel("Broken", {0, 0, 300, 300},
                            [] { ImmediateGui::ScrollArea("List", 100, [] { throw std::runtime_error("坏了"); }); });
    });
    // One entry for each of the two frames run by Show: the exception leaves two nested containers
    // open, and the next frame still makes its pass.
    EXPECT_EQ(game.log.Count("坏了"), 2);
}

TEST_F(ImmediateGuis, PlacedThingsCountFromTheTopAndALabelIsLaidOutOnce) {
    Show([] {
        ImmediateGui::Box({0, 0, 30, 30}, Color::White());
        ImmediateGui::Label({0, 756, 1920, 40}, "按 E 对话", {.fontSize = 28, .alignment = TextAlignment::Centre});
    });
    // The counter belongs to the second frame of Show, which reuses the layout made in the first.
    EXPECT_EQ(FrameStats::Current().textsLaidOut, 0);
    const Bitmap picture = Renderer::Current().Capture();
    // The window is two thirds of the reference, so the box of 30 units covers 20 pixels from the
    // top left corner.
    EXPECT_EQ(picture.ColorAt(10, 10), Color::White());
    // The label spans y 756 to 796, whose middle 776 falls on row 517. Centred text lies around
    // pixel 640, and a non-zero lowest byte means a pixel that is not black.
    EXPECT_TRUE(std::any_of(picture.Row(517) + 590, picture.Row(517) + 690, [](Pixel pixel) { return pixel & 0xFF; }));
}

}  // namespace
}  // namespace engine
