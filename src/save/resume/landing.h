#pragma once

namespace save {

class SlotFile;
struct ContinuePlan;

/// The second half of a continue, once its scene has started: pins the seed and, for a battle point, fights that battle
/// again. When the battle cannot be restarted the run stays in the scene, and the slot is rewritten to say so.
void Land(const ContinuePlan& plan, const SlotFile& slot);

}  // namespace save
