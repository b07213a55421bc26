#include "documents/inbox/mail_icon.h"

#include "documents/inbox/mail_art.h"
#include "engine/assets/field_visitor.h"
#include "ui/buttons/usable_look.h"
#include "ui/screens/double_click.h"

namespace documents {

void MailIcon::Bind() {
    if (!root) return;
    if (!group) group = root->GetOrAdd<engine::CanvasGroup>();
    if (!button) button = root->Get<engine::Button>();
    // Whichever layout it comes from, it asks, so that the second half of a click on whatever lay here a moment ago
    // does not open the inbox, and it is remembered, so that what the inbox may bring under the pointer can ask in
    // turn.
    if (button)
        ui::DoubleClickRule::AskBeforeClick(
            *button, [] { return "邮箱图标"; }, ui::HeldPressLog::Tagged("[邮箱]"));
}

void MailIcon::SetUsable(bool usable) {
    if (button) {
        ui::UsableLook::Apply(*button, usable);
    } else if (group) {
        group->alpha = usable ? 1 : ui::UsableLook::UnusableAlpha;
    }
    if (group) group->blocksPointer = usable;
}

void MailIcon::ShowBadge(int unread, const MailArt& art) {
    if (!badgeRoot) return;
    badgeRoot->SetActive(unread > 0);
    if (unread <= 0) return;

    const bool many = unread >= 99;
    const bool pictured = many && art.badge99Sprite;
    badgeRoot->transform.size = pictured ? engine::Vec2{67, 44} : many ? engine::Vec2{42, 30} : BadgeSize;
    if (badgeImage) {
        badgeImage->sprite = pictured ? art.badge99Sprite : art.circleSprite.get();
        badgeImage->color = pictured ? engine::Color::White() : BadgeColor;
    }
    if (badgeText) {
        badgeText->Owner().SetActive(!pictured);
        badgeText->text = many ? "99+" : std::to_string(unread);
        badgeText->fontSize = many ? 11 : unread >= 10 ? 14 : 16;
    }
}

void MailIcon::VisitFields(engine::FieldVisitor& visit) {
    visit("iconRoot", root);
    visit("iconGroup", group);
    visit("iconButton", button);
    visit("badgeRoot", badgeRoot);
    visit("badgeImage", badgeImage);
    visit("badgeText", badgeText);
}

}  // namespace documents
