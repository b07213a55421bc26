#pragma once

#include <string>
#include <string_view>

namespace engine {
class FieldVisitor;
}

namespace run {

class ContinueKinds {
public:
    static constexpr std::string_view Battle = "battle";
    static constexpr std::string_view Scene = "scene";

    static bool IsBattle(std::string_view kind) { return kind == Battle; }
    static bool IsScene(std::string_view kind) { return kind == Scene; }
};

/// What it takes to fight a battle again from its start.
struct BattleEntrySnapshot {
    std::string sceneName;
    /// The encounter's scene mark key.
    std::string encounterKey;
    int encounterGroupIndex = -1;
    int battleIndex = -1;
    int floor = 1;

    void VisitFields(engine::FieldVisitor& visit);
};

/// Where a saved run goes on: in a scene, or at the start of a battle in it.
struct ContinuePointSnapshot {
    /// One of `ContinueKinds`, or empty.
    std::string kind;
    std::string sceneName;
    BattleEntrySnapshot battleEntry;

    // Both trim their texts, and give the empty point when one is blank.
    static ContinuePointSnapshot ForScene(std::string_view sceneName);
    static ContinuePointSnapshot ForBattle(std::string_view sceneName, std::string_view encounterKey,
                                           int encounterGroupIndex, int battleIndex, int floor);

    bool IsEmpty() const { return kind.empty(); }

    void VisitFields(engine::FieldVisitor& visit);
};

}  // namespace run
