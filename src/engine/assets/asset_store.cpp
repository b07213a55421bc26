/*
 * Turns asset paths into shared objects that the store owns and caches. A load normalises the
 * path, looks in the cache, then finds the file and reads it through the class's own loader or as
 * JSON. A template is only created at that point; its content waits in `_unbuilt` until the
 * outermost load ends or Complete asks for it, which lets templates refer to each other in a
 * circle.
 */
#include "engine/assets/asset_store.h"

#include <algorithm>
#include <set>

#include "base/guarded.h"
#include "base/scope.h"
#include "base/text.h"
#include "engine/assets/assets.h"
#include "engine/assets/json_fields.h"
#include "engine/engine.h"
#include "engine/scene/template.h"

namespace engine {

// Only a whole `..` segment counts, so "a..b" passes while "a/../b" is refused even though it
// stays inside. The empty path passes, which lets List cover the whole folder.
bool AssetStore::IsSafePath(std::string_view path) {
    if (path.starts_with('/') || path.find('\0') != std::string_view::npos) return false;
    const std::vector<std::string> segments = base::Split(path, "/");
    return std::ranges::find(segments, "..") == segments.end();
}

std::optional<base::Path> AssetStore::FindFile(std::string_view path, std::string_view extension) const {
    if (!IsSafePath(path)) return std::nullopt;
    for (const base::Path& folder : _folders) {
        // Appended rather than set as an extension, so a dot in the name survives: "a.b" with
        // ".json" becomes "a.b.json".
        base::Path file = folder / (std::string(path) += extension);
        if (base::FileExists(file)) return file;
    }
    return std::nullopt;
}

std::vector<std::string> AssetStore::List(std::string_view folder, std::string_view extension) const {
    if (!IsSafePath(folder)) return {};
    std::set<std::string, base::OrdinalLess> paths;
    for (const base::Path& root : _folders) {
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator entry(root / folder, error), end; !error && entry != end;
             entry.increment(error)) {
            base::Path path = entry->path().lexically_relative(root);
            // "NAME.sprite.json" belongs to a picture and is no asset of its own.
            if (path.extension() != extension || path.stem().extension() == ".sprite") continue;
            paths.insert(path.replace_extension().string());
        }
    }
    return {paths.begin(), paths.end()};
}

const Asset* AssetStore::LoadAny(std::string_view path, const AssetType& type) {
    if (!IsSafePath(path)) return nullptr;
    // Read before the flag goes up, so that only the outermost of several nested loads works
    // through the queue. Building may queue further templates, so that loop takes the front afresh
    // each round.
    const bool outermost = !_loading;
    const base::ScopedFlag loading(_loading);
    // However a path is spelled, one file gives one object.
    const Asset* asset = Open(base::Path(path).lexically_normal().string(), type);
    while (outermost && !_unbuilt.empty()) Complete(_unbuilt.front().asset);
    return asset;
}

void AssetStore::Complete(const Asset* asset) {
    const auto found = std::ranges::find(_unbuilt, asset, &UnbuiltTemplate::asset);
    if (found == _unbuilt.end()) return;
    // Taken off the list before it runs: the build may queue more templates, which can invalidate
    // `found`, or ask for this same template again, which then returns at once.
    const std::function<void()> build = std::move(found->build);
    _unbuilt.erase(found);
    build();
}

const Asset* AssetStore::Open(const std::string& path, const AssetType& type) {
    const std::string fileName = std::string(path) += type.extension;
    if (const auto found = _loaded.find(fileName); found != _loaded.end()) return found->second;
    const std::optional<base::Path> file = FindFile(path, type.extension);
    if (!file) return nullptr;

    // Starts as null and stays so if loading fails, so a later request gets null without another
    // try; a missing file leaves no entry. The reference stays valid while nested loads add
    // entries, since a std::map does not move its elements.
    const Asset*& entry = _loaded[fileName];
    if (type.loadFile) {
        const auto load = [&] { entry = Keep(type.loadFile(*file), path); };
        base::Guarded(base::Format("[资源] {}：", fileName), load, base::LogLevel::Warning);
    } else {
        LoadJson(path, *file, entry);
    }
    return entry;
}

void AssetStore::LoadJson(std::string_view path, const base::Path& file, const Asset*& entry) {
    const FileLocation where{base::Format("{}.json", path)};
    std::optional<base::Json> json = ReadJsonFile(file, where);
    if (!json) return;
    std::unique_ptr<Asset> created = CreateAuthored<Asset>(*json, where);
    if (!created) return;

    // Entered before its fields are read, so that references may lead back to it.
    Asset* asset = Keep(std::move(created), path);
    entry = asset;
    if (auto* nodeTemplate = dynamic_cast<Template*>(asset)) {
        _unbuilt.push_back({asset, [=, json = std::move(*json)] { nodeTemplate->Build(json, where); }});
    } else {
        ReadAuthored(*asset, *json, where);
    }
}

Asset* AssetStore::Keep(std::unique_ptr<Asset> asset, std::string_view path) {
    asset->_path = path;
    return Adopt(std::move(asset), base::Path(path).filename().string());
}

// An asset made at run time comes straight here and gets neither a path nor a cache entry, so Load
// does not return it.
Asset* AssetStore::Adopt(std::unique_ptr<Asset> asset, std::string name) {
    asset->_name = std::move(name);
    return _owned.emplace_back(std::move(asset)).get();
}

const Asset* Assets::Load(std::string_view path, const AssetType& type) {
    if (!AssetStore::IsSafePath(path)) {
        base::LogError("[资源] 路径不能指向资源文件夹之外：{}", path);
        return nullptr;
    }
    AssetStore& store = Engine::Current().Store();
    const Asset* asset = store.LoadAny(path, type);
    // Matters inside another load, where LoadAny leaves a template unbuilt.
    store.Complete(asset);
    // Classes read from JSON share one cache entry per path, so the object may be of another class
    // than the one asked for, and the caller's static_cast relies on this test.
    return asset && type.accepts(*asset) ? asset : nullptr;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    return Engine::Current().Store().List(folder, extension);
}

Asset* Assets::Adopt(std::unique_ptr<Asset> asset, std::string name) {
    return Engine::Current().Store().Adopt(std::move(asset), std::move(name));
}

std::unique_ptr<TextAsset> TextAsset::LoadFile(const std::filesystem::path& file) {
    auto asset = std::make_unique<TextAsset>();
    asset->text = base::ReadFile(file);
    return asset;
}

}  // namespace engine
