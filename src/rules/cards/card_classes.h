#pragma once

namespace rules {

/// Lets asset files name every card mechanic, decks and reward pools.
void RegisterCardClasses();

}  // namespace rules
