/*
 * Each call collects the stops that are still open in the scene, takes the leftmost one, and
 * either walks towards it for a frame or uses it once the player is close enough. The stops are
 * read anew from the live scene each time, so only the set of heard talks is carried from call to
 * call. A talk is keyed by speaker and tree, so a speaker who now picks another tree becomes a
 * stop again.
 */
#include "support/game/bot_walker.h"

#include <algorithm>
#include <cmath>

#include "encounters/map/zone_interactable.h"
#include "engine/dialogue_tree/controller.h"
#include "engine/dialogue_tree/tree.h"
#include "engine/scene/scenes.h"
#include "world/dialogue/talk/dialogue_interactable.h"
#include "world/encounter/monster_encounter.h"

namespace test {
namespace {

using engine::Ref;
using engine::Scenes;
using world::DialogueInteractable;

constexpr float ArrivedWithin = 0.4f;
/// Long enough to leave the widest monster's zone from its middle.
constexpr float BackOffSeconds = 0.6f;

// A conditional tree wins over the controller's own. A speaker with neither gets an empty tree
// name, so it still has a key and is visited only once.
std::pair<int, std::string> NextTalkOf(Ref<DialogueInteractable> speaker) {
    const engine::DialogueTree* tree = world::DialogueSelector::Pick(speaker->conditionalTrees);
    if (!tree && speaker->treeController) tree = speaker->treeController->tree;
    return {speaker.InstanceId(), tree ? tree->Name() : ""};
}

}  // namespace

struct BotWalker::Stop {
    float x;
    Ref<engine::Component> object;
};

void BotWalker::Act() {
    const Ref<engine::Node> player = Scenes::FindByTag("Player");
    const std::vector<Stop> stops = StopsLeft();
    // A frame has to pass even with nothing to do, or a caller that loops on Act would see the
    // same scene for ever.
    if (!player || stops.empty()) return _hands.Game().Step();
    // Leftmost, not nearest: with the player at 5 and stops at 2 and 6, the bot walks back to 2.
    const Stop& next = *std::ranges::min_element(stops, {}, &Stop::x);
    const float way = next.x - player->WorldPosition().x;
    std::abs(way) > ArrivedWithin ? _hands.Walk(way < 0 ? -1 : 1) : Use(next);
}

std::vector<BotWalker::Stop> BotWalker::StopsLeft() const {
    std::vector<Stop> stops;
    const auto add = [&](Ref<engine::Component> object) {
        stops.push_back({object->Owner().WorldPosition().x, object});
    };
    for (const auto& speaker : DialogueInteractable::All()) {
        if (speaker->CanInteract() && !_heard.contains(NextTalkOf(speaker))) add(speaker);
    }
    for (const auto& monster : Scenes::FindAll<world::MonsterEncounter>()) add(monster);
    for (const auto& zone : Scenes::FindAll<encounters::ZoneInteractable>()) {
        if (!zone->Used()) add(zone);
    }
    return stops;
}

void BotWalker::Use(const Stop& stop) {
    if (stop.object.As<world::MonsterEncounter>()) {
        // Only a monster that has won lets the player stand inside it, and it fights again on being walked into.
        _hands.Walk(-1);
        return _hands.Game().Wait(BackOffSeconds);
    }
    // The key is taken before the interaction, while the selector still picks the tree that is
    // about to be heard.
    if (const auto speaker = stop.object.As<DialogueInteractable>()) _heard.insert(NextTalkOf(speaker));
    _hands.Interact();
}

}  // namespace test
