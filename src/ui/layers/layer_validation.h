#pragma once

#include <string>
#include <vector>

namespace ui {

class UILayerRoots;

/// What would keep a built layer tree from sorting or from taking clicks, followed by a note on what is really there.
std::vector<std::string> FindLayerProblems(const UILayerRoots& roots);

}  // namespace ui
