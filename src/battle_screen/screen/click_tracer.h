#pragma once

#include "engine/input/key.h"

namespace engine {
class FieldVisitor;
}

namespace battle_screen {

/// Writes to the log whatever helps to find out why clicks on the battle screen get no reaction. Its times are real
/// seconds, and 0 switches each off.
class ClickTracer {
public:
    /// Logs the click diagnosis at once.
    engine::Key diagnoseKey = engine::Key::F3;
    /// From the request for the screen to the one diagnosis that is logged unasked.
    float autoDiagnoseAfter = 2;
    bool logClicks = false;
    float heartbeatInterval = 0;
    /// From the request for the screen to the check that it exists.
    float hudCheckAfter = 1;

    /// For a new fight.
    void Restart() { _progress = {}; }
    /// Once a frame.
    void Update(bool hudOpened);

    void VisitFields(engine::FieldVisitor& visit);

private:
    struct Progress {
        float hudOpenedFor = 0;
        float heartbeat = 0;
        bool hudChecked = false;
        bool diagnosed = false;
    };

    void RunTimers();
    void CheckHudArrived();
    void DumpClickDiagnosis(std::string_view reason);

    Progress _progress;
};

}  // namespace battle_screen
