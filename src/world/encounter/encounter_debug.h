#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace world {

class MonsterEncounter;

/// An encounter's commands for developers. They report to the log only, never to the encounters' file.
class EncounterDebug {
public:
    static std::vector<engine::DebugCommand> Commands(MonsterEncounter& encounter);

private:
    static void LogState(const MonsterEncounter& encounter);
    static void ForceIdle(MonsterEncounter& encounter);
};

}  // namespace world
