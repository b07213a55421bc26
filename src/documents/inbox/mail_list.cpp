/*
 * Fills the column of subjects and keeps its look in step with the mails. Rebuild makes the rows
 * and writes their texts but gives them no selection look or unread dot, so StyleAllItems has to
 * follow it, and to run again when the selection or a read mark changes. Both it and
 * ScrollListToSelected find the chosen row by comparing mail ids.
 */
#include "documents/inbox/mail_list.h"

#include "base/numbers.h"
#include "documents/inbox/mail_art.h"
#include "documents/inbox/mail_layout.h"
#include "documents/text/mail_text_formatter.h"
#include "engine/assets/field_visitor.h"
#include "engine/widgets/layout.h"

namespace documents {
namespace {

using engine::Color;

struct RowLook {
    /// The background's colour when its art is missing.
    Color plain;
    float width;
    Color ink;
    Color dot;
};

constexpr RowLook SelectedRow{{0.35f, 0.2f, 0.8f}, MailList::ListItemWidth, Color::White(), {1, 1, 1, 0.9f}};
constexpr RowLook OtherRow{Color::White(), 203, {0.17f, 0.16f, 0.42f}, {0.82f, 0.12f, 0.16f}};

void StyleItem(const MailListItem& item, bool selected, const MailArt& art) {
    const RowLook& look = selected ? SelectedRow : OtherRow;
    // A sprite from the art brings its own colours, so it is tinted white; without one the solid
    // sprite takes the look's plain colour.
    const engine::Sprite* sprite = selected ? art.selectedSprite : art.unselectedSprite;
    item.background->sprite = sprite ? sprite : art.solidSprite.get();
    item.background->color = sprite ? Color::White() : look.plain;
    item.background->Owner().transform.size.x = look.width;
    item.label->color = look.ink;
    item.label->bold = selected;
    item.unreadDot->color = look.dot;
    item.unreadDot->Owner().SetActive(!item.message->IsRead);
}

}  // namespace

void MailList::Rebuild(const std::vector<MailPtr>& mails, const MailArt& art,
                       const std::function<void(const std::string&)>& onPick) {
    if (!content) return;
    // The exchange empties `_items` first, so the list no longer holds the rows it is destroying.
    for (const MailListItem& item : std::exchange(_items, {})) {
        // A row lives until the frame ends; switched off, it takes no room meanwhile.
        item.root->SetActive(false);
        item.root->Destroy();
    }
    for (const MailPtr& mail : mails) {
        // The handler keeps copies of the callback and the id, so it relies neither on the
        // caller's arguments nor on the mail staying loaded.
        _items.push_back(CreateListItem(content, mail, art, [onPick, id = mail->Id] { onPick(id); }));
    }
    RefreshLabels();
    // The new rows must have their heights before the scroll position is set, since that position
    // is a share of the content's height.
    engine::LayOutNow(*content);
    if (scroll) scroll->SetNormalizedPosition(1);
}

void MailList::StyleAllItems(std::string_view selectedId, const MailArt& art) {
    for (const MailListItem& item : _items) StyleItem(item, item.message->Id == selectedId, art);
}

void MailList::ScrollListToSelected(std::string_view selectedId) {
    constexpr float RoomAbove = 20;
    const auto selected =
        std::ranges::find_if(_items, [&](const auto& item) { return item.message->Id == selectedId; });
    // Rows exist only where Rebuild found a `content`, so a row found here also vouches for the
    // use of `content` below.
    if (!scroll || selected == _items.end()) return;

    engine::LayOutNow(*content);
    const float viewportHeight = scroll->viewport ? scroll->viewport->LocalRect().Height() : 0;
    const float travel = content->LocalRect().Height() - viewportHeight;
    // Content that fits the viewport has nowhere to scroll, and leaving here keeps a zero or
    // negative travel out of the division.
    if (travel <= 1) return;
    const float top = static_cast<float>(selected - _items.begin()) * (ListItemHeight + ListItemSpacing);
    // Position 1 is the top and 0 the bottom. The sixth row starts at 5 * 72 = 360; with a travel
    // of 680 the result is 1 - 340 / 680 = 0.5. For the first row the sum exceeds 1 and is
    // clamped.
    scroll->SetNormalizedPosition(base::Clamp01(1 - (top - RoomAbove) / travel));
}

void MailList::RefreshLabels() {
    for (const MailListItem& item : _items) item.label->text = MailTextFormatter::Apply(item.message->Subject);
}

void MailList::VisitFields(engine::FieldVisitor& visit) {
    visit("listScroll", scroll);
    visit("listContent", content);
}

}  // namespace documents
