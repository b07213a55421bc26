#pragma once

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
    const Asset* LoadAny(std::string_view path, const AssetType& type);
    Asset* Adopt(std::unique_ptr<Asset> asset, std::string name);

private:
    void LoadJson(std::string_view path, const base::Path& file, const Asset*& entry);
    Asset* Keep(std::unique_ptr<Asset> asset, std::string_view path);

    std::vector<base::Path> _folders;
    /// By path with extension; a broken file is remembered as null.
    std::map<std::string, const Asset*> _loaded;
    std::vector<std::unique_ptr<Asset>> _owned;
};

}  // namespace engine
