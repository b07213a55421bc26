#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "ui/screens/ui_screen.h"
#include "ui/screens/ui_state.h"

namespace ui {

struct UIStackEntry {
    std::string id;
    UILayer layer = UILayer::Window;
    bool exclusive = false;
    /// While a newer exclusive entry is on the same layer.
    bool suppressed = false;
    /// Those of the push, for showing the screen again after suppression.
    ScreenArgs lastArgs;
    int sequence = 0;

    bool IsActive() const { return !suppressed; }
    std::string Describe() const;
};

/// Which screens are open, oldest first, and which of them are suppressed. A push waits for `CommitPending`, and until
/// then only `ContainsOrPending` sees it. A pointer to an entry holds until the stack next changes.
class UIStack {
public:
    /// The live screen of an id, or null.
    using Resolver = std::function<const IUIStateSource*(const std::string& id)>;

    /// After a commit that had something pending, and after a removal.
    base::Event<> Changed;

    explicit UIStack(Resolver resolver = {}) : _resolver(std::move(resolver)) {}

    const UIStackEntry& Push(std::string id, UILayer layer, bool exclusive, ScreenArgs args = {});
    /// Drops the push of an id that is in the stack already. False when nothing was pending.
    bool CommitPending();
    std::optional<UIStackEntry> Remove(const std::string& id);
    /// Without a filter, everything. Answers what it removed, newest first.
    std::vector<UIStackEntry> RemoveAll(const std::function<bool(const UIStackEntry&)>& filter = {});
    /// Raises nothing.
    void Reset();
    void RecalculateSuppression(UILayer layer);

    int Count() const { return static_cast<int>(_entries.size()); }
    int ActiveCount() const;
    bool HasSuppressed() const { return ActiveCount() < Count(); }
    bool Contains(const std::string& id) const { return Find(id) != nullptr; }
    bool ContainsOrPending(const std::string& id) const;
    bool IsSuppressed(const std::string& id) const;
    /// Suppressed entries count.
    bool IsLayerOpen(UILayer layer) const;
    const UIStackEntry* Find(const std::string& id) const;
    const UIStackEntry* Top() const { return _entries.empty() ? nullptr : &_entries.back(); }
    /// The newest entry that is neither suppressed nor refused.
    const UIStackEntry* TopCloseable(const std::function<bool(const std::string&)>& allowBackKey = {}) const;
    std::vector<std::string> OpenIds() const;
    /// The screens of the entries that are not suppressed. The list is reused by the next call.
    const std::vector<const IUIStateSource*>& CollectStateSources();
    std::string Describe() const;

private:
    Resolver _resolver;
    std::vector<UIStackEntry> _entries;
    std::vector<UIStackEntry> _pendingPushes;
    std::vector<const IUIStateSource*> _stateSources;
    int _sequence = 0;
};

}  // namespace ui
