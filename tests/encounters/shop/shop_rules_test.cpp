/*
 * Checks the shop's layout arithmetic: a few positions by number, then whole layouts for overlap,
 * from a full stock to an empty one.
 */
#include <gtest/gtest.h>

#include "encounters/shop/plain/shop_layout.h"
#include "encounters/shop/shelf/shelf_rules.h"
#include "encounters/shop/shelf/shop_info_area.h"

namespace encounters {
namespace {

void ExpectClearOfEachOther(const std::vector<NamedBox>& boxes) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Boxes may touch.
        const engine::Rect inner =
            engine::Rect::Around(boxes[i].area.Centre(), boxes[i].area.Size() - engine::Vec2{0.1f, 0.1f});
        // Looks at earlier boxes alone, which covers each pair once.
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(inner.Overlaps(boxes[j].area)) << boxes[i].name << " " << boxes[j].name;
    }
}

TEST(ShopLayout, LongRowsCloseUpAndAFullStockFitsWithoutOverlap) {
    EXPECT_EQ(ShopLayout::CardAt(0, 5).buy.position.x, -500);
    EXPECT_NEAR(ShopLayout::CardAt(0, 5).buy.position.y, -18, 0.01);
    // Five cards stand 250 apart, the first at -2 * 250 = -500; seven have to move closer.
    EXPECT_NEAR(ShopLayout::CardSpacing(7), 243.7, 0.05);
    EXPECT_EQ(ShopLayout::RowAt(3, 4).buy.position.y, -243);
    EXPECT_EQ(ShopLayout::RowAt(4, 5).buy.position.y, -255);

    ExpectClearOfEachOther(ShopLayout::LayoutRects(5, 4, true));
    ExpectClearOfEachOther(ShopLayout::LayoutRects(0, 0, false));
    ExpectClearOfEachOther(ShopInfoArea::InfoLayoutRects());
}

}  // namespace
}  // namespace encounters
