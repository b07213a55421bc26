/*
 * Reads, writes and deletes one text of the preference store by its key, saving after each change
 * and turning a failed save into an exception.
 */
#include "run/story/preference_entry.h"

#include "base/files.h"
#include "engine/preferences.h"

namespace run {
namespace {

using engine::Preferences;

void SaveOrThrow() {
    if (!Preferences::Save()) throw base::FileError("偏好文件写不进去");
}

}  // namespace

std::string PreferenceEntry::Read() const {
    return Preferences::GetString(_key);
}

void PreferenceEntry::Write(std::string text) const {
    Preferences::SetString(_key, std::move(text));
    SaveOrThrow();
}

void PreferenceEntry::Delete() const {
    // With no such key there is nothing to save, so this path cannot throw the file error.
    if (!Preferences::Has(_key)) return;
    Preferences::Delete(_key);
    SaveOrThrow();
}

}  // namespace run
