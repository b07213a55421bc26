#pragma once

#include <string>

#include "ui/screens/async_result.h"

namespace engine {
class Template;
}

namespace ui {

class UIRegistry;

/// Finds the template that a screen is built from. A null template means that there is none.
class IUIAssetLoader {
public:
    virtual ~IUIAssetLoader() = default;

    virtual bool Exists(const std::string& id) const = 0;
    virtual const engine::Template* LoadTemplate(const std::string& id) = 0;
    virtual AsyncResult<const engine::Template*> LoadTemplateAsync(const std::string& id) = 0;
    virtual void Release(const std::string& id) = 0;
};

/// Takes the template that the registry names, else the one in the asset folder "UI". A miss is reported once per id.
class ResourceFolderUIAssetLoader final : public IUIAssetLoader {
public:
    static constexpr const char* ResourceFolder = "UI";

    explicit ResourceFolderUIAssetLoader(const UIRegistry* registry = nullptr) : _registry(registry) {}

    static std::string BuildPath(const std::string& id);
    static void ResetStatics();

    bool Exists(const std::string& id) const override;
    const engine::Template* LoadTemplate(const std::string& id) override;
    /// Done on return.
    AsyncResult<const engine::Template*> LoadTemplateAsync(const std::string& id) override;
    void Release(const std::string&) override {}

private:
    const engine::Template* Find(const std::string& id) const;

    const UIRegistry* _registry;
};

}  // namespace ui
