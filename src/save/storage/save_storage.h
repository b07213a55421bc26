#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/enum_names.h"
#include "base/files.h"
#include "save/save_log.h"
#include "save/storage/save_codec.h"

namespace save {

/// `Failed` means that a file is still there, so what was saved can still be read.
BASE_ENUM(DeleteResult, Deleted, NothingThere, Failed);

/// The files of one slot folder, by key. A write goes through "KEY.tmp" and keeps the last good version as "KEY.bak";
/// a read falls back on either. Nothing here throws: a failure is one warning and an empty or false result.
class SaveStorage {
public:
    using TextTest = std::function<bool(const std::string&)>;

    static constexpr std::string_view TempSuffix = ".tmp";
    static constexpr std::string_view BackupSuffix = ".bak";
    static constexpr std::string_view SlotFolderPrefix = "save_slot_";

    static inline TextSink WarnSink;

    /// Without a codec, `EngineJsonCodec`.
    explicit SaveStorage(base::Path root, const ISaveJsonCodec* codec = nullptr);

    static std::shared_ptr<SaveStorage> ForSlot(int slot);
    static base::Path PersistentRoot();
    static base::Path SlotDirectory(int slot);
    /// A key is a plain file name: it cannot lead out of the folder.
    static bool IsValidKey(std::string_view key);
    static void ResetOnPlay();

    const base::Path& Root() const { return _root; }
    /// The main file; none for a refused key.
    std::optional<base::Path> PathOf(std::string_view key) const;
    /// Only the main file counts.
    bool Has(std::string_view key) const;

    std::optional<std::string> TryReadText(std::string_view key) const;
    /// `canBackupOld` is asked whether the text being replaced may become the backup; without it, it always does.
    bool WriteText(std::string_view key, std::string_view text, const TextTest& canBackupOld = {}) const;
    /// The main file, the backup and the temporary file.
    DeleteResult Delete(std::string_view key) const;

    template <class Record>
    std::optional<Record> TryReadJson(std::string_view key) const {
        std::optional<Record> record;
        ReadDecoded(key, [&](const std::string& json) { return (record = _codec->Decode<Record>(json)).has_value(); });
        return record;
    }

    /// The file being replaced becomes the backup only if it still decodes.
    template <class Record>
    bool WriteJson(std::string_view key, const Record& record) const {
        return WriteEncoded(
            key, [&] { return _codec->Encode(record); },
            [&](const std::string& json) { return _codec->Decode<Record>(json).has_value(); });
    }

private:
    void ReadDecoded(std::string_view key, const TextTest& decode) const;
    bool WriteEncoded(std::string_view key, const std::function<std::string()>& encode, const TextTest& decode) const;
    std::optional<base::Path> PathOrWarn(std::string_view key) const;

    base::Path _root;
    const ISaveJsonCodec* _codec;
};

}  // namespace save
