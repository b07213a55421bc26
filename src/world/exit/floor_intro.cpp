/*
 * Plays a dialogue before a floor is entered and then runs the caller's commit, which loads the
 * scene. `TryStart` looks up the floor's entry and hands it to a driver on its own node; the
 * driver fades out, plays, commits, fades in and destroys itself. Failures along the way are
 * logged and passed over, so a broken intro does not keep the player from the floor. The shared
 * `running` flag admits one intro at a time and has to be cleared when that one ends.
 */
#include "world/exit/floor_intro.h"

#include "base/guarded.h"
#include "base/scope.h"
#include "engine/assets/assets.h"
#include "engine/assets/field_visitor.h"
#include "engine/dialogue_tree/tree.h"
#include "engine/scene/node.h"
#include "run/marks/scene_marks.h"
#include "ui/scenes/dialogue_ui_bootstrap.h"
#include "ui/scenes/scene_curtain.h"
#include "world/dialogue/dialogue_manager.h"

namespace world {
namespace {

using run::SceneMarks;
using ui::SceneCurtain;

constexpr std::string_view Tag = "[开场对话] ";
constexpr float FadeSeconds = 0.25f;

bool running = false;
bool missingLogged = false;

void Warn(std::string_view message) {
    base::LogWarning("{}{}", Tag, message);
}

// True when the step ended without throwing. That does not say the step did its work, so callers
// keep a separate flag, such as `opened` or `committed`.
bool WarnOnFailure(std::string_view complaint, const std::function<void()>& step) {
    return base::Guarded(std::string(Tag) += complaint, step, base::LogLevel::Warning);
}

/// Null when the floor has no intro, or has had it.
const FloorIntroTable::Entry* DueEntry(int floor) {
    const auto* table = engine::Assets::Load<FloorIntroTable>(FloorIntroFlow::ResourcePath);
    if (!table && base::FirstTime(missingLogged)) {
        base::LogInfo("{}没有开场对话表（{}）—— 所有楼层都按没有开场对话处理。", Tag, FloorIntroFlow::ResourcePath);
    }
    const FloorIntroTable::Entry* entry = table ? table->PickEntry(floor) : nullptr;
    // The mark matters only to entries that play once per run; the others are due at each arrival.
    const bool played = entry && entry->oncePerRun && SceneMarks::IsConsumedKey(FloorIntroFlow::MarkKey(floor));
    return played ? nullptr : entry;
}

}  // namespace

void FloorIntroTable::Entry::VisitFields(engine::FieldVisitor& visit) {
    visit("floor", floor);
    visit("tree", tree);
    visit("oncePerRun", oncePerRun);
}

const FloorIntroTable::Entry* FloorIntroTable::PickEntry(int floor) const {
    for (const std::optional<Entry>& entry : entries) {
        // Takes the first entry for the floor that has a tree. One without a tree does not hide a
        // later one: if floor 3 has such an entry and then a complete one, the second is returned.
        if (entry && entry->floor == floor && entry->tree) return &*entry;
    }
    return nullptr;
}

void FloorIntroTable::VisitFields(engine::FieldVisitor& visit) {
    visit("entries", entries);
}

bool FloorIntroFlow::TryStart(int floor, Commit commit) {
    if (!commit || !RuntimeEnabled) return false;
    // True tells the caller to wait; the new commit is dropped and the running intro keeps its
    // own.
    if (running) return true;
    const FloorIntroTable::Entry* entry = DueEntry(floor);
    if (!entry) return false;
    if (!ui::DialogueUIBootstrap::Ensure()) {
        Warn(base::Format("对话界面不可用 —— 跳过第 {} 层的开场对话，直接进楼层。", floor));
        return false;
    }

    engine::Ref<engine::Node> node;
    const bool started = WarnOnFailure("启动失败 → 跳过开场、直接进楼层：", [&] {
        node = engine::Node::Create("FloorIntroDriver");
        const auto driver = node->Add<FloorIntroDriver>();
        // Set before `Begin`, whose routine might finish within the call; set afterwards, the flag
        // could stay true with no intro left.
        running = true;
        driver->Begin(floor, entry->tree, entry->oncePerRun, std::move(commit));
    });
    if (started) return true;
    // Clears away a half-made start, so that the caller can commit by itself.
    if (node) node->Destroy();
    NotifyFinished();
    return false;
}

bool FloorIntroFlow::IsRunning() {
    return running;
}

void FloorIntroFlow::NotifyFinished() {
    running = false;
}

std::string FloorIntroFlow::MarkKey(int floor) {
    return base::Format("{}{}", MarkKeyPrefix, floor);
}

void FloorIntroFlow::ResetStatics() {
    running = false;
    missingLogged = false;
    RuntimeEnabled = true;
}

void FloorIntroDriver::Begin(int floor, const engine::DialogueTree* tree, bool oncePerRun,
                             FloorIntroFlow::Commit commit) {
    _floor = floor;
    _tree = tree;
    _oncePerRun = oncePerRun;
    _commit = std::move(commit);
    // The commit changes the scene, and the routine must outlive that to lift the curtain and
    // clear `running`.
    Owner().KeepAcrossScenes();
    StartRoutine(Run());
}

engine::Routine FloorIntroDriver::Run() {
    bool hasCurtain = false;
    // Without a curtain the rest still runs, and both fades are left out.
    WarnOnFailure("黑幕创建失败（跳过黑幕继续走流程）：", [&] { hasCurtain = SceneCurtain::Ensure(); });
    if (hasCurtain) co_await SceneCurtain::FadeToBlack(FadeSeconds);

    RaiseDialogueBox();
    if (OpenDialogue()) {
        co_await _watch.WaitForEnd();
        if (!_watch.HasEnded()) Warn("开播 5 秒内没有打开（界面一直占着暂停？）—— 跳过这段开场。");
    }
    _watch.Stop();

    // The scene changes at this frame's end, and the curtain is to lift on the new one.
    if (MarkAndCommit(_watch.HasEnded())) co_await engine::NextFrame{};
    if (hasCurtain) co_await SceneCurtain::FadeFromBlack(FadeSeconds);
    Finish();
}

bool FloorIntroDriver::OpenDialogue() {
    bool opened = false;
    WarnOnFailure("开播时异常 → 跳过这段开场：", [&] {
        const auto manager = DialogueManager::Instance();
        // These returns leave only the lambda, with `opened` still false, so `Run` goes straight
        // on to the commit.
        if (!manager) return Warn("DialogueManager 不可用 —— 跳过这段开场。");
        if (!_tree) return Warn("对话树为空 —— 跳过这段开场。");
        // Begun before the tree opens, so that the watch is in place when the dialogue starts.
        _watch.Begin(*manager, *_tree);
        opened = manager->OpenTreeAsset(_tree);
        if (!opened) Warn("开播失败（已有对话/界面占着暂停/队列满？）—— 跳过这段开场。");
    });
    return opened;
}

bool FloorIntroDriver::MarkAndCommit(bool played) {
    // The mark comes first, so that the save which follows the load has it.
    const std::string key = FloorIntroFlow::MarkKey(_floor);
    bool marked = false;
    // An intro that was skipped or timed out gets no mark and stays due.
    if (_oncePerRun && played) {
        WarnOnFailure("写开场标记失败（这一段下次可能会重播）：", [&] { marked = SceneMarks::MarkConsumedKey(key); });
    }
    bool committed = false;
    WarnOnFailure("提交加载时异常 → 已交给 FloorExit 自己的回滚：", [&] { committed = _commit(); });
    // Takes back just the mark written above, so the intro plays again when the player retries the
    // exit.
    if (marked && !committed) SceneMarks::ForgetConsumedKey(key);
    return committed;
}

void FloorIntroDriver::Finish() {
    if (!base::FirstTime(_finished)) return;
    LowerDialogueBox();
    SceneCurtain::HideNow();
    // Comes after the box and the curtain are put away, since clearing the flag lets a new intro
    // start.
    FloorIntroFlow::NotifyFinished();
    Owner().Destroy();
}

}  // namespace world
