/*
 * Keeps the open screens in order of opening and works out which of them are covered. Push only
 * parks an entry; CommitPending appends the parked ones, while removals take effect at once. Both
 * recalculate suppression before raising Changed, so listeners read settled flags.
 */
#include "ui/manager/ui_stack.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"

namespace ui {

std::string UIStackEntry::Describe() const {
    return base::Format("{0}@{1}{2}{3}", id, layer, exclusive ? " [独占]" : "", suppressed ? " [已压制]" : "");
}

const UIStackEntry& UIStack::Push(std::string id, UILayer layer, bool exclusive, ScreenArgs args) {
    // The reference points into the pending list, so it holds only until the next push or commit.
    // Sequence numbers start at 1, as the counter is raised before use.
    return _pendingPushes.emplace_back(UIStackEntry{.id = std::move(id),
                                                    .layer = layer,
                                                    .exclusive = exclusive,
                                                    .lastArgs = std::move(args),
                                                    .sequence = ++_sequence});
}

bool UIStack::CommitPending() {
    if (_pendingPushes.empty()) return false;
    for (UIStackEntry& entry : std::exchange(_pendingPushes, {})) {
        // Checked entry by entry, so two pushes of one id within a batch also leave a single
        // entry. Suppression never crosses layers, so the entry's own layer is the only one to
        // recalculate.
        if (!Contains(entry.id)) RecalculateSuppression(_entries.emplace_back(std::move(entry)).layer);
    }
    Changed.Raise();
    return true;
}

std::optional<UIStackEntry> UIStack::Remove(const std::string& id) {
    std::vector<UIStackEntry> removed = RemoveAll([&](const UIStackEntry& entry) { return entry.id == id; });
    if (removed.empty()) return std::nullopt;
    // CommitPending keeps ids unique, so there is at most one removed entry to answer.
    return std::move(removed.front());
}

std::vector<UIStackEntry> UIStack::RemoveAll(const std::function<bool(const UIStackEntry&)>& filter) {
    std::vector<UIStackEntry> removed;
    // Runs backwards so that an erase shifts only entries already visited: with three entries,
    // erasing index 1 moves the one at 2, and index 0 is still to come.
    for (int i = Count() - 1; i >= 0; --i) {
        if (filter && !filter(_entries[i])) continue;
        removed.push_back(_entries[i]);
        _entries.erase(_entries.begin() + i);
    }
    if (removed.empty()) return removed;
    // A filter can match entries on several layers, so all of them are recalculated, once, after
    // the last erase.
    for (const UILayer layer : UILayerInfo::All) RecalculateSuppression(layer);
    Changed.Raise();
    return removed;
}

void UIStack::Reset() {
    _entries.clear();
    _pendingPushes.clear();
    _sequence = 0;
}

// Walks from newest to oldest and passes on whether an exclusive entry was met. For A, exclusive
// B, then C on one layer: C and B stay active, since `covered` turns true only after B's own flag
// is set, and A is suppressed.
void UIStack::RecalculateSuppression(UILayer layer) {
    bool covered = false;
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        if (entry->layer != layer) continue;
        entry->suppressed = covered;
        covered = covered || entry->exclusive;
    }
}

int UIStack::ActiveCount() const {
    return static_cast<int>(std::ranges::count_if(_entries, &UIStackEntry::IsActive));
}

bool UIStack::ContainsOrPending(const std::string& id) const {
    return Contains(id) || std::ranges::count(_pendingPushes, id, &UIStackEntry::id) > 0;
}

bool UIStack::IsSuppressed(const std::string& id) const {
    const UIStackEntry* entry = Find(id);
    return entry && entry->suppressed;
}

bool UIStack::IsLayerOpen(UILayer layer) const {
    return std::ranges::count(_entries, layer, &UIStackEntry::layer) > 0;
}

const UIStackEntry* UIStack::Find(const std::string& id) const {
    const auto found = std::ranges::find(_entries, id, &UIStackEntry::id);
    return found != _entries.end() ? &*found : nullptr;
}

const UIStackEntry* UIStack::TopCloseable(const std::function<bool(const std::string&)>& allowBackKey) const {
    const auto found = std::find_if(_entries.rbegin(), _entries.rend(), [&](const UIStackEntry& entry) {
        return entry.IsActive() && (!allowBackKey || allowBackKey(entry.id));
    });
    return found != _entries.rend() ? &*found : nullptr;
}

std::vector<std::string> UIStack::OpenIds() const {
    std::vector<std::string> ids;
    for (const UIStackEntry& entry : _entries) ids.push_back(entry.id);
    return ids;
}

const std::vector<const IUIStateSource*>& UIStack::CollectStateSources() {
    _stateSources.clear();
    for (const UIStackEntry& entry : _entries) {
        // A suppressed screen has no say in time or input while it is covered. Without a resolver
        // the list stays empty.
        if (entry.suppressed || !_resolver) continue;
        if (const IUIStateSource* source = _resolver(entry.id)) _stateSources.push_back(source);
    }
    return _stateSources;
}

std::string UIStack::Describe() const {
    std::vector<std::string> items;
    for (const UIStackEntry& entry : _entries) items.push_back(entry.Describe());
    return items.empty() ? "（空）" : base::Join(items, " ← ") + "（右为栈顶）";
}

}  // namespace ui
