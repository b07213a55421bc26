#pragma once

namespace world {

/// The dialogue box, the talk-to components, and the conditions and actions that trees can name.
void RegisterTalkClasses();

}  // namespace world
