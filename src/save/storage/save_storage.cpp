/*
 * Stores texts and records by key so that an interrupted or failed write leaves something
 * readable. A write fills the temporary file, copies the current main file to the backup and
 * renames the temporary file over the main one. A read takes the main file, the temporary file if
 * the main one is missing, or the backup if the main one cannot be read; a record that fails to
 * decode falls back on the backup as well. Disk calls run inside base::Attempt, which turns a
 * throw into a value, so callers get a plain result.
 */
#include "save/storage/save_storage.h"

#include <algorithm>

#include "base/guarded.h"
#include "base/text.h"
#include "engine/application.h"
#include "save/storage/save_files.h"

namespace save {
namespace {

using base::Format;
using base::Path;
using TextTest = SaveStorage::TextTest;

constexpr std::u32string_view InvalidNameChars = U"/:\\";

// Looked up for each call, so a replacement also takes effect in storages that already exist.
SaveFiles& Files() {
    return SaveFiles::Current();
}

void Warn(const std::string& message) {
    LogWarning(message, SaveStorage::WarnSink);
}

Path TempOf(Path main) {
    return main += SaveStorage::TempSuffix;
}

Path BackupOf(Path main) {
    return main += SaveStorage::BackupSuffix;
}

/// A file that cannot even be asked about counts as absent.
bool Exists(const Path& file) {
    bool exists = false;
    // Attempt returns the failure, or nothing when the step ran to its end, hence the negation.
    return !base::Attempt([&] { exists = Files().Exists(file); }) && exists;
}

DeleteResult TryDelete(const Path& file) {
    // Asking first tells a deletion from a file that was not there; a throw from either call
    // counts as Failed.
    bool existed = false;
    const auto failure = base::Attempt([&] {
        existed = Files().Exists(file);
        if (existed) Files().Remove(file);
    });
    if (!failure) return existed ? DeleteResult::Deleted : DeleteResult::NothingThere;
    Warn(Format("删除存档文件失败（{}）：{}", file.string(), failure->message));
    return DeleteResult::Failed;
}

/// None for a missing file, and after a warning that starts with `complaint` for an unreadable one.
std::optional<std::string> TryRead(const Path& file, std::string_view complaint, std::string_view key) {
    if (!Exists(file)) return std::nullopt;
    std::optional<std::string> text;
    if (const auto failure = base::Attempt([&] { text = Files().Read(file); })) {
        Warn(Format("{}（{}）：{}", complaint, key, failure->message));
    }
    return text;
}

std::optional<std::string> TryReadBackup(const Path& main, std::string_view key) {
    return TryRead(BackupOf(main), "备份也读不出来", key);
}

void WarnRecoveredFromBackup(std::string_view key) {
    Warn(Format("已用上一版备份恢复（{}）。", key));
}

// Decodes through the caller's callback, which also keeps the record. Blank text is turned away
// before the callback, so an empty file is reported as empty rather than as bad JSON.
bool TryDecodeJson(std::string_view label, const std::string& json, const TextTest& decode) {
    std::string problem;
    bool decoded = false;
    if (base::IsBlank(json)) {
        problem = "内容为空，当作没有存档。";
    } else if (const auto failure = base::Attempt([&] { decoded = decode(json); })) {
        problem = Format("JSON 读不出来（{}），试上一版备份。", failure->message);
    } else if (!decoded) {
        problem = "JSON 解出来是空的，试上一版备份。";
    }
    if (!decoded) Warn(Format("读存档失败（{}）：{}", label, problem));
    return decoded;
}

void TryReadBackupJson(const Path& main, std::string_view key, const TextTest& decode) {
    const std::optional<std::string> backup = TryReadBackup(main, key);
    if (backup && TryDecodeJson(Format("{}（备份）", key), *backup, decode)) WarnRecoveredFromBackup(key);
}

// Without a test the old file qualifies as it is. With one, a file that cannot be read or that
// fails the test does not, so a damaged main file leaves the good backup alone.
bool ShouldBackupOld(const Path& main, const TextTest& canBackupOld) {
    if (!canBackupOld) return true;
    bool sound = false;
    return !base::Attempt([&] { sound = canBackupOld(Files().Read(main)); }) && sound;
}

void BackUp(const Path& main, std::string_view key, const TextTest& canBackupOld) {
    if (!ShouldBackupOld(main, canBackupOld)) {
        Warn(Format("旧存档读不出来 / 已经坏了（{}）—— 这次不拿它覆盖备份（保住上一版好的 .bak）。", key));
    } else if (const auto failure = base::Attempt([&] { Files().Copy(main, BackupOf(main)); })) {
        Warn(Format("备份上一版失败（{}）：{}", key, failure->message));
    }
}

/// A temporary file without a main file is the newest save there is, and the next write would overwrite it.
void AdoptInterruptedWrite(const Path& main) {
    // When both exist the main file stays in force, and the leftover temporary file is overwritten
    // by the coming write.
    if (!Files().Exists(main) && Files().Exists(TempOf(main))) Files().Rename(TempOf(main), main);
}

void CleanUpFailedWrite(const Path& main) {
    TryDelete(TempOf(main));
    // The write's own warning has been given, and a read finds the backup even if this fails too.
    std::ignore = base::Attempt([&] {
        if (!Files().Exists(main) && Files().Exists(BackupOf(main))) Files().Copy(BackupOf(main), main);
    });
}

}  // namespace

SaveStorage::SaveStorage(Path root, const ISaveJsonCodec* codec)
    : _root(std::move(root)), _codec(codec ? codec : &EngineJsonCodec::Instance()) {}

std::shared_ptr<SaveStorage> SaveStorage::ForSlot(int slot) {
    return std::make_shared<SaveStorage>(SlotDirectory(slot));
}

Path SaveStorage::PersistentRoot() {
    return engine::Application::PersistentFolder();
}

Path SaveStorage::SlotDirectory(int slot) {
    return PersistentRoot() / Format("{}{}", SlotFolderPrefix, slot);
}

bool SaveStorage::IsValidKey(std::string_view key) {
    // "." and ".." contain no forbidden character, so they are refused by name; "slot.json" passes
    // and "a/b" does not.
    if (base::IsBlank(key) || key == "." || key == "..") return false;
    return std::ranges::none_of(base::Decode(key), [](char32_t character) {
        return base::IsControl(character) || InvalidNameChars.find(character) != std::u32string_view::npos;
    });
}

void SaveStorage::ResetOnPlay() {
    WarnSink = nullptr;
    SaveFiles::Replace(nullptr);
}

std::optional<Path> SaveStorage::PathOf(std::string_view key) const {
    return IsValidKey(key) ? std::optional(_root / key) : std::nullopt;
}

std::optional<Path> SaveStorage::PathOrWarn(std::string_view key) const {
    std::optional<Path> main = PathOf(key);
    if (!main) Warn(Format("存档键不合法（空 / 含路径分隔符 / . 或 ..），已忽略：「{}」", key));
    return main;
}

bool SaveStorage::Has(std::string_view key) const {
    const std::optional<Path> main = PathOf(key);
    return main && Exists(*main);
}

std::optional<std::string> SaveStorage::TryReadText(std::string_view key) const {
    const std::optional<Path> main = PathOrWarn(key);
    if (!main) return std::nullopt;

    // Three outcomes part here. A throw means that the main file could not be checked or read, and
    // the backup is next; no throw and no text means that it is missing, and the temporary file is
    // next. An empty main file still counts as text and is returned.
    std::optional<std::string> text;
    const auto failure = base::Attempt([&] {
        if (Files().Exists(*main)) text = Files().Read(*main);
    });
    if (failure) {
        Warn(Format("读存档失败（{}）：{}，尝试用备份。", key, failure->message));
        text = TryReadBackup(*main, key);
        if (text) WarnRecoveredFromBackup(key);
    } else if (!text) {
        text = TryRead(TempOf(*main), "从 .tmp 恢复失败", key);
        if (text) Warn(Format("主存档不在但其实有一次没写完的写入（{}），已从 .tmp 恢复。", key));
    }
    return text;
}

bool SaveStorage::WriteText(std::string_view key, std::string_view text, const TextTest& canBackupOld) const {
    const std::optional<Path> main = PathOrWarn(key);
    if (!main) return false;

    // Until this is set, a temporary file on the disk may be the only copy of an interrupted save,
    // so a failure while creating the folder or adopting that file must not lead to its deletion.
    bool ownsTempFile = false;
    const auto failure = base::Attempt([&] {
        if (!_root.empty()) Files().CreateFolders(_root);
        AdoptInterruptedWrite(*main);
        ownsTempFile = true;
        Files().Write(TempOf(*main), text);
        if (Files().Exists(*main)) BackUp(*main, key, canBackupOld);
        // One step, so that there is no moment without a main file.
        Files().Rename(TempOf(*main), *main);
    });
    if (!failure) return true;

    Warn(Format("写存档失败（{}）：{}", key, failure->message));
    if (ownsTempFile) CleanUpFailedWrite(*main);
    return false;
}

DeleteResult SaveStorage::Delete(std::string_view key) const {
    const std::optional<Path> main = PathOf(key);
    if (!main) return DeleteResult::NothingThere;

    // All three deletions run before the results are judged. One Failed outweighs the rest; a
    // deleted main file with no backup or temporary file beside it gives Deleted.
    const std::array results{TryDelete(*main), TryDelete(BackupOf(*main)), TryDelete(TempOf(*main))};
    if (std::ranges::count(results, DeleteResult::Failed) > 0) return DeleteResult::Failed;
    return std::ranges::count(results, DeleteResult::Deleted) > 0 ? DeleteResult::Deleted : DeleteResult::NothingThere;
}

void SaveStorage::ReadDecoded(std::string_view key, const TextTest& decode) const {
    const std::optional<std::string> text = TryReadText(key);
    if (text && TryDecodeJson(key, *text, decode)) return;
    // PathOf rather than PathOrWarn, because TryReadText has already warned about a refused key.
    // The backup is also tried when neither the main nor the temporary file exists.
    if (const std::optional<Path> main = PathOf(key)) TryReadBackupJson(*main, key, decode);
}

bool SaveStorage::WriteEncoded(std::string_view key, const std::function<std::string()>& encode,
                               const TextTest& decode) const {
    // Encoding ends before any file is touched, so a record that cannot be encoded leaves the old
    // save and its backup as they were.
    std::string json;
    if (const auto failure = base::Attempt([&] { json = encode(); })) {
        Warn(Format("写存档失败（{}）：JSON 序列化出错（{}）。", key, failure->message));
        return false;
    }
    return WriteText(key, json, [&](const std::string& old) { return !base::IsBlank(old) && decode(old); });
}

}  // namespace save
