/*
 * Keeps one slot's run in a single JSON file by handing each request to a shared SaveStorage,
 * which does the backup and recovery. A null storage is allowed: writes then answer false, reads
 * give an error text and deletes find nothing to remove.
 */
#include "save/slot/slot_file.h"

#include "base/format.h"

namespace save {

std::string FilePathIn(const SaveStorage* storage, std::string_view key) {
    // A refused key also gives an empty string, since PathOf has no path for it.
    return storage ? storage->PathOf(key).value_or("").string() : "";
}

std::string SlotFile::SlotPath() const {
    return FilePathIn(_storage.get(), SlotFileKey);
}

bool SlotFile::WriteSlot(const SaveSlotData& data) const {
    return _storage && _storage->WriteJson(SlotFileKey, data);
}

std::optional<SaveSlotData> SlotFile::TryReadSlot(std::string& error) const {
    error.clear();
    if (!_storage) {
        error = "存档目录不可用（这一局不落盘）。";
        return std::nullopt;
    }
    std::optional<SaveSlotData> data = _storage->TryReadJson<SaveSlotData>(SlotFileKey);
    if (!data) {
        // By now the storage's fallbacks have failed too; Has looks at the main file alone and
        // merely picks the wording.
        error = _storage->Has(SlotFileKey) ? "存档文件在，但读不出来（已经损坏，或者 JSON 不完整）。"
                                           : "没有可读取的存档（还没存过档）。";
    }
    return data;
}

DeleteResult SlotFile::DeleteSlot() const {
    if (!_storage) {
        SaveLog::Log("没有接上存档目录 —— 没有可删的存档（这一局本来就不落盘）。");
        return DeleteResult::NothingThere;
    }
    const DeleteResult result = _storage->Delete(SlotFileKey);
    switch (result) {
        case DeleteResult::Deleted: SaveLog::Log("已删掉这一槽的存档：" + SlotPath()); break;
        case DeleteResult::NothingThere:
            SaveLog::Log(base::Format("这一槽本来就没有存档文件（{}），不用删。", SlotPath()));
            break;
        case DeleteResult::Failed:
            SaveLog::Warn(
                base::Format("这一槽的存档没删干净（{}）—— 旧存档还读得到，直到下一次存档把它覆盖。", SlotPath()));
            break;
    }
    return result;
}

}  // namespace save
