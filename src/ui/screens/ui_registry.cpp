/*
 * Holds the list of screen entries and finds them by id. The list is the data that is visited as a
 * field, while `_index` is a lookup table from id to position, derived from it on demand. Get
 * brings the index up to date before it searches, and Contains, AddEntry and EntryOrDefault all
 * rely on Get.
 */
#include "ui/screens/ui_registry.h"

#include <set>

#include "base/log.h"
#include "base/text.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/template.h"

namespace ui {

void UIRegistry::Entry::VisitFields(engine::FieldVisitor& visit) {
    visit("id", id);
    visit("layer", layer);
    visit("template", screenTemplate);
    visit("cached", cached);
    visit("exclusive", exclusive);
    visit("modal", modal);
    visit("allowBackKey", allowBackKey);
    visit("fadeInDuration", fadeInDuration);
    visit("fadeOutDuration", fadeOutDuration);
    visit("maskAlpha", maskAlpha);
    visit("closeOnMaskClick", closeOnMaskClick);
    visit("timeMode", timeMode);
    visit("inputMode", inputMode);
}

UIRegistry::Entry UIRegistry::CreateDefaultEntry(std::string id) {
    return {.id = std::move(id)};
}

UIRegistry::Entry UIRegistry::EntryOrDefault(const UIRegistry* registry, const std::string& id) {
    const Entry* entry = registry ? registry->Get(id) : nullptr;
    // Returns a copy, so the caller's entry stays valid when the list grows.
    return entry ? *entry : CreateDefaultEntry(id);
}

const UIRegistry::Entry* UIRegistry::Get(const std::string& id) const {
    // The list is public and can be filled without touching the index, so a difference in size
    // triggers a rebuild. After a change that keeps the count, such as a new id in an old entry,
    // call RebuildIndex. The pointer returned leads into the vector, and adding an entry can
    // invalidate it.
    if (_index.size() != entries.size()) RebuildIndex();
    const auto found = _index.find(id);
    return found != _index.end() ? &entries.at(found->second) : nullptr;
}

void UIRegistry::AddEntry(Entry entry) {
    if (base::IsBlank(entry.id)) {
        base::LogWarning("[UIRegistry] 试图添加一条空配置，已忽略。");
    } else if (Contains(entry.id)) {
        base::LogWarning("[UIRegistry] id '{}' 已经注册过了，重复添加已忽略。", entry.id);
    } else {
        // The size before the push is the position that the new entry is about to take.
        _index.emplace(entry.id, entries.size());
        entries.push_back(std::move(entry));
    }
}

bool UIRegistry::Validate(std::vector<std::string>& problems) const {
    // The caller's list may already hold problems, so only those added by this call decide the
    // result.
    const size_t before = problems.size();
    if (entries.empty()) problems.push_back("注册表是空的，一条界面配置都没有。");
    std::set<std::string> seen;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        const bool blank = base::IsBlank(entry.id);
        const std::string label = blank ? base::Format("第 {0} 条", i) : "'" + entry.id + "'";
        if (blank) {
            problems.push_back(label + "：id 为空。");
        } else if (!seen.insert(entry.id).second) {
            problems.push_back(label + "：id 重复。");
        }
        if (entry.fadeInDuration < 0 || entry.fadeOutDuration < 0)
            problems.push_back(label + "：淡入/淡出时长为负数。");
        if (entry.modal && entry.maskAlpha <= 0 && !entry.closeOnMaskClick) {
            problems.push_back(label + "：模态界面但遮罩完全透明且不可点击，玩家会点穿到底层界面。");
        }
    }
    return problems.size() == before;
}

void UIRegistry::RebuildIndex() const {
    _index.clear();
    for (size_t i = 0; i < entries.size(); ++i) {
        // `emplace` keeps a key that is already there, so the first of two equal ids wins: with
        // the same id at positions 2 and 5, the index holds 2.
        if (!base::IsBlank(entries[i].id)) _index.emplace(entries[i].id, i);
    }
}

void UIRegistry::VisitFields(engine::FieldVisitor& visit) {
    visit("entries", entries);
}

}  // namespace ui
