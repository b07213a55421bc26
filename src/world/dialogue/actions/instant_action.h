#pragma once

#include "engine/dialogue_tree/task.h"

namespace world {

/// An action that is over at once, and lets the dialogue go on even when it could not do its work.
class InstantAction : public engine::ActionTask {
protected:
    virtual void Perform() = 0;

private:
    void OnExecute() final {
        Perform();
        EndAction(true);
    }
};

}  // namespace world
