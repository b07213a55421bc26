#pragma once

#include <vector>

#include "encounters/shop/panel_box.h"

namespace encounters {

/// Where everything lies on the shop panel that is built in code, measured from its centre.
struct ShopLayout {
    static constexpr float PanelWidth = 1700;
    static constexpr float PanelHeight = 900;
    static constexpr float TitleY = 420;
    static constexpr float GoldY = 366;
    static constexpr float HintY = -294;
    static constexpr float RemoveButtonY = -354;
    static constexpr float LeaveButtonY = -414;

    static constexpr float CardY = 172;
    static constexpr float CardSpacingMax = 250;
    static constexpr float CardBuyWidth = 200;
    static constexpr float CardBuyHeight = 40;
    static constexpr float CardBuyGap = 8;
    /// A card face with its border, at scale 1.
    static constexpr engine::Vec2 CardWhiteBaseSize{330, 450};

    static constexpr float ItemRowFirstY = -75;
    static constexpr float ItemRowLastY = -255;
    static constexpr float ItemRowStepMax = 56;

    static constexpr int RemoveColumns = 5;
    static constexpr int RemoveRowsPerPage = 7;
    static constexpr float RemoveStepX = 250;
    static constexpr float RemoveStepY = 68;
    static constexpr float RemoveFirstRowY = 170;

    static constexpr PanelBox Title{{0, TitleY}, {1500, 56}};
    static constexpr PanelBox GoldLine{{0, GoldY}, {1500, 40}};
    static constexpr PanelBox Hint{{0, HintY}, {1500, 36}};
    static constexpr PanelBox EmptyNotice{{0, 60}, {1400, 40}};
    static constexpr PanelBox CouponButton{{175, RemoveButtonY}, {330, 52}};
    static constexpr PanelBox LeaveButton{{0, LeaveButtonY}, {240, 52}};

    struct CardColumn {
        PanelBox face;
        PanelBox buy;
    };
    /// A relic's or a part's.
    struct ItemRow {
        PanelBox name;
        PanelBox effect;
        PanelBox icon;
        PanelBox buy;
    };

    static float ShopCardScale();
    static float CardSpacing(int cardCount);
    static float CardHalfHeight();
    /// From a card's centre down to that of its buy button.
    static float CardBuyOffsetY();
    static float ItemRowStep(int rowCount);

    static CardColumn CardAt(int index, int cardCount);
    static ItemRow RowAt(int index, int rowCount);
    static PanelBox RemoveButton(bool freeCardAvailable);
    /// `cell` counts from the start of the page.
    static PanelBox RemoveCell(int cell);
    static PanelBox CouponCell(int cell);

    /// Every box of the panel outside its two steps.
    static std::vector<NamedBox> LayoutRects(int cardCount, int rowCount, bool freeCardAvailable);
};

}  // namespace encounters
