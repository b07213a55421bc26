#pragma once

#include <string>

namespace ui {

class UILayerRoots;

/// Logs and answers a report on why the UI under the mouse does or does not take clicks: a warning when nothing there
/// does. It changes nothing. `layers` may be null.
std::string DiagnoseClicks(const UILayerRoots* layers);

}  // namespace ui
