#pragma once

namespace rules {

/// Lets asset files name the buff classes, those of the cyber parts included, and the container.
void RegisterBuffClasses();

void ResetBuffStatics();

}  // namespace rules
