#pragma once

#include <memory>

#include "save/slot/save_slot_data.h"
#include "save/storage/save_storage.h"

namespace save {

/// The file that holds a slot's run. Nothing is cached: every read goes to the disk.
class SlotFile {
public:
    static constexpr std::string_view SlotFileKey = "slot.json";

    /// Without a storage nothing is ever saved.
    explicit SlotFile(std::shared_ptr<SaveStorage> storage) : _storage(std::move(storage)) {}

    const std::shared_ptr<SaveStorage>& Storage() const { return _storage; }
    std::string SlotPath() const;

    bool WriteSlot(const SaveSlotData& data) const;
    /// On failure `error` is for the player.
    std::optional<SaveSlotData> TryReadSlot(std::string& error) const;
    /// The story's progress and the name stay.
    DeleteResult DeleteSlot() const;

private:
    std::shared_ptr<SaveStorage> _storage;
};

/// The main file of a key, for showing; empty without a storage.
std::string FilePathIn(const SaveStorage* storage, std::string_view key);

}  // namespace save
