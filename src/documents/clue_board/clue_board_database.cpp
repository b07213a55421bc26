/*
 * Keeps the clue board's records in one list shared by the whole program, filled the first time
 * something asks for it. A reload empties the list, parses the folder's texts one by one, settles
 * clashing ids as it goes, and hands the finished list to the catalog for order, page numbers and
 * dates. Lookups and counts go through the same accessor, so they trigger the load as well.
 */
#include "documents/clue_board/clue_board_database.h"

#include "base/guarded.h"
#include "base/numbers.h"
#include "documents/text/document_store.h"
#include "documents/text/mail_text_parser.h"
#include "engine/assets/assets.h"
#include "engine/draw/sprite.h"

namespace documents {
namespace {

using engine::TextAsset;

std::vector<ClueBoardEntry> entries;
bool loaded = false;

/// Empty, after a warning, when there is nothing to load.
std::vector<const TextAsset*> ListTexts() {
    constexpr std::string_view Folder = ClueBoardDatabase::ResourceFolder;
    std::vector<const TextAsset*> texts;
    // A load that throws leaves `texts` empty, so the caller treats it like an empty folder.
    if (const auto failure = base::Attempt([&] { texts = engine::Assets::LoadAll<TextAsset>(Folder); })) {
        base::LogWarning("[线索板] 读取 {} 失败：{}", Folder, failure->Text());
    } else if (texts.empty()) {
        base::LogWarning(
            "[线索板] {} 下没有 NPC 记录文本（.txt）。新建一个 .txt（UTF-8）即可；文件名就是 NPC 名，以「_」开头的会被忽略。",
            Folder);
    }
    return texts;
}

void LoadRecord(const TextAsset& text, UniqueIds& ids) {
    auto [entry, issue] = ClueBoardTextParser::TryParse(&text);
    if (!entry) return base::LogWarning("[线索板] 跳过一条记录：{}", issue);
    if (!issue.empty()) base::LogWarning("[线索板] 记录「{}」：{}", text.Name(), issue);
    // The exchange hands back the id as parsed while the claimed one takes its place, so a
    // difference between the two means the id was already taken.
    const std::string written = std::exchange(entry->Id, ids.Claim(entry->Id));
    if (entry->Id != written) base::LogWarning("[线索板] 记录编号重复：「{}」，第二条改用「{}」。", written, entry->Id);
    entries.push_back(std::move(*entry));
}

}  // namespace

const std::vector<ClueBoardEntry>& ClueBoardDatabase::All() {
    EnsureLoaded();
    return entries;
}

int ClueBoardDatabase::Count() {
    return base::Count(All());
}

const ClueBoardEntry* ClueBoardDatabase::Get(std::string_view id) {
    for (const ClueBoardEntry& entry : All()) {
        if (NamesId(id, entry.Id)) return &entry;
    }
    return nullptr;
}

const engine::Sprite* ClueBoardDatabase::LoadPortrait(const ClueBoardEntry& entry) {
    const std::string& key = entry.Name.empty() ? entry.SourceFile : entry.Name;
    if (key.empty()) return nullptr;
    const std::string path = base::Format("{}/{}", ResourceFolder, key);
    // A key with a slash or backslash could point outside the folder, so it is never looked up and
    // ends in the same warning as a missing picture.
    const bool staysInFolder = key.find_first_of("/\\") == key.npos;
    const engine::Sprite* portrait = staysInFolder ? engine::Assets::Load<engine::Sprite>(path) : nullptr;
    if (!portrait) base::LogWarning("[线索板] 找不到 NPC 立绘：{}。请确认记录旁有一张同名的图片（Sprite）。", path);
    return portrait;
}

void ClueBoardDatabase::EnsureLoaded() {
    if (!loaded) Reload();
}

void ClueBoardDatabase::Reload() {
    // Set before the work, so that an empty or failed load is not repeated on every access, and so
    // that `Count()` in the last line does not start another reload.
    loaded = true;
    entries.clear();
    const std::vector<const TextAsset*> texts = ListTexts();
    if (texts.empty()) return;

    UniqueIds ids;
    for (const TextAsset* text : texts) {
        if (MailTextParser::IsIgnoredFile(text->Name())) continue;
        const std::string failed = base::Format("[线索板] 解析记录「{}」失败：", text->Name());
        // Each record has its own guard: one that throws is logged and the rest still load.
        base::Guarded(
            failed, [&] { LoadRecord(*text, ids); }, base::LogLevel::Warning);
    }
    ClueBoardCatalog::Arrange(entries);
    base::LogInfo("[线索板] 已载入 {} 条 NPC 记录（每页一个）。", Count());
}

void ClueBoardDatabase::ResetCache() {
    entries.clear();
    loaded = false;
}

}  // namespace documents
