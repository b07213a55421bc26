/*
 * Finds scene files by name and replaces the live scene with a newly built one. Request checks the
 * name and stores it; LoadRequested takes it later and builds the whole new tree before it unloads
 * the old scene, so a failed build leaves the nodes as they were.
 */
#include "engine/scene/scene_loader.h"

#include <algorithm>

#include "base/guarded.h"
#include "engine/assets/asset_store.h"
#include "engine/engine.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/tree_builder.h"

namespace engine {
namespace {

constexpr std::string_view Folder = "Scenes/";

std::string PathOf(std::string_view name) {
    return std::string(Folder) += name;
}

/// Null, after a report, when the scene cannot be built.
std::unique_ptr<Node> ReadScene(std::string_view name) {
    const FileLocation where{PathOf(name) + ".json"};
    const std::optional<base::Path> file = SceneLoader::FileOf(name);
    if (!file) where.Report("文件不见了");
    const std::optional<base::Json> json = file ? ReadJsonFile(*file, where) : std::nullopt;
    if (!json) return nullptr;
    std::unique_ptr<Node> holder;
    // If building throws, `holder` stays null, which LoadRequested takes as failure.
    if (const auto failure = base::Attempt([&] { holder = TreeBuilder::BuildScene(*json, where); })) {
        where.Report(failure->Text());
    }
    return holder;
}

}  // namespace

std::vector<std::string> SceneLoader::Names() {
    std::vector<std::string> names = Engine::Current().Store().List(Folder, ".json");
    // Cuts off the folder's seven characters: "Scenes/Town" becomes "Town".
    for (std::string& name : names) name.erase(0, Folder.size());
    return names;
}

std::optional<base::Path> SceneLoader::FileOf(std::string_view name) {
    // A name may come from a save, so it is looked up and never trusted as a path.
    const std::vector<std::string> names = Names();
    if (std::ranges::find(names, name) == names.end()) return std::nullopt;
    return Engine::Current().Store().FindFile(PathOf(name), ".json");
}

bool SceneLoader::Request(std::string_view name) {
    if (!FileOf(name)) {
        base::LogError("[场景] 没有名为「{}」的场景。", name);
        return false;
    }
    _requested = name;
    return true;
}

bool SceneLoader::LoadRequested() {
    if (!_requested) return false;
    // Cleared before anything is read, so a broken scene is not tried again by the next call, and
    // a request made by a callback below is kept for that call.
    const std::string name = *std::exchange(_requested, std::nullopt);
    std::unique_ptr<Node> holder = ReadScene(name);
    if (!holder) return false;

    SceneGraph::Current().UnloadScene();
    // Set before the insertion, so components that wake there already see the new name.
    _activeName = name;
    SceneGraph::Current().InsertScene(std::move(holder));
    base::Guarded(
        "[场景] 场景加载后的回调：", [&] { Loaded.Raise(name); }, base::LogLevel::Exception);
    return true;
}

}  // namespace engine
