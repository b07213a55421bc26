#pragma once

#include "base/enum_names.h"

namespace engine {

// clang-format off
BASE_ENUM(Key, None,
          A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
          Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
          F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
          Escape, Return, KeypadEnter, Space, Tab, Backspace, Delete, BackQuote,
          LeftArrow, RightArrow, UpArrow, DownArrow, Home, End, PageUp, PageDown,
          LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt);
// clang-format on

BASE_ENUM(MouseButton, Left, Right, Middle);

/// Among pointers, fingers count from 0.
inline constexpr int MousePointerId = -1;

}  // namespace engine
