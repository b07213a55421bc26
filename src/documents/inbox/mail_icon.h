#pragma once

#include "engine/widgets/builders.h"

namespace documents {

struct MailArt;

/// The button at the screen's edge that opens the inbox, with its count of unread mails. An authored layout may leave
/// any of the widgets out.
struct MailIcon {
    static constexpr engine::Color BadgeColor{0.86f, 0.13f, 0.17f};
    static constexpr engine::Vec2 BadgeSize{30, 30};

    engine::Ref<engine::Node> root;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Node> badgeRoot;
    engine::Ref<engine::Image> badgeImage;
    engine::Ref<engine::Label> badgeText;

    /// Finds the widgets that an authored layout has not named.
    void Bind();
    /// An icon that is not usable is faded and lets clicks through.
    void SetUsable(bool usable);
    /// A count of 0 hides the badge.
    void ShowBadge(int unread, const MailArt& art);

    void VisitFields(engine::FieldVisitor& visit);
};

}  // namespace documents
