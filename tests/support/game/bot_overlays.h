#pragma once

#include "support/target.h"

namespace test {

/// What a greedy player presses next on the front-most overlay: a reward, a picker, a shop or a charging post.
Target NextPressOnOverlay();

}  // namespace test
