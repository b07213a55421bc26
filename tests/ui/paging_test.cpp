/*
 * Checks that a wanted page is cut to the pages there are, giving page, first index, end index and
 * page count.
 */
#include <gtest/gtest.h>

#include "ui/lists/paging.h"

namespace {

using namespace ui;

TEST(Paging, ThePageIsKeptInsideTheList) {
    EXPECT_EQ(ResolvePage(0, 14, 3), (CardPage{0, 0, 0, 1}));
    EXPECT_EQ(ResolvePage(30, 14, -2), (CardPage{0, 0, 14, 3}));
    // 30 entries make 3 pages of 14, so page 9 becomes 2.
    EXPECT_EQ(ResolvePage(30, 14, 9), (CardPage{2, 28, 30, 3}));
    EXPECT_EQ(ResolvePage(28, 14, 2), (CardPage{1, 14, 28, 2}));
    // A page size of 0 counts as 1.
    EXPECT_EQ(ResolvePage(3, 0, 1), (CardPage{1, 1, 2, 3}));
}

}  // namespace
