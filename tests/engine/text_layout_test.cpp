/*
 * Checks how text is wrapped, shortened, scaled and measured, where its carets stand, and how
 * fonts are found by name. Lines() updates the fixture's one layout and joins its lines with bars,
 * so a question put to that layout afterwards is about the same text. Measured() uses a layout of
 * its own and leaves the shared one alone. The expected values follow from the glyph and line
 * sizes given at the fixture.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "engine/assets/assets.h"
#include "engine/text/font.h"
#include "engine/text/font_library.h"
#include "support/test_engine.h"

namespace engine {
namespace {

/// A Chinese character is as wide as the font size, and a line of size 20 is 25 high.
class TextLayouts : public testing::Test {
protected:
    std::string Lines(std::string_view text, const TextStyle& style, Vec2 box) {
        layout.Update(text, style, box);
        std::vector<std::string> lines;
        lines.reserve(static_cast<size_t>(layout.LineCount()));
        for (int i = 0; i < layout.LineCount(); ++i) lines.push_back(layout.LineText(i));
        return base::Join(lines, "|");
    }
    /// The size of the whole text when it may be this wide, measured as a label measures itself.
    Vec2 Measured(std::string_view text, TextStyle style, float width = INFINITY) {
        // Cutting and best fit would make the answer depend on the box, whose height is 0 here, so
        // the copied style turns both off.
        style.overflow = TextOverflow::Shown;
        style.bestFit = false;
        TextLayout measure;
        measure.Update(text, style, {width, 0});
        return measure.Size();
    }

    test::TestEngine game;
    TextLayout layout;
};

TEST_F(TextLayouts, WrapBetweenCharactersAndWordsButNotBeforeClosingPunctuation) {
    // A width of 80 holds four Chinese characters. In the second case 害 would still fit, but it
    // moves down so that 。 does not begin a line; an opening bracket likewise moves down rather
    // than end one. A space stays at the end of its line, and a number too long for a line is
    // broken inside.
    for (const auto& [text, lines] :
         std::vector<std::pair<std::string, std::string>>{{"造成六点伤害", "造成六点|伤害"},
                                                          {"造成伤害。抽牌", "造成伤|害。抽牌"},
                                                          {"获得了「力量」", "获得了|「力量」"},
                                                          {"获得了“力量”", "获得了|“力量”"},
                                                          {"造成了 120 点", "造成了 |120 点"},
                                                          {"draw cards", "draw |cards"},
                                                          {"1234567890", "1234567|890"},
                                                          {"一\n\n二\n", "一||二|"},
                                                          {"", ""}}) {
        EXPECT_EQ(Lines(text, {.fontSize = 20}, {80, 25}), lines);
    }
    // Even a box without any width takes one character a line, so wrapping always moves on.
    EXPECT_EQ(Lines("伤害", {.fontSize = 20}, {0, 0}), "伤|害");
}

TEST_F(TextLayouts, AFlagEmojiOrANoncharacterIsLaidOutLikeAnyOtherText) {
    EXPECT_EQ(Lines("阿圆🇦🇿", {.fontSize = 20}, {200, 25}), "阿圆🇦🇿");
    EXPECT_EQ(Lines("阿\uFFFF圆", {.fontSize = 20}, {200, 25}), "阿\uFFFF圆");
}

TEST_F(TextLayouts, OverflowIsShownCutOrMarked) {
    constexpr std::string_view Text = "一二三四五六七八九";
    using enum TextOverflow;
    EXPECT_EQ(Lines(Text, {.fontSize = 20}, {60, 50}), "一二三|四五六|七八九");
    EXPECT_FALSE(layout.IsTruncated());
    EXPECT_EQ(Lines(Text, {.fontSize = 20, .overflow = Cut}, {60, 50}), "一二三|四五六");
    EXPECT_TRUE(layout.IsTruncated());
    // No line of 25 fits into a height of 5, yet the first one is kept.
    EXPECT_EQ(Lines(Text, {.fontSize = 20, .overflow = Cut}, {60, 5}), "一二三");
    EXPECT_EQ(Lines(Text, {.fontSize = 20, .overflow = Ellipsis}, {60, 50}), "一二三|四五…");
    EXPECT_EQ(Lines(Text, {.fontSize = 20, .overflow = Ellipsis, .maxLines = 1}, {60, 500}), "一二…");
    EXPECT_EQ(Lines(Text, {.fontSize = 20, .wrap = false, .overflow = Ellipsis}, {100, 50}), "一二三四…");
    // The line break opens an empty second line that does not fit; losing it earns no ellipsis.
    EXPECT_EQ(Lines("一二三\n", {.fontSize = 20, .overflow = Ellipsis}, {60, 25}), "一二三");
}

TEST_F(TextLayouts, BestFitTakesTheLargestSizeThatFits) {
    const TextStyle style{.bestFit = true, .minFontSize = 10, .maxFontSize = 30};
    // For 130 by 30, six characters at 21 are 126 wide, and at 22 they would be 132. For 75 by 70,
    // size 25 gives two lines of three, while 26 fits only two characters a line and needs three
    // lines. The last box is too small even for the minimum, which is used anyway.
    for (const auto& [box, size] :
         std::vector<std::pair<Vec2, float>>{{{500, 100}, 30}, {{130, 30}, 21}, {{75, 70}, 25}, {{20, 10}, 10}}) {
        layout.Update("一二三四五六", style, box);
        EXPECT_EQ(layout.FontSize(), size);
    }
}

TEST_F(TextLayouts, ABoxOfThePreferredSizeHoldsTheText) {
    // Three characters make the width of 60. Spacing multiplies the step between lines but not the
    // height of a single one: 25 + 2 * 25 = 75.
    EXPECT_EQ(Measured("一二三四五", {.fontSize = 20, .lineSpacing = 2}, 70), (Vec2{60, 75}));
    const TextStyle style{.fontSize = 17.3f, .bold = true, .overflow = TextOverflow::Ellipsis};
    constexpr std::string_view Text = "HP 75/80 · 格挡 12";
    // A box rounded even slightly too small would wrap this text or end it in an ellipsis.
    EXPECT_EQ(Lines(Text, style, Measured(Text, style)), Text);
}

TEST_F(TextLayouts, CaretsFollowAlignmentAndLines) {
    layout.Update("一二三\n四", {.fontSize = 20, .alignment = TextAlignment::Centre}, {100, 100});
    // Two lines of 25 centred in 100 span y 25 to 75, counted upwards, and the first spans x 20 to
    // 80. Indices outside the text are clamped to its ends.
    EXPECT_EQ(layout.CaretRect(-1), (Rect{{20, 50}, {20, 75}}));
    EXPECT_EQ(layout.CaretRect(3).min, (Vec2{80, 50}));
    EXPECT_EQ(layout.CaretRect(99).min, (Vec2{60, 25}));
    // A point above the text counts for the first line, and 52 is nearer to the caret at 60 than
    // to the one at 40.
    EXPECT_EQ(layout.CaretIndexAt({52, 200}), 2);
    EXPECT_EQ(layout.CaretIndexAt({0, 0}), 4);

    layout.Update("", {.fontSize = 20, .alignment = TextAlignment::BottomRight}, {100, 100});
    EXPECT_EQ(layout.CaretRect(0).min, (Vec2{100, 0}));
}

TEST_F(TextLayouts, FamiliesAreFoundOnlyByTheirExactName) {
    EXPECT_EQ(Font::FromSystemFamily("Noto Sans CJK"), nullptr);
    EXPECT_EQ(Font::FromSystemFamily(""), nullptr);
    // Asserted first, because two nulls would pass the comparison below.
    ASSERT_NE(Font::FromSystemFamily("Noto Sans CJK SC"), nullptr);
    EXPECT_EQ(Font::Default()->SourceFont(), Font::FromSystemFamily("Noto Sans CJK SC"));

    const Font* serif = Assets::Load<Font>("Fonts & Materials/SourceHanSerifCN-Medium-6 SDF");
    EXPECT_THAT(serif->FileName(), testing::HasSubstr("Serif"));
    for (const Font* font : {serif, Font::Default(), Font::BuiltIn()}) {
        for (const char32_t symbol : std::u32string_view(U"邮→×√·—…「」【】⚠")) {
            // Glyph 0 is what a font file shows for a character it lacks.
            EXPECT_NE(FontLibrary::Current().GlyphOf(font, true, symbol).index, 0u) << base::Encode(symbol);
        }
    }
}

TEST_F(TextLayouts, AFontThatIsNotInstalledIsOneWarningAndTheBuiltInFont) {
    game.WriteAsset("Lost.json", R"({"class": "Font", "families": ["No Such Family"]})");
    for (const bool bold : {false, true}) {
        EXPECT_EQ(Measured("邮件", {Assets::Load<Font>("Lost"), 20, bold}).x, 40);
    }
    // Two loads and two measurements may leave just one warning between them.
    EXPECT_THAT(game.log.Problems(), testing::ElementsAre(testing::HasSubstr("No Such Family")));
}

}  // namespace
}  // namespace engine
