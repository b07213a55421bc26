/*
 * Draws frames into a headless window and reads the pixels back, so most tests judge the finished
 * picture. The fixture opens a 960 by 540 window and makes a camera; Show puts sprites into the
 * world, DrawOnTop adds to the canvas draw list, and Seen captures a frame and picks one pixel.
 * Points are given on the logical screen, where a unit is half a window pixel here and y counts
 * upwards, while bitmap rows count downwards. The remaining tests look at frame counters, the log,
 * sprite names or plain numbers.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/clock.h"
#include "engine/draw/animator.h"
#include "engine/draw/camera.h"
#include "engine/draw/frame_stats.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "engine/text/text_layout.h"
#include "support/test_engine.h"

namespace engine {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

// Compares red, green and blue and leaves alpha out. The limit of 0.02 allows up to five steps of
// an 8-bit channel, as 5 / 255 is 0.0196.
MATCHER_P(LooksLike, color, base::Format("is about ({}, {}, {})", color.r, color.g, color.b)) {
    *result_listener << base::Format("({}, {}, {})", arg.r, arg.g, arg.b);
    const Color off = arg - color;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.02f;
}

// Pixels are listed row by row: with a width of 3, index 4 is x 1, y 1. Row 0 is the bottom of the
// picture, as the green rows of the sliced frame further down show.
std::unique_ptr<Sprite> MakeSprite(int width, int height, const std::function<Color(int, int)>& colorAt) {
    std::vector<Color> pixels;
    pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int i = 0; i < width * height; ++i) pixels.push_back(colorAt(i % width, i / width));
    return Sprite::FromPixels("Test", width, height, pixels);
}

class Drawing : public testing::Test {
protected:
    Drawing() {
        Window::Open({.size = Vec2{960, 540}, .headless = true});
        camera = Node::Create("Camera")->Add<Camera>();
    }

    void DrawOnTop(std::function<void(DrawList&)> draw) {
        // The member keeps the subscription alive after the call. Assigning again replaces it, so
        // a test can swap its drawing for another.
        _drawing = Renderer::Current().DrawingCanvases.Subscribe(std::move(draw));
    }

    static Ref<SpriteRenderer> Show(const Sprite* sprite, Vec2 position = {}, Vec2 scale = {1, 1}) {
        const Ref<Node> node = Node::Create("Sprite");
        node->transform.position = position;
        node->transform.scale = scale;
        // The callback given to Add runs before the component wakes, so the renderer has its
        // sprite from the start.
        return node->Add<SpriteRenderer>([&](SpriteRenderer& renderer) { renderer.sprite = sprite; });
    }

    /// At a point of the logical screen.
    static Color Seen(Vec2 point) {
        // Capture shows the state at the moment of the call, so a test may change a property and
        // look again without a Step. Logical (1060, 740) becomes pixel (530, 170): 1060 / 2 and
        // (1080 - 740) / 2.
        const Vec2 pixel = Screen::ToWindowPoint(point);
        return Renderer::Current().Capture().ColorAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // Declared first, so the engine exists before the constructor opens the window, and it is
    // destroyed after the camera reference and the subscription.
    test::TestEngine game;
    Ref<Camera> camera;

private:
    base::Subscription _drawing;
};

TEST(LogicalScreen, IsTheWindowScaledUntilTheReferenceJustFits) {
    test::TestEngine game;
    // Before a window is opened the logical size is the reference itself.
    EXPECT_EQ(Screen::Size(), (Vec2{1920, 1080}));

    Window& window = Window::Open({.headless = true});
    // The window is divided by the smaller of its ratios to 1920 by 1080. For 1600 by 720 these
    // are 0.833 and 0.667, which gives 2400 by 1080; for 1024 by 768 the width decides with 0.533,
    // which gives 1920 by 1440.
    for (const auto& [size, logical] : std::vector<std::pair<Vec2, Vec2>>{
             {{1280, 720}, {1920, 1080}}, {{1600, 720}, {2400, 1080}}, {{1024, 768}, {1920, 1440}}}) {
        window.Resize(size);
        EXPECT_EQ(Screen::Size(), logical);
        // Window points count y from the top, so the top right corner of the window is the far
        // corner of the logical screen, and the logical origin is at the bottom left.
        EXPECT_EQ(Screen::FromWindowPoint({size.x, 0}), logical);
        EXPECT_EQ(Screen::ToWindowPoint({}), (Vec2{0, size.y}));
    }
    // Both results are 16:9 and smaller than the size passed in, although 1366 by 768 is not
    // exactly 16:9.
    EXPECT_EQ(OpeningSize({1920, 1080}), (Vec2{1600, 900}));
    EXPECT_EQ(OpeningSize({1366, 768}), (Vec2{1152, 648}));
}

TEST_F(Drawing, ClosingTheWindowEndsTheGame) {
    SDL_Event quit{.type = SDL_QUIT};
    // The event waits in SDL's queue until the next Step reads it.
    SDL_PushEvent(&quit);
    game.Step();
    EXPECT_TRUE(Engine::Current().IsQuitRequested());
}

TEST_F(Drawing, SpritesFollowCameraOrderFlipAndAlpha) {
    const auto halves = MakeSprite(200, 100, [](int x, int) { return x < 100 ? Red : Green; });
    const auto white = MakeSprite(100, 100, [](int, int) { return Color::White(); });
    camera->Owner().transform.position = {10, 0};
    camera->backgroundColor = Blue;
    // A hundred sprite pixels make one world unit and fill 100 logical units. With the camera at x
    // 10, front spans 960 to 1160 with its red half left of 1060, and the veil covers just that
    // half.
    const auto front = Show(halves.get(), {11, 2});
    const auto veil = Show(white.get(), {10.5f, 2});
    veil->color = {0, 0, 1, 0.5f};

    EXPECT_EQ(camera->WorldToScreen({11, 2}), (Vec2{1060, 740}));
    // This point lies as far below the middle as the sprites lie above it, so a picture turned
    // upside down would fail here.
    EXPECT_THAT(Seen({1060, 340}), LooksLike(Blue));
    // With equal sorting orders the veil, made later, lies on top: half blue over red.
    EXPECT_THAT(Seen({1010, 740}), LooksLike(Color{0.5f, 0, 0.5f}));
    front->sortingOrder = 1;
    EXPECT_THAT(Seen({1010, 740}), LooksLike(Red));
    front->flipX = true;
    EXPECT_THAT(Seen({1010, 740}), LooksLike(Green));
    front->SetEnabled(false);
    EXPECT_THAT(Seen({1010, 740}), LooksLike(Blue));
}

TEST_F(Drawing, ScaledPicturesAreSmoothAndHaveNoDarkFringe) {
    // At two thirds of its size the sprite puts 300 texels on 100 window pixels, three to a pixel
    // in each direction. Picking single texels would give black or white where the average is
    // grey.
    const auto checks =
        MakeSprite(300, 300, [](int x, int y) { return (x + y) % 2 ? Color::White() : Color::Black(); });
    const auto dot = MakeSprite(3, 3, [](int x, int y) { return x == 1 && y == 1 ? Color::White() : Color::Clear(); });
    camera->backgroundColor = Color::White();
    Show(checks.get(), {-4, 0}, {2 / 3.0f, 2 / 3.0f});
    // The clear texels around the white one must not darken its edge, and on a white background a
    // dark fringe would show. Turned by 30 degrees, the sprite crosses row 270 from about pixel
    // 593 to 767, so the scan passes both edges.
    Show(dot.get(), {4, 0}, {100, 100})->Owner().transform.rotation = 30;

    const Bitmap picture = Renderer::Current().Capture();
    for (int x = 240; x < 320; ++x) ASSERT_THAT(picture.ColorAt(x, 270), LooksLike(Color{0.5f, 0.5f, 0.5f}));
    for (int x = 580; x < 780; ++x) ASSERT_THAT(picture.ColorAt(x, 270), LooksLike(Color::White()));
}

TEST_F(Drawing, ClipsNestAndSlicesKeepTheirBorderWithoutSeams) {
    const auto frame = MakeSprite(60, 60, [](int x, int y) { return y < 20 ? Green : x < 20 ? Red : Color::White(); });
    frame->border = {20, 20, 20, 20};
    DrawOnTop([&](DrawList& list) {
        // The rectangle runs from 100.3 to 901 on both axes, so its edges fall between whole
        // pixels. The border keeps its 20 units, which puts (500, 110) in the green strip and
        // (110, 500) in the red one.
        list.AddSlicedSprite(*frame, {{100.3f, 100.3f}, {901, 901}}, {}, Color::White().WithAlpha(0.5f));
        list.PushClip({{1000, 0}, {1400, 400}});
        // A nested clip is cut by the one around it, which leaves 1200 to 1400 by 200 to 400. Of
        // the points tested below, x 1300 is inside both, 1100 only in the outer and 1500 only in
        // the inner.
        list.PushClip({{1200, 200}, {1900, 900}});
        list.AddRect(Screen::Bounds(), {}, Blue);
        list.PopClip();
        list.PopClip();
    });
    EXPECT_THAT(Seen({500, 110}), LooksLike(Green * 0.5f));
    EXPECT_THAT(Seen({110, 500}), LooksLike(Red * 0.5f));
    const Bitmap picture = Renderer::Current().Capture();
    // The right border begins at 881, which is pixel 440.5, so the scan crosses that seam.
    // Half-transparent white drawn twice would give 0.75, and a gap would give less than 0.5.
    for (int x = 90; x < 450; ++x) ASSERT_THAT(picture.ColorAt(x, 300), LooksLike(Color::White() * 0.5f)) << x;
    EXPECT_THAT(Seen({1300, 300}), LooksLike(Blue));
    EXPECT_THAT(Seen({1100, 300}), LooksLike(Color::Black()));
    EXPECT_THAT(Seen({1500, 300}), LooksLike(Color::Black()));
}

TEST_F(Drawing, AFreedSpriteAndACorruptPictureShowNothing) {
    auto made = MakeSprite(100, 100, [](int, int) { return Red; });
    const auto renderer = Show(made.get());
    game.Step();
    made.reset();
    // The renderer does not own its sprite: the reference turns null once the owner has freed it.
    EXPECT_EQ(renderer->sprite.Get(), nullptr);

    using namespace std::string_view_literals;
    // The sv suffix keeps the whole length; as a plain C string the data would end at its first
    // zero byte.
    game.WriteAsset("Torn.png", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\1\0\0\0\1\0"sv);
    Show(Assets::Load<Sprite>("Torn"));
    game.Step(2);
    EXPECT_THAT(Seen({960, 540}), LooksLike(Color::Black()));
    // Several frames have tried to show the picture by now, yet the log holds a single problem.
    EXPECT_THAT(game.log.Problems(), testing::ElementsAre(testing::HasSubstr("Torn.png")));
}

TEST_F(Drawing, WorkIsDoneOnceAndOnlyForWhatIsSeen) {
    const auto sprite = MakeSprite(8, 8, [](int, int) { return Red; });
    // Fifty units are 5000 logical units from the centre, far beyond the half width of 960.
    const auto renderer = Show(sprite.get(), {50, 0});
    TextLayout text;
    DrawOnTop([&](DrawList& list) {
        // Update is called in every drawn frame with the same arguments, and the counter shows
        // that the layout is made the first time only.
        text.Update("打击 6", {.fontSize = 30}, {200, 50});
        for (const float y : {0.0f, 100.0f, 200.0f}) {
            list.AddRect({{0, y}, {200, y + 50}}, {}, Blue);
            text.Draw(list, {0, y}, {}, {.outlineWidth = 1});
        }
    });
    const auto nextFrame = [&] {
        game.Step();
        const FrameStats& stats = FrameStats::Current();
        return std::array{stats.drawCalls, stats.textsLaidOut, stats.texturesUploaded};
    };
    // Three rectangles alternating with three texts still share one draw call. The single upload
    // comes from the text, as the sprite is out of sight.
    EXPECT_EQ(nextFrame(), (std::array{1, 1, 1}));
    EXPECT_EQ(nextFrame(), (std::array{1, 0, 0}));
    renderer->Owner().transform.position = {};
    EXPECT_EQ(nextFrame(), (std::array{2, 0, 1}));

    renderer->SetEnabled(false);
    Renderer::Current().SetDrawing(false);
    game.Wait(100);
    Renderer::Current().SetDrawing(true);
    // This frame draws the text without the sprite, so the upload counted in the next one is the
    // sprite's alone.
    game.Step();
    renderer->SetEnabled(true);
    EXPECT_EQ(nextFrame(), (std::array{2, 0, 1})) << "a texture long unused is released";
    Renderer::Current().SetDrawing(false);
    EXPECT_EQ(nextFrame(), (std::array{0, 0, 0}));
}

TEST_F(Drawing, TextSurvivesTheGlyphAtlasFillingUpWithinAFrame) {
    TextLayout small;
    small.Update("伤害", {.fontSize = 40}, {200, 50});
    DrawOnTop([&](DrawList& list) { small.Draw(list, {}, {}, {}); });
    const Bitmap before = Renderer::Current().Capture();

    DrawOnTop([&](DrawList& list) {
        small.Draw(list, {}, {}, {});
        // Seventy sizes of three characters ask for 210 large glyphs within one frame. They are
        // black on black, so they take up the atlas without showing in the picture.
        for (int size = 500; size < 640; size += 2) {
            TextLayout large;
            large.Update("永动机", {.fontSize = static_cast<float>(size), .wrap = false}, {1900, 800});
            large.Draw(list, {0, 250}, {}, {.color = Color::Black()});
        }
        small.Draw(list, {1000, 0}, {}, {});
    });
    const Bitmap after = Renderer::Current().Capture();
    // Without white pixels in the first picture the comparisons below would also pass on empty
    // ones.
    EXPECT_GT(std::ranges::count(before.pixels, 0xFFFFFFFF), 0);
    // The text box is 200 by 50 units, or 100 by 25 pixels at the bottom of the window, so the
    // last 40 rows contain it. The second copy starts 1000 units, or 500 pixels, further right.
    for (int y = 500; y < 540; ++y) {
        ASSERT_TRUE(std::equal(before.Row(y), before.Row(y) + 100, after.Row(y)));
        ASSERT_TRUE(std::equal(before.Row(y), before.Row(y) + 100, after.Row(y) + 500));
    }
}

TEST_F(Drawing, TheAnimatorPlaysTheNearestStateOnTheGameClock) {
    game.LoadScene("Walk", R"([{"name": "Player", "components": [
        {"class": "SpriteRenderer", "sprite": "Art/People/主角_站立"},
        {"class": "Animator", "parameter": "MoveX", "states": [
            {"threshold": 1, "frames": ["Art/People/主角_站立"]},
            {"threshold": -2, "flipX": true, "frames": ["Art/People/主角_行走1", "Art/People/主角_行走2"]}]}]}])");
    const auto renderer = Scenes::FindFirst<SpriteRenderer>();
    EXPECT_EQ(renderer->Owner().Instantiate()->Get<SpriteRenderer>()->sprite->Name(), "主角_站立");

    // The value is 0.5 away from the threshold -2 and 2.5 away from 1, so the walking state wins
    // and brings its flipX along.
    renderer->Owner().Get<Animator>()->SetFloat("MoveX", -1.5f);
    game.Step();
    EXPECT_EQ(renderer->sprite->Name(), "主角_行走1");
    EXPECT_TRUE(renderer->flipX);
    game.Wait(0.15f);
    EXPECT_EQ(renderer->sprite->Name(), "主角_行走2");
    // With the game clock stopped, waiting no longer advances the animation.
    Clock::SetScale(0);
    game.Wait(0.125f);
    EXPECT_EQ(renderer->sprite->Name(), "主角_行走2");
    EXPECT_THAT(game.log.Problems(), testing::IsEmpty());
}

TEST(SmoothDamp, ArrivesWithoutOvershootingAndRestsWithTheClock) {
    Vec2 position;
    // At this speed the first frame alone would cover 8.3 units and the second would pass the
    // target at 10, so the damping has to brake at once.
    Vec2 velocity{500, 0};
    // A time step of 0, as on a stopped clock, must leave the position as it is.
    EXPECT_EQ(SmoothDamp(position, {10, 0}, velocity, 0.12f, 0), position);
    for (int frame = 0; frame < 60; ++frame) {
        position = SmoothDamp(position, {10, 0}, velocity, 0.12f, 1 / 60.0f);
        ASSERT_LE(position.x, 10);
    }
    EXPECT_NEAR(position.x, 10, 0.001f);
}

}  // namespace
}  // namespace engine
