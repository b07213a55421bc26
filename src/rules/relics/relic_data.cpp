/*
 * Lists a relic's asset fields and settles what stands in for a blank text. The fallbacks chain: a
 * blank display name gives way to the id, and a blank id to the asset's name.
 */
#include "rules/relics/relic_data.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/assets/field_visitor.h"
#include "engine/draw/sprite.h"

namespace rules {

std::string RelicLogLine(std::string_view relicName, std::string_view message) {
    return base::Format("[遗物] 「{}」：{}", relicName, message);
}

void RelicData::VisitFields(engine::FieldVisitor& visit) {
    visit("id", id);
    visit("displayName", displayName);
    visit("description", description);
    visit("icon", icon);
    visit("bossRelic", bossRelic);
}

const std::string& RelicData::Id() const {
    return base::IsBlank(id) ? Name() : id;
}

const std::string& RelicData::DisplayName() const {
    return base::IsBlank(displayName) ? Id() : displayName;
}

}  // namespace rules
