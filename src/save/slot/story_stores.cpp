/*
 * Two stores of the same shape keep the progress and the name in separate JSON files of a shared
 * storage. Saving an empty value becomes a delete and loading an empty record answers none, so
 * callers meet a single form of nothing saved. Write and delete results are dropped here, because
 * the storage gives its own warning when one fails.
 */
#include "save/slot/story_stores.h"

#include "save/slot/slot_file.h"

namespace save {
namespace {

// Wraps the bare name in a record with a named field, which is the form the codec encodes.
struct PlayerNamePayload {
    std::string name;

    void VisitFields(engine::FieldVisitor& visit) { visit("name", name); }
};

}  // namespace

std::string SaveProgressStore::FilePath() const {
    return FilePathIn(_storage.get(), FileKey);
}

std::optional<run::GameProgressData> SaveProgressStore::TryLoad() {
    if (!_storage) return std::nullopt;
    const auto data = _storage->TryReadJson<run::GameProgressData>(FileKey);
    return data && !data->IsEmpty() ? data : std::nullopt;
}

void SaveProgressStore::Save(const run::GameProgressData& data) {
    if (data.IsEmpty()) return Delete();
    if (_storage) _storage->WriteJson(FileKey, data);
}

void SaveProgressStore::Delete() {
    if (_storage) _storage->Delete(FileKey);
}

std::string SavePlayerNameStore::FilePath() const {
    return FilePathIn(_storage.get(), FileKey);
}

std::optional<std::string> SavePlayerNameStore::TryLoad() {
    if (!_storage) return std::nullopt;
    const auto payload = _storage->TryReadJson<PlayerNamePayload>(FileKey);
    return payload && !payload->name.empty() ? std::optional(payload->name) : std::nullopt;
}

void SavePlayerNameStore::Save(const std::string& name) {
    if (name.empty()) return Delete();
    if (_storage) _storage->WriteJson(FileKey, PlayerNamePayload{name});
}

void SavePlayerNameStore::Delete() {
    if (_storage) _storage->Delete(FileKey);
}

}  // namespace save
