#pragma once

#include "documents/inbox/mail_icon.h"
#include "documents/inbox/mail_window.h"

// Builds the inbox's widgets: where they stand and how they look. The view fills, wires and shows them.
namespace documents {

MailIcon BuildIcon(engine::Ref<engine::Node> parent, const MailArt& art);

MailWindow BuildWindow(engine::Ref<engine::Node> parent, const MailArt& art);

/// A row whose text and colours are left to the list.
MailListItem CreateListItem(engine::Ref<engine::Node> content, MailPtr message, const MailArt& art,
                            std::function<void()> onClick);

}  // namespace documents
