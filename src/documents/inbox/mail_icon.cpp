#include "documents/inbox/mail_icon.h"

#include "documents/inbox/mail_art.h"
#include "engine/assets/field_visitor.h"

namespace documents {

void MailIcon::Bind() {
    if (!root) return;
    if (!group) group = root->GetOrAdd<engine::CanvasGroup>();
    if (!button) button = root->Get<engine::Button>();
}

void MailIcon::SetUsable(bool usable) {
    if (button) button->interactable = usable;
    if (!group) return;
    group->alpha = usable ? 1 : 0.35f;
    group->blocksPointer = usable;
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
