#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// Loads assets by their path below the data folder, without extension. One path and type always give one object.
class Assets {
public:
    /// Null, silently, when there is no such file or it holds another class; null after one report when it is broken.
    template <class T>
    static const T* Load(std::string_view path) {
        return static_cast<const T*>(Load(path, AssetType::Of<T>()));
    }

    /// Every `T` in a folder and the folders below it, sorted by path.
    template <class T>
    static std::vector<const T*> LoadAll(std::string_view folder) {
        std::vector<const T*> assets;
        for (const std::string& path : List(folder, AssetType::Of<T>().extension)) {
            if (const T* asset = Load<T>(path)) assets.push_back(asset);
        }
        return assets;
    }

    /// Makes an asset at run time; the store keeps it like any other.
    template <class T>
    static T* Create(std::string name) {
        return static_cast<T*>(Adopt(std::make_unique<T>(), std::move(name)));
    }

    /// The sorted paths of the files with this extension in and below a folder; "" is the whole data folder.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

private:
    static const Asset* Load(std::string_view path, const AssetType& type);
    static Asset* Adopt(std::unique_ptr<Asset> asset, std::string name);
};

}  // namespace engine
