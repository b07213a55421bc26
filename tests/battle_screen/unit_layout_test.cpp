/*
 * Checks the layout arithmetic and text rules behind enemy slots, the enemy row, the buff grid and
 * the buff tooltip, as plain function calls with no scene. Tables pair inputs with expected
 * results, and several feed in NaN, which must still give finite positions. Rectangles are
 * compared exactly, row centres within a hundredth.
 */
#include <gmock/gmock.h>

#include "battle_screen/units/buff_grid.h"
#include "battle_screen/units/buff_tooltip_layout.h"
#include "battle_screen/units/enemy_row_plan.h"
#include "battle_screen/units/slot_layout.h"
#include "battle_screen/units/slot_text.h"
#include "support/log_capture.h"

namespace battle_screen {
namespace {

using engine::Rect;
using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;

// Takes a corner and a size, whereas Rect holds two corners: Box(-80, 126, 160, 16) runs from
// (-80, 126) to (80, 142).
Rect Box(float x, float y, float width, float height) {
    return {{x, y}, {x + width, y + height}};
}

TEST(SlotText, LinesBreakAfterASpaceWhereThereIsOneAndNeverInsideACharacter) {
    const struct {
        const char* text;
        int max;
        const char* wrapped;
    } cases[] = {
        {"", 8, ""},
        {"攻击 6 × 3 段", 8, "攻击 6 × \n3 段"},
        {"一二三四五六七八九十", 8, "一二三四五六七八\n九十"},
        {"一二 四五六七八", 8, "一二 四五六七八"},
        {"一二三四 　 五", 4, "一二三四\n五"},
        {"一二三四  ", 4, "一二三四"},
        {" 一二三四", 4, " 一二三\n四"},
        {"甲\r\n\r乙丙", 0, "甲\n\n乙丙"},
        {"一𠮷二", 2, "一\n𠮷\n二"},
        {"𠮷𠮷", 1, "𠮷\n𠮷"},
    };
    // At a limit of 8, the first eight characters of "攻击 6 × 3 段" end in "3", so the line breaks
    // after the space before it. Spaces that would begin the next line are dropped. 𠮷 counts as
    // two, yet stays whole even at a limit of 1. A limit of 0 turns wrapping off but still unifies
    // the line endings.
    for (const auto& [text, max, wrapped] : cases) EXPECT_EQ(slot_text::WrapByCharCount(text, max), wrapped) << text;
    EXPECT_EQ(slot_text::IntentRowCount(""), 1);
    EXPECT_EQ(slot_text::IntentRowCount("攻击 6 × \n3 段"), 2);
}

TEST(SlotLayout, TheStackOverTheHeadShrinksToTheRoomItHas) {
    using namespace slot_layout;
    EXPECT_EQ(EnemyHudShrink(1, 2, 1080, 700), 1);
    EXPECT_EQ(EnemyHudShrink(2, 2, 1080, 700), 0.53125f);
    EXPECT_EQ(EnemyHudShrink(3, 2, 1080, 1000), 0.2f);
    EXPECT_EQ(EnemyHudShrink(NAN, 0, NAN, NAN, 0), 1);

    EXPECT_EQ(HeadHpBarLocalRect(200, 0.5f), Box(-80, 126, 160, 16));
    EXPECT_EQ(HeadHpTextLocalRect(0, NAN), Box(-80, 88, 160, 40));
    EXPECT_EQ(HpVitalsLocalRects(HpVitalsPlacement::BelowSlot, 160).bar, Box(-80, -164, 160, 32));
    EXPECT_EQ(EnemyNameLocalRect(300), Box(-160, 94, 320, 52));
    EXPECT_EQ(EnemyIntentLocalRect(160, 2, 1), Box(-158, 172, 316, 100));
    // Centred on the given x of 1000: 842 + 316 / 2.
    EXPECT_EQ(EnemyIntentCanvasRect(2, 1, 0.5f, {1000, 500}), Box(842, 752, 316, 54));
    EXPECT_EQ(BuffGridLocalRect(160, 160, -1, 3, 1), Box(-127, -174, 254, 88));
}

TEST(EnemyRowPlan, ARowGivesUpItsGapsThenItsBandThenTheCanvas) {
    const struct {
        std::vector<float> widths;
        float areaCentre;
        std::vector<float> centres;
        const char* summary;
    } cases[] = {
        {{}, 1150, {}, "0 个 间距=0 总宽=0"},
        {{320, 480, 320}, 1150, {710, 1150, 1590}, "3 个 间距=40 总宽=1200"},
        {{320}, 1700, {1700}, "1 个 间距=40 总宽=320"},
        {{320}, 1800, {1720}, "1 个 间距=40 总宽=320"},
        {{0, NAN}, NAN, {1050, 1250}, "2 个 间距=40 总宽=360"},
        {std::vector(4, 352.0f), 1150, {596, 965.33f, 1334.67f, 1704}, "4 个 间距=17.3 总宽=1460（间隙已压缩）"},
        {std::vector(5, 320.0f),
         1150,
         {460, 780, 1100, 1420, 1740},
         "5 个 间距=0 总宽=1600（间隙已压缩）（已放宽到整块画布）"},
        {std::vector(5, 480.0f),
         1150,
         {0, 480, 960, 1440, 1920},
         "5 个 间距=0 总宽=2400（间隙已压缩）（已放宽到整块画布）（连画布都放不下，会出屏）"},
    };
    // Without squeezing, widths 320, 480 and 320 with gaps of 40 make 1200, so the row starts at
    // 1150 - 600 = 550 and the first centre is 710. The band runs from 420 to 1880: four widths of
    // 352 leave 1460 - 1408 = 52 for three gaps, 17.3 each. Five of 320 outgrow the band and may
    // use 20 to 1900; five of 480 outgrow that too and are centred on the canvas, spilling over
    // both edges. A width of 0 or NaN counts as 160.
    for (const auto& [widths, areaCentre, centres, summary] : cases) {
        const EnemyRowPlan plan = PlanEnemyRow(widths, 40, areaCentre, 1920, 1080);
        EXPECT_EQ(plan.ToString(), summary);
        EXPECT_THAT(plan.Centers, testing::Pointwise(testing::FloatNear(0.01f), centres)) << summary;
    }
}

TEST(EnemyRowPlan, OnlyARowThatLeavesItsBandIsWarnedOf) {
    test::LogCapture log;
    // Five of 280 fit the band once the gaps shrink to (1460 - 1400) / 4 = 15, which is logged but
    // is no problem. The other two widths leave the band and give one warning each, in this order.
    for (const float width : {280.0f, 320.0f, 480.0f}) {
        const std::vector widths(5, width);
        LogEnemyRow(PlanEnemyRow(widths, 40, 1150, 1920, 1080), widths, 1150, 1920);
    }
    EXPECT_TRUE(log.Has("（间隙被压缩）：[420..700]、[715..995]、"));
    EXPECT_THAT(log.Problems(), ElementsAre(HasSubstr("总宽 1600px）放不进"), HasSubstr("（1880px 可用）")));
}

TEST(BuffGrid, EveryBuffIsOnExactlyOnePageAndEveryPageOfSeveralCanBeTurned) {
    using namespace buff_grid;
    for (const auto& [columns, rows] : {std::pair{3, 1}, std::pair{4, 2}}) {
        for (int buffs = 0; buffs <= 20; ++buffs) {
            const int pages = PageCount(buffs, columns, rows);
            EXPECT_EQ(pages > 1, buffs > columns * rows);
            int next = 0;
            for (int page = 0; page < pages; ++page) {
                const int cells = CellCountOnPage(page, buffs, columns, rows);
                EXPECT_LE(cells, columns * rows);
                for (int cell = 0; cell < cells; ++cell) {
                    // With several pages, the last cell of each page turns the page and holds no
                    // buff. Three cells thus carry two buffs: five buffs make pages of 3, 3 and 2
                    // cells. The running count in next shows that no buff is skipped or repeated.
                    const bool turnsPage = pages > 1 && cell == cells - 1;
                    EXPECT_EQ(BuffIndexAt(cell, page, buffs, columns, rows), turnsPage ? -1 : next++);
                }
            }
            EXPECT_EQ(next, buffs);
        }
    }
    // A lone cell has no room for both a buff and a page turn, so it stays at one page however
    // many buffs there are.
    EXPECT_EQ(PageCount(5, 1, 1), 1);
}

TEST(BuffGrid, CellsAreCentredInAsManyColumnsAsFit) {
    using namespace buff_grid;
    EXPECT_THAT((std::vector{ColumnsFor(NAN), ColumnsFor(341), ColumnsFor(342), ColumnsFor(5000)}),
                ElementsAre(3, 3, 4, 6));
    // Cells are 78 wide with gaps of 10, so four need 342. Of 344, the spare 2 is split between
    // the sides, and cell 5, second in the second row, starts at 1 + 88 = 89.
    EXPECT_EQ(CellRect(5, 344, 4), Box(89, -166, 78, 78));
    EXPECT_EQ(BarContentHeight(0, 4, 2), 24);
    EXPECT_EQ(BarContentHeight(4, 4, 2), 88);
    EXPECT_EQ(BarContentHeight(9, 4, 2), 176);
}

TEST(BuffGrid, ABadgeCountsTurnsOrStacks) {
    const struct {
        bool shown, stacksAreDuration;
        int stacks, duration;
        const char* badge;
    } cases[] = {
        {false, true, 5, 3, "none"},  {true, true, 1, -1, "1"},   {true, true, 5, 3, "5"},
        {true, false, 1, -1, "none"}, {true, false, 2, -1, "×2"}, {true, false, 2, 3, "3"},
        {true, false, 2, 0, "none"},
    };
    for (const auto& [shown, stacksAreDuration, stacks, duration, badge] : cases) {
        // A negative duration is passed on as a flag, and then stacks are shown, though a single
        // one gets no badge. Where stacks are the duration, even 1 is shown.
        EXPECT_EQ(buff_grid::BadgeLabel(shown, stacksAreDuration, duration < 0, stacks, duration).value_or("none"),
                  badge);
    }
    EXPECT_EQ(buff_grid::GlyphOf("　𠮷利"), "𠮷");
    EXPECT_EQ(buff_grid::GlyphOf(" "), "？");
}

TEST(BuffTooltipLayout, ThePanelStandsBesideItsIconAndStaysOnTheCanvas) {
    const struct {
        Vec2 icon, canvas, corner;
    } cases[] = {
        {{100, 500}, {1920, 1080}, {188, 440}}, {{1700, 500}, {1920, 1080}, {1332, 440}},
        {{200, 10}, {500, 1080}, {140, 0}},     {{100, 1070}, {300, 1080}, {0, 980}},
        {{100, 500}, {1920, 60}, {188, 0}},     {{NAN, NAN}, {1920, 1080}, {368, 0}},
    };
    // The panel goes 8 to the right of the icon, tops level: 100 + 80 + 8 = 188 and 540 - 100 =
    // 440. Where it would cross the right edge it goes to the left, 1700 - 8 - 360 = 1332. If
    // neither side has room it is pushed back inside the canvas, and a canvas smaller than the
    // panel gives 0.
    for (const auto& [icon, canvas, corner] : cases) {
        EXPECT_EQ(buff_tooltip::Placement(Box(icon.x, icon.y, 80, 40), 360, 100, canvas.x, canvas.y),
                  Box(corner.x, corner.y, 360, 100))
            << icon.x << ", " << icon.y;
    }
    EXPECT_EQ(buff_tooltip::PlainTextOf("", "　"), "（未命名）\n（暂无效果说明）");
    EXPECT_EQ(buff_tooltip::PanelHeight("力量", "一\n二\n"), 100);
}

}  // namespace
}  // namespace battle_screen
