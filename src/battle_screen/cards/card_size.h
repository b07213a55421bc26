#pragma once

#include "base/enum_names.h"

namespace battle_screen {

/// The sizes in which the screens show a card face; `CardView::ScaleOf` has the factors.
BASE_ENUM(CardSizeTier, Large, Medium, Small, Shop);

}  // namespace battle_screen
