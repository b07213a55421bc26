#include "rules/buffs/buff_data.h"

#include "engine/assets/field_visitor.h"
#include "engine/draw/sprite.h"

namespace rules {

void BuffData::VisitFields(engine::FieldVisitor& visit) {
    visit("id", id);
    visit("displayName", displayName);
    visit("description", description);
    visit("icon", icon);
    visit("kind", kind);
    visit("stackable", stackable);
    visit("maxStacks", maxStacks);
    visit("showStacks", showStacks);
    visit("decayTiming", decayTiming);
    visit("priority", priority);
}

}  // namespace rules
