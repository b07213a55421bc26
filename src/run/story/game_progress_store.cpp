/*
 * Converts story progress to JSON text and back, and keeps that text in a preference entry.
 * Progress without a flag or a counter is treated as nothing stored, both when saving and when
 * loading.
 */
#include "run/story/game_progress_store.h"

#include "base/guarded.h"
#include "engine/assets/records.h"

namespace run {

void FlagEntry::VisitFields(engine::FieldVisitor& visit) {
    visit("name", name);
    visit("value", value);
}

void CounterEntry::VisitFields(engine::FieldVisitor& visit) {
    visit("name", name);
    visit("value", value);
}

std::optional<GameProgressData> GameProgressData::FromJson(std::string_view json) {
    std::optional<GameProgressData> data;
    if (json.empty()) return data;
    // The assignment happens only after decoding has succeeded, so a failure leaves `data` at
    // none.
    if (const auto failure = base::Attempt([&] { data = engine::FromJson<GameProgressData>(json); })) {
        base::LogWarning("[剧情进度] 存档里的进度读不出来（{}），当作没有进度。", failure->message);
    }
    return data;
}

std::string GameProgressData::ToJson() const {
    return engine::ToJson(*this);
}

void GameProgressData::VisitFields(engine::FieldVisitor& visit) {
    visit("flags", flags);
    visit("counters", counters);
}

std::optional<GameProgressData> PrefsProgressStore::TryLoad() {
    // An absent entry reads as empty text, for which `FromJson` answers none without a warning.
    const std::optional<GameProgressData> data = GameProgressData::FromJson(_entry.Read());
    return data && !data->IsEmpty() ? data : std::nullopt;
}

void PrefsProgressStore::Save(const GameProgressData& data) {
    // An empty record is never written; deleting the entry also removes older progress that would
    // otherwise load again.
    if (data.IsEmpty()) {
        Delete();
    } else {
        _entry.Write(data.ToJson());
    }
}

}  // namespace run
