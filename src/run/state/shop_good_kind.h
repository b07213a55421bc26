#pragma once

#include "base/enum_names.h"

namespace run {

/// What an offer on a shop's shelf is. The shop's panels and the visit that the run keeps share this one type.
BASE_ENUM(ShopGoodKind, Card, Relic, Part);

}  // namespace run
