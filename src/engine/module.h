#pragma once

namespace engine {

/// Lets asset files name the engine's own components and assets.
void RegisterEngineClasses();

}  // namespace engine
