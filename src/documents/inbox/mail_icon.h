#pragma once

#include "engine/widgets/builders.h"

namespace documents {

struct MailArt;

/// The button at the screen's edge that opens the inbox, with its count of unread mails. An authored layout may leave
/// any of the widgets out.
struct MailIcon {
    /// From the screen's top right corner to the icon's. Halfway up the right edge it would stand on the heads of
    /// whoever the camera shows there; this high it meets only the ceiling, and it stays below the battle screen's
    /// round and pause buttons for the moment it takes to hide when a battle begins. `UI/MailInbox` says the same.
    static constexpr engine::Vec2 Offset{-22, -84};
    static constexpr engine::Vec2 Size{179, 97};
    static constexpr engine::Color BadgeColor{0.86f, 0.13f, 0.17f};
    static constexpr engine::Vec2 BadgeSize{30, 30};

    engine::Ref<engine::Node> root;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Node> badgeRoot;
    engine::Ref<engine::Image> badgeImage;
    engine::Ref<engine::Label> badgeText;

    /// Finds the widgets that an authored layout has not named, and makes the button ask the double-click rule.
    void Bind();
    /// An icon that is not usable is faded as every button that cannot be pressed just now, and lets clicks through.
    void SetUsable(bool usable);
    /// A count of 0 hides the badge.
    void ShowBadge(int unread, const MailArt& art);

    void VisitFields(engine::FieldVisitor& visit);
};

}  // namespace documents
