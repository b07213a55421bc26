#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/authored.h"

namespace engine {

/// Shared, read-only content. The store keeps every asset for as long as the game runs, so `const T*` is the way to
/// hold one, and pointers compare by identity.
///
/// A subclass is read from "PATH.json" unless it declares a file type of its own:
///     static constexpr std::string_view Extension = ".png";
///     static std::unique_ptr<Sprite> LoadFile(const std::filesystem::path& file);  // throws when it is unreadable
class Asset : public Authored {
public:
    /// The file's name without folder and extension, or the name it was made with.
    const std::string& Name() const { return _name; }
    /// Empty for an asset made at run time.
    const std::string& AssetPath() const { return _path; }

protected:
    Asset() = default;
    explicit Asset(std::string name) : _name(std::move(name)) {}

private:
    friend class AssetStore;

    std::string _name;
    std::string _path;
};

/// What the store needs to know of an asset class.
struct AssetType {
    const std::type_info& info;
    std::string_view extension;
    /// Null for the classes that are read from JSON.
    std::unique_ptr<Asset> (*loadFile)(const std::filesystem::path&);
    bool (*accepts)(const Asset&);

    template <class T>
    static AssetType Of() {
        constexpr auto isInstance = [](const Asset& asset) { return IsA<T>(&asset); };
        if constexpr (requires { T::Extension; }) {
            return {typeid(T), T::Extension,
                    [](const std::filesystem::path& file) -> std::unique_ptr<Asset> { return T::LoadFile(file); },
                    isInstance};
        } else {
            return {typeid(T), ".json", nullptr, isInstance};
        }
    }
};

/// The content of "PATH.txt", byte for byte.
class TextAsset final : public Asset {
public:
    static constexpr std::string_view Extension = ".txt";
    static std::unique_ptr<TextAsset> LoadFile(const std::filesystem::path& file);

    std::string text;
};

}  // namespace engine
