#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "world/dialogue/tree_watch.h"

namespace world {

/// The dialogues that play on the way to each floor.
class FloorIntroTable final : public engine::Asset {
public:
    struct Entry {
        /// The floor that is arrived on.
        int floor = 0;
        const engine::DialogueTree* tree = nullptr;
        bool oncePerRun = true;

        void VisitFields(engine::FieldVisitor& visit);
    };

    std::vector<std::optional<Entry>> entries;

    /// The first entry for the floor that has a tree; null when there is none.
    const Entry* PickEntry(int floor) const;

    void VisitFields(engine::FieldVisitor& visit) override;
};

/// Plays a floor's intro over the black curtain, before that floor is loaded.
class FloorIntroFlow {
public:
    /// Changes the floor; true when the next scene is on its way.
    using Commit = std::function<bool()>;

    static constexpr std::string_view ResourcePath = "Dialogues/FloorIntroTable";
    static constexpr std::string_view MarkKeyPrefix = "FloorIntro::";

    /// Off, no intro starts.
    static inline bool RuntimeEnabled = true;

    /// True when an intro has taken over, and will commit; false when the caller has to.
    static bool TryStart(int floor, Commit commit);
    static bool IsRunning();
    static void NotifyFinished();
    /// The scene mark of an intro that plays once in a run.
    static std::string MarkKey(int floor);

    static void ResetStatics();
};

/// Runs one intro. It outlives the floor that is left, to lift the curtain on the next. Whatever goes wrong with the
/// dialogue, it commits once; only being destroyed from outside keeps it from that.
class FloorIntroDriver final : public engine::Component {
public:
    void Begin(int floor, const engine::DialogueTree* tree, bool oncePerRun, FloorIntroFlow::Commit commit);

private:
    void OnDestroy() override { Finish(); }

    engine::Routine Run();
    bool OpenDialogue();
    bool MarkAndCommit(bool played);
    void Finish();

    int _floor = 0;
    const engine::DialogueTree* _tree = nullptr;
    bool _oncePerRun = true;
    FloorIntroFlow::Commit _commit;
    TreeWatch _watch;
    bool _finished = false;
};

}  // namespace world
