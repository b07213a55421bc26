/*
 * Finds the template for a screen id, first in the registry and then in the asset folder. Exists
 * and LoadTemplate share Find, and the asynchronous form wraps the finished result of
 * LoadTemplate.
 */
#include "ui/screens/ui_asset_loader.h"

#include <set>

#include "base/log.h"
#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "ui/screens/ui_registry.h"

namespace ui {
namespace {

// Shared by all loaders, so a second loader does not report the same id again until ResetStatics.
std::set<std::string> reportedOnce;

}  // namespace

std::string ResourceFolderUIAssetLoader::BuildPath(const std::string& id) {
    return id.empty() ? ResourceFolder : base::Format("{}/{}", ResourceFolder, id);
}

void ResourceFolderUIAssetLoader::ResetStatics() {
    reportedOnce.clear();
}

bool ResourceFolderUIAssetLoader::Exists(const std::string& id) const {
    // An empty id must stop here: BuildPath would turn it into the bare folder name.
    return !id.empty() && Find(id);
}

const engine::Template* ResourceFolderUIAssetLoader::LoadTemplate(const std::string& id) {
    if (id.empty()) {
        base::LogError("[UI] 加载界面失败：id 为空。");
        return nullptr;
    }
    const engine::Template* found = Find(id);
    // The insert runs only after a miss, so an id that was found can still be reported later.
    if (!found && reportedOnce.insert(id).second) {
        const bool registered = _registry && _registry->Contains(id);
        base::LogError("[UI] 找不到界面模板：id '{}'。{}，资源路径「{}」下也没有。", id,
                       registered ? "它的注册条目没有指定模板" : "它没有在 UIRegistry 里注册", BuildPath(id));
    }
    return found;
}

AsyncResult<const engine::Template*> ResourceFolderUIAssetLoader::LoadTemplateAsync(const std::string& id) {
    return AsyncResult<const engine::Template*>::Completed(LoadTemplate(id));
}

const engine::Template* ResourceFolderUIAssetLoader::Find(const std::string& id) const {
    const engine::Template* registered = UIRegistry::EntryOrDefault(_registry, id).screenTemplate;
    return registered ? registered : engine::Assets::Load<engine::Template>(BuildPath(id));
}

}  // namespace ui
