#pragma once

#include "documents/mail/mail_rules.h"
#include "engine/widgets/builders.h"
#include "engine/widgets/scroll_view.h"

namespace documents {

struct MailArt;

/// One row of the list.
struct MailListItem {
    engine::Ref<engine::Node> root;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Image> unreadDot;
    MailPtr message;
};

/// The column of subjects at the left of the window.
class MailList {
public:
    static constexpr float ListItemWidth = 238;
    static constexpr float ListItemHeight = 66;
    static constexpr float ListItemSpacing = 6;

    engine::Ref<engine::ScrollView> scroll;
    engine::Ref<engine::Node> content;

    /// Replaces every row and scrolls to the top. `onPick` is given the id of the mail whose row is clicked.
    void Rebuild(const std::vector<MailPtr>& mails, const MailArt& art,
                 const std::function<void(const std::string&)>& onPick);
    /// Shows which mail is selected and which are unread.
    void StyleAllItems(std::string_view selectedId, const MailArt& art);
    void ScrollListToSelected(std::string_view selectedId);
    /// Writes the subjects again, since they may hold the player's name.
    void RefreshLabels();

    void VisitFields(engine::FieldVisitor& visit);

private:
    std::vector<MailListItem> _items;
};

}  // namespace documents
