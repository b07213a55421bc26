/*
 * Keeps the preferences in memory as a map of JSON values, read from one file when the
 * `PreferenceFile` service is made and written back by `Save` or by its destructor. The static
 * calls go through `File()`, which gets the service from the current engine, so an engine must
 * exist. `_changed` records whether memory holds something the file does not.
 */
#include "engine/preferences.h"

#include <map>

#include "base/guarded.h"
#include "base/json.h"
#include "engine/engine.h"

namespace engine {
namespace {

using base::Json;

class PreferenceFile final : public Service {
public:
    PreferenceFile() : _path(Application::PersistentFolder() / "preferences.json") {
        if (!base::FileExists(_path)) return;
        // An error in `Read` becomes a warning and leaves the map empty, since entries are
        // inserted only after parsing succeeds. The damaged file stays on disk until a later
        // change is saved over it.
        base::Guarded(
            "[偏好] 偏好文件已损坏，按空的处理：", [this] { Read(); }, base::LogLevel::Warning);
    }
    ~PreferenceFile() override { Save(); }

    const Json* Find(std::string_view key) const {
        const auto found = _entries.find(key);
        return found == _entries.end() ? nullptr : &found->second;
    }

    void Set(std::string_view key, Json value) {
        _entries[std::string(key)] = std::move(value);
        _changed = true;
    }

    // `|=` keeps an earlier change pending even when this key was absent.
    void Delete(std::string_view key) { _changed |= _entries.erase(std::string(key)) > 0; }

    bool Save() {
        const auto write = [this] { Write(); };
        // A failed write leaves `_changed` set, so the next call tries again; with nothing changed
        // the disk is not touched and the answer is true.
        if (_changed) _changed = !base::Guarded("[偏好] 保存失败：", write, base::LogLevel::Warning);
        return !_changed;
    }

private:
    void Read() {
        const Json json = Json::Parse(base::ReadFile(_path));
        const auto* members = json.As<Json::Object>();
        if (!members) throw base::JsonError("应当是一个对象");
        _entries.insert(members->begin(), members->end());
    }

    void Write() const {
        base::CreateFolders(_path.parent_path());
        base::ReplaceFile(_path, Json(Json::Object(_entries.begin(), _entries.end())).ToText());
    }

    base::Path _path;
    std::map<std::string, Json, std::less<>> _entries;
    bool _changed = false;
};

PreferenceFile& File() {
    return Engine::Current().Get<PreferenceFile>();
}

template <class T>
const T* FindAs(std::string_view key) {
    const Json* entry = File().Find(key);
    return entry ? entry->As<T>() : nullptr;
}

}  // namespace

bool Preferences::Has(std::string_view key) {
    return File().Find(key) != nullptr;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const auto* value = FindAs<std::string>(key);
    return value ? *value : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const auto* value = FindAs<int64_t>(key);
    // A stored number outside `int`, such as 3000000000 where `int` has 32 bits, gives the
    // fallback instead of a truncated value.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

void Preferences::SetString(std::string_view key, std::string value) {
    File().Set(key, Json(std::move(value)));
}

void Preferences::SetInt(std::string_view key, int value) {
    File().Set(key, Json(int64_t{value}));
}

void Preferences::Delete(std::string_view key) {
    File().Delete(key);
}

bool Preferences::Save() {
    return File().Save();
}

}  // namespace engine
