#pragma once

#include "engine/engine.h"

namespace engine {

/// The work that the latest frame did, or that the current one has done so far.
class FrameStats final : public Service {
public:
    int drawCalls = 0;
    int textsLaidOut = 0;
    int texturesUploaded = 0;

    static FrameStats& Current() { return Engine::Current().Get<FrameStats>(); }

private:
    void PollInput() override { drawCalls = textsLaidOut = texturesUploaded = 0; }
};

}  // namespace engine
