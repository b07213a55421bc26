/*
 * Wires a save slot into the running game and takes it out again. Attaching goes in stages: the
 * storage, then the stores for story progress and the protagonist's name, then the save system
 * that the title page and the automatic saves use. A failure in the first two stages ends the
 * attempt, while one in the last is only logged. The remembered slot number tells whether anything
 * is attached.
 */
#include "save/save_bootstrap.h"

#include "base/guarded.h"
#include "run/story/game_meta_flag.h"
#include "run/story/game_progress.h"
#include "save/save_system.h"
#include "save/slot/story_stores.h"

namespace save {
namespace {

using base::Format;
using run::GameProgress;
using run::PlayerName;

std::optional<int> attachedSlot;

// Runs one stage and answers whether it succeeded. An exception becomes a warning, so start-up
// goes on without saving.
bool AttemptOrStayInMemory(std::string_view what, const std::function<void()>& step) {
    const auto failure = base::Attempt(step);
    if (failure) LogWarning(Format("{}（{}），这一局不落盘：剧情进度 / 主角名只留在内存里。", what, failure->Text()));
    return !failure;
}

void AttachStores(const std::shared_ptr<SaveStorage>& storage) {
    GameProgress::AttachStore(std::make_shared<SaveProgressStore>(storage), true);
    PlayerName::AttachStore(std::make_shared<SavePlayerNameStore>(storage), true);
}

// The gateway gets its reader only after the system is subscribed, so an exception before that
// does not set a new reader.
void AttachSystem(int slot) {
    const auto system = SaveSystem::ForSlot(slot);
    system->AttachToRuntime();
    SaveGateway::Reader = system;
    LogInfo(Format(
        "存档系统已接上：「继续委托」读写 {}；场景加载后自动存「场景点」，战斗暂停页「返回主界面」存「战斗点」。",
        system->Slot().SlotPath()));
}

}  // namespace

// The flag that outlives a run is enabled on its own: its failure does not prevent the slot from
// being attached.
void SaveBootstrap::AttachOnPlay() {
    if (const auto failure = base::Attempt(run::GameMetaFlag::EnableRuntime)) {
        LogWarning(Format("启用跨周目标记失败（{}），这一局二周目判定会一直按「没通关过」处理。", failure->Text()));
    }
    if (AutoAttachOnPlay) Attach(DefaultSlot);
}

void SaveBootstrap::FallbackFirstSceneOnPlay() {
    SaveSystem::NotifyAfterSceneLoadFallback();
}

// Only forgets the slot number; `Detach` is what disconnects the stores and the system.
void SaveBootstrap::ResetOnPlay() {
    attachedSlot.reset();
}

bool SaveBootstrap::Attach(int slot) {
    if (attachedSlot == slot) return true;

    std::shared_ptr<SaveStorage> storage;
    if (!AttemptOrStayInMemory("建立存档目录失败", [&] { storage = SaveStorage::ForSlot(slot); })) return false;
    if (!AttemptOrStayInMemory("接存档后端失败", [&] { AttachStores(storage); })) return false;
    // From here the slot counts as attached, because the stores are in place. The answer is true
    // even if the save system fails to connect below.
    attachedSlot = slot;

    if (const auto failure = base::Attempt([&] { AttachSystem(slot); })) {
        LogWarning(Format("接存档系统失败（{}），这一局不落盘：读档 / 写档都不可用，游戏照常玩。", failure->Text()));
    }
    LogInfo(Format("已接上存档后端：{}（剧情进度：{}；主角名：{}{}）", storage->Root().string(),
                   GameProgress::Describe(), PlayerName::Get(), PlayerName::HasName() ? "" : "【还没起名】"));
    return true;
}

void SaveBootstrap::Detach() {
    // Without an attached slot nothing is touched, including stores or a reader that someone else
    // has set.
    if (!IsAttached()) return;
    GameProgress::DetachStore();
    PlayerName::DetachStore();
    SaveSystem::DetachRuntime();
    SaveGateway::Reader = nullptr;
    attachedSlot.reset();
}

bool SaveBootstrap::IsAttached() {
    return attachedSlot.has_value();
}

int SaveBootstrap::AttachedSlot() {
    return attachedSlot.value_or(-1);
}

}  // namespace save
