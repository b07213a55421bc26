#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "base/files.h"
#include "engine/assets/asset.h"

namespace engine {

/// Owns every asset. Game code goes through `Assets`.
class AssetStore {
public:
    /// An earlier folder hides the same path in a later one.
    explicit AssetStore(std::vector<base::Path> folders) : _folders(std::move(folders)) {}

    /// Whether a path stays inside the asset folder.
    static bool IsSafePath(std::string_view path);

    std::optional<base::Path> FindFile(std::string_view path, std::string_view extension) const;
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    /// Whatever class the file holds; null when it is missing, or broken, which is reported the first time.
    /// A template that is asked for during another load stays empty until that load ends, so that it may include the
    /// very template that refers to it.
    const Asset* LoadAny(std::string_view path, const AssetType& type);
    /// Builds such a template now, for a caller that has to look inside. Any other asset is left alone.
    void Complete(const Asset* asset);
    Asset* Adopt(std::unique_ptr<Asset> asset, std::string name);

private:
    struct UnbuiltTemplate {
        const Asset* asset;
        std::function<void()> build;
    };

    const Asset* Open(const std::string& path, const AssetType& type);
    void LoadJson(std::string_view path, const base::Path& file, const Asset*& entry);
    Asset* Keep(std::unique_ptr<Asset> asset, std::string_view path);

    std::vector<base::Path> _folders;
    /// By path with extension; a broken file is remembered as null.
    std::map<std::string, const Asset*> _loaded;
    std::vector<std::unique_ptr<Asset>> _owned;
    std::vector<UnbuiltTemplate> _unbuilt;
    bool _loading = false;
};

}  // namespace engine
