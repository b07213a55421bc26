/*
 * Builds a page of labels, images, buttons, fields and scroll views, then works it with the
 * pointer, wheel and keyboard in three window sizes. Each round makes a fresh driver and page, and
 * the Add functions fill cells of a three by three grid. The test finds its targets by the node
 * names and button texts given there, so renaming one means changing the test too. A round passes
 * if its driver can do each action and the log stays empty.
 */
#include <gmock/gmock.h>

#include "base/numbers.h"
#include "engine/widgets/builders.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"
#include "support/driver.h"

// Every widget on one page, saved as screenshots/widget_gallery_*.png for the eye.
namespace engine {
namespace {

constexpr Color Night{0.09f, 0.1f, 0.16f}, Slate{0.2f, 0.22f, 0.33f}, Gold{0.95f, 0.75f, 0.3f};
constexpr const char* Prose =
    "周一早上九点，永动打印机又卡纸了。「请稍候……」它说（已经说了三年）。伤害 6 → 9，能量 ×2。";

std::unique_ptr<Sprite> MakeDisc() {
    constexpr int Side = 64;
    constexpr float Center = Side / 2.0f;
    std::vector<Color> pixels;
    pixels.reserve(Side * Side);
    for (int i = 0; i < Side * Side; ++i) {
        const int column = i % Side;
        const int row = i / Side;
        const float radius = Distance({column + 0.5f, row + 0.5f}, {Center, Center});
        // Opaque up to 31 pixels from the centre and clear from 32 on, which leaves a soft edge
        // one pixel wide: a radius of 31.5 gives an alpha of 0.5.
        pixels.push_back(Color::White().WithAlpha(base::Clamp01(Center - radius)));
    }
    std::unique_ptr<Sprite> disc = Sprite::FromPixels("Disc", Side, Side, pixels);
    // Leaves 2 of the 64 pixels to stretch, so the ends stay round when the sprite is sliced.
    disc->border = {31, 31, 31, 31};
    return disc;
}

Ref<Node> Cell(Ref<Node> page, int column, int row) {
    // Steps of 590 and 290 leave gaps of 30 between cells. Row 0 is the top one, as y grows
    // upwards: column 0, row 0 is centred at (-590, 290).
    const Transform box = place::Centred({(column - 1) * 590.0f, (1 - row) * 290.0f}, {560, 260});
    return &MakeImage(page, "Cell", box, Slate)->Owner();
}

void AddLabels(Ref<Node> page) {
    const Ref<Node> aligned = Cell(page, 0, 0);
    // The labels share one area, each drawn at its own alignment, and a new enum value joins them
    // by itself.
    for (const TextAlignment alignment : base::EnumValues<TextAlignment>()) {
        MakeLabel(aligned, "Aligned", place::Stretched(10), base::EnumName(alignment), Color::White(),
                  {.fontSize = 24, .alignment = alignment});
    }
    MakeLabel(Cell(page, 1, 0), "BestFit", place::Stretched(10), Prose, Color::White(),
              {.bestFit = true, .maxFontSize = 80});
    const Ref<Node> cell = Cell(page, 2, 0);
    MakeLabel(cell, "Cut", place::Stretched(10), Prose, Color::White(),
              {.fontSize = 34, .overflow = TextOverflow::Ellipsis, .maxLines = 2});
    MakeLabel(cell, "Outlined", place::At(anchor::Bottom, {}, {500, 150}), "绩效考核", Gold, CentredLine(100, true))
        ->outlineWidth = 4;
}

void AddImages(Ref<Node> cell, const Sprite* disc) {
    MakeImage(cell, "Sliced", place::FromTopLeft(20, 20, 240, 100), Gold, disc);
    MakeImage(cell, "Stretched", place::FromTopLeft(300, 20, 240, 100), Gold, disc)->type = ImageType::Simple;
    const Ref<Image> filled = MakeImage(cell, "Filled", place::FromTopLeft(20, 140, 240, 100), Gold, disc);
    filled->type = ImageType::Filled;
    // Keeps the disc round in a frame of 240 by 100.
    filled->preserveAspect = true;
    filled->fillAmount = 0.7f;
    // The fading comes from a group on the node, not from the image's own colour.
    MakeImage(cell, "Faded", place::FromTopLeft(300, 140, 240, 100), Gold)->Owner().Add<CanvasGroup>()->alpha = 0.3f;
}

void AddControls(Ref<Node> page, const Sprite* disc) {
    const ButtonLook look{.color = Gold, .sprite = disc, .textStyle = CentredLine(32)};
    const Ref<Node> buttons = Cell(page, 1, 1);
    MakeButton(buttons, "Open", place::Centred({0, 55}, {300, 80}), "打卡上班", look);
    MakeButton(buttons, "Locked", place::Centred({0, -55}, {300, 80}), "继续委托", look)->interactable = false;

    const Ref<Node> fields = Cell(page, 2, 1);
    MakeTextField(fields, "Empty", place::Centred({0, 55}, {480, 70}), "输入你的名字", {});
    MakeTextField(fields, "Typed", place::Centred({0, -55}, {480, 70}), "", {});

    const Ref<ScrollView> list = MakeScrollView(Cell(page, 0, 2), "List", place::Stretched(10));
    list->content->Add<VerticalList>()->spacing = 6;
    // Eight rows of 70 and seven gaps of 6 make 602, well over the 240 that the view shows, so the
    // wheel has something to move.
    for (int i = 1; i <= 8; ++i)
        MakeButton(list->content, "Row", {.size{0, 70}}, base::Format("第 {} 封邮件", i), look);

    const Ref<Label> body = MakeScrollView(Cell(page, 1, 2), "Reader", place::Stretched(10))->content->Add<Label>();
    body->fontSize = 30;
    for (int i = 0; i < 4; ++i) body->text += Prose;
}

TEST(WidgetGallery, EveryControlIsReachableInEveryWindowShape) {
    for (const test::WindowSize size : {test::WindowSize{1280, 720}, {1920, 1080}, {2400, 1080}}) {
        // Declared before the driver so that it is destroyed after it, since the images are handed
        // a plain pointer to the sprite.
        const std::unique_ptr<Sprite> disc = MakeDisc();
        test::Driver game(size);
        EnsureEventSystem();
        const Ref<Node> page =
            &MakeImage(&MakeCanvas("Gallery", 0)->Owner(), "Page", place::Stretched(), Night)->Owner();
        AddLabels(page);
        AddImages(Cell(page, 0, 1), disc.get());
        AddControls(page, disc.get());
        game.Step();

        game.ClickText("打卡上班");
        game.Wheel("List", -1);
        game.Wheel("Reader", -2);
        // The click gives the field the focus, without which the typing below would not reach it.
        game.Click("Typed");
        game.Type("一个长得放不下、只好向左滚动的名字");
        // Left uncommitted, so the screenshot shows a composition behind text that is already too
        // long for the field.
        game.Compose("pin yin");
        game.Screenshot(base::Format("widget_gallery_{}x{}", size.width, size.height));
        EXPECT_THAT(game.log.Problems(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace engine
