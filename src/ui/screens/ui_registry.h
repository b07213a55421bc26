#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "ui/layers/ui_layer.h"
#include "ui/screens/ui_state.h"

namespace engine {
class Template;
}

namespace ui {

/// How each screen is placed and how it behaves. A screen that is not listed runs on the default entry.
class UIRegistry final : public engine::Asset {
public:
    static constexpr const char* ResourcePath = "UIRegistry";

    struct Entry {
        std::string id;
        UILayer layer = UILayer::Window;
        /// "template" in files. Null stands for "UI/" followed by the id.
        const engine::Template* screenTemplate = nullptr;
        /// Kept for the next time when it is closed.
        bool cached = true;
        /// Hides the older screens of its layer while it is open.
        bool exclusive = false;
        /// Gets a mask, which lies over the Window layer: a modal screen belongs on Popup or above.
        bool modal = false;
        bool allowBackKey = true;
        float fadeInDuration = 0.15f;
        float fadeOutDuration = 0.1f;
        float maskAlpha = 0.5f;
        bool closeOnMaskClick = true;
        /// Notes only: the modes that count are those of the screen's own `State`.
        UITimeMode timeMode = UITimeMode::Unscaled;
        UIInputMode inputMode = UIInputMode::GameAndUI;

        const std::string& LoadAddress() const { return id; }
        UIState State() const { return {timeMode, inputMode}; }
        void VisitFields(engine::FieldVisitor& visit);
    };

    std::vector<Entry> entries;

    static Entry CreateDefaultEntry(std::string id);
    /// The registry may be null.
    static Entry EntryOrDefault(const UIRegistry* registry, const std::string& id);

    const std::vector<Entry>& Entries() const { return entries; }
    int Count() const { return static_cast<int>(entries.size()); }
    /// The first entry of this id, or null.
    const Entry* Get(const std::string& id) const;
    bool Contains(const std::string& id) const { return Get(id) != nullptr; }
    void AddEntry(Entry entry);
    /// Appends what a designer should mend; true when there is nothing.
    bool Validate(std::vector<std::string>& problems) const;
    void RebuildIndex() const;

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    mutable std::map<std::string, size_t> _index;
};

}  // namespace ui
