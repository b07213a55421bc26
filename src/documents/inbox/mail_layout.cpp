/*
 * Builds in code the inbox widgets that an authored layout does not bring: the corner icon with
 * its badge, and the window with its mail list and reading pane. `CreateListItem` makes a single
 * row for that list. The functions create and place nodes and hand back structs of references;
 * labels whose text changes start empty and are filled later. Where a picture is missing, a shape
 * from `MailArt` or a plain box takes its place, so `MailArt::Load` must have run first.
 */
#include "documents/inbox/mail_layout.h"

#include "documents/inbox/mail_art.h"
#include "engine/widgets/layout.h"

namespace documents {
namespace {

using namespace engine;

constexpr float WindowWidth = 1149;
constexpr float WindowHeight = 742;
// The column starts 250 from the panel's left, so it ends at 1128 of 1149.
constexpr float DetailWidth = 878;

constexpr StateColors ButtonStates{.highlighted = {0.92f, 0.9f, 1},
                                   .pressed = {0.78f, 0.75f, 0.95f},
                                   .selected = Color::White(),
                                   .disabled = {1, 1, 1, 0.4f},
                                   .fadeSeconds = 0.08f};
constexpr StateColors IconStates{.highlighted = {0.9f, 0.88f, 1},
                                 .pressed = {0.75f, 0.72f, 0.95f},
                                 .selected = Color::White(),
                                 .disabled = {1, 1, 1, 0.5f},
                                 .fadeSeconds = 0.08f};

/// One line that ends in an ellipsis when it is too long.
TextStyle Line(const MailArt& art, float fontSize, TextAlignment alignment, bool bold = false) {
    return {.font = art.font,
            .fontSize = fontSize,
            .bold = bold,
            .alignment = alignment,
            .wrap = false,
            .overflow = TextOverflow::Ellipsis};
}

/// Wrapping text with `gap` units added between its lines.
TextStyle Paragraph(const MailArt& art, float fontSize, float gap = 0) {
    // `lineSpacing` is a factor on the line's own height, so the gap is divided by that height. At
    // size 18 with a gap of 8, each line advances by 18 × `LineHeight` + 8 units.
    return {.font = art.font,
            .fontSize = fontSize,
            .overflow = TextOverflow::Ellipsis,
            .lineSpacing = 1 + gap / (fontSize * TextStyle::LineHeight)};
}

/// The inbox takes no keys. Were a clicked button to stay selected, the Space that next advances a dialogue would
/// press it again.
Ref<Button> AddPointerButton(Ref<Image> face, const StateColors& states, std::function<void()> onClick = {}) {
    // The icon and the close button pass no handler, since the view subscribes to their clicks
    // itself, as it does for authored ones; rows bring theirs.
    const Ref<Button> button = AddButton(face, std::move(onClick), states);
    button->navigable = false;
    return button;
}

Ref<Button> BuildCloseButton(Ref<Node> panel, const MailArt& art) {
    // Placed by its top centre, 64 from the right edge, the button spans 1060 to 1110 of the
    // panel's 1149. The user line ends at 620 + 438 = 1058, just clear of it.
    const Ref<Image> face = MakeImage(panel, "Close", place::At(anchor::TopRight, anchor::Top, {-64, -8}, {50, 41}),
                                      Color::White(), art.closeSprite);
    if (!art.closeSprite) {
        MakeLabel(&face->Owner(), "Glyph", place::Stretched(), "×", {0.35f, 0.35f, 0.35f},
                  Line(art, 28, TextAlignment::Centre));
    }
    return AddPointerButton(face, ButtonStates);
}

MailList BuildMailList(Ref<Node> panel) {
    MailList list;
    list.scroll = MakeScrollView(panel, "MailList", place::FromTopLeft(18, 64, MailList::ListItemWidth, 664));
    list.scroll->scrollSensitivity = 35;
    list.content = list.scroll->content;
    const Ref<VerticalList> rows = list.content->Add<VerticalList>();
    rows->padding.bottom = 4;
    rows->spacing = MailList::ListItemSpacing;
    return list;
}

Ref<Label> BuildBody(ScrollView& scroll, const MailArt& art) {
    scroll.scrollSensitivity = 40;
    scroll.content->SetName("Body");
    const Ref<Label> body = scroll.content->Add<Label>();
    body->SetStyle(Paragraph(art, 18, 8));
    // Set after the style, which would otherwise put the ellipsis back: a long mail is to scroll,
    // not to be cut.
    body->overflow = TextOverflow::Shown;
    body->color = {0.13f, 0.13f, 0.16f};
    body->pointerTarget = false;
    return body;
}

MailReadingPane BuildDetail(Ref<Node> panel, const MailArt& art) {
    // Full-width strips, given by top and height, that must not overlap: subject 0 to 64, meta 68
    // to 148, divider 152 to 154, body 162 to 642, and the hint 648 to 664, where the column ends.
    const auto band = [](float top, float height) { return place::FromTopLeft(0, top, DetailWidth, height); };
    const Ref<Node> detail = MakeNode(panel, "Detail", place::FromTopLeft(250, 64, DetailWidth, 664));

    MailReadingPane pane;
    pane.subjectText = MakeLabel(detail, "Subject", band(0, 64), "", {0.09f, 0.09f, 0.12f}, Paragraph(art, 23));
    pane.subjectText->bold = true;
    pane.subjectText->maxLines = 2;
    pane.metaText = MakeLabel(detail, "Meta", band(68, 80), "", {0.29f, 0.29f, 0.34f}, Paragraph(art, 17, 6));
    MakeImage(detail, "Divider", band(152, 2), {0.72f, 0.69f, 0.9f, 0.9f}, art.solidSprite.get());
    pane.bodyScroll = MakeScrollView(detail, "BodyScroll", band(162, 480));
    pane.bodyText = BuildBody(*pane.bodyScroll, art);
    MakeLabel(detail, "Hint", band(648, 16), "滚轮阅读 · 点击左侧邮件切换", {0.45f, 0.44f, 0.6f},
              Line(art, 13, TextAlignment::BottomLeft));
    return pane;
}

}  // namespace

MailIcon BuildIcon(Ref<Node> parent, const MailArt& art) {
    const Ref<Image> face =
        MakeImage(parent, "MailIconButton", place::At(anchor::TopRight, MailIcon::Offset, MailIcon::Size),
                  Color::White(), art.mailIconSprite ? art.mailIconSprite : art.solidSprite.get());
    face->preserveAspect = true;

    MailIcon icon;
    icon.root = &face->Owner();
    icon.group = icon.root->Add<CanvasGroup>();
    icon.button = AddPointerButton(face, IconStates);
    // Placed by its centre, 6 left of the icon's top right corner and 8 above it, so when
    // `ShowBadge` changes the size from 30 by 30 to 67 by 44 it grows evenly around that point.
    icon.badgeImage =
        MakeImage(icon.root, "UnreadBadge", place::At(anchor::TopRight, anchor::Centre, {-6, 8}, MailIcon::BadgeSize),
                  MailIcon::BadgeColor, art.circleSprite.get());
    icon.badgeRoot = &icon.badgeImage->Owner();
    icon.badgeText = MakeLabel(icon.badgeRoot, "Count", place::Stretched(), "", Color::White(),
                               Line(art, 16, TextAlignment::Centre, true));
    return icon;
}

MailWindow BuildWindow(Ref<Node> parent, const MailArt& art) {
    MailWindow window;
    window.root = MakeNode(parent, "MailWindow");
    // Hidden before anything is put in it; `OpenClosedWindow` turns it on.
    window.root->SetActive(false);
    window.group = window.root->Add<CanvasGroup>();
    const Ref<Image> backdrop =
        MakeImage(window.root, "Backdrop", place::Stretched(), {0.02f, 0.01f, 0.06f, 0.55f}, art.solidSprite.get());
    // The backdrop and the panel both catch the pointer, so clicks beside the buttons do not fall
    // through to whatever lies beneath the window.
    backdrop->pointerTarget = true;
    const Ref<Image> frame = MakeImage(window.root, "Panel", place::Centred({}, {WindowWidth, WindowHeight}),
                                       Color::White(), art.windowSprite ? art.windowSprite : art.roundedSprite.get());
    frame->pointerTarget = true;

    const Ref<Node> panel = &frame->Owner();
    MakeLabel(panel, "Title", place::FromTopLeft(18, 8, 560, 46), "公司内部邮箱 v4.2", Color::White(),
              Line(art, 30, TextAlignment::Left, true));
    window.userText = MakeLabel(panel, "User", place::FromTopLeft(620, 12, 438, 32), "", {0.16f, 0.14f, 0.52f},
                                Line(art, 18, TextAlignment::Centre));
    window.closeButton = BuildCloseButton(panel, art);
    window.list = BuildMailList(panel);
    window.pane = BuildDetail(panel, art);
    return window;
}

MailListItem CreateListItem(Ref<Node> content, MailPtr message, const MailArt& art, std::function<void()> onClick) {
    MailListItem item{.root = MakeNode(content, "Mail_" + message->Id), .message = message};
    // The root keeps the row's fixed size for the `VerticalList`, and the visible face is a child,
    // so the face can change its width without moving the rows.
    const Ref<LayoutItem> size = item.root->Add<LayoutItem>();
    size->preferredWidth = MailList::ListItemWidth;
    size->preferredHeight = size->minHeight = MailList::ListItemHeight;

    item.background = MakeImage(item.root, "Background", place::Between(anchor::BottomLeft, anchor::TopLeft));
    const Ref<Node> face = &item.background->Owner();
    // With its anchors and pivot on the left edge, a change of width moves only the right side.
    face->transform.pivot = anchor::Left;
    AddPointerButton(item.background, ButtonStates, std::move(onClick));
    item.label = MakeLabel(face, "Label", place::Between(anchor::BottomLeft, anchor::TopRight, {14, 4}, {-18, -4}), "",
                           Color::White(), Line(art, 18, TextAlignment::Left));
    // The dot's centre lies 11 from the right edge, so it covers 6.5 to 15.5 and fits in the 18
    // that the label leaves free.
    item.unreadDot = MakeImage(face, "Unread", place::At(anchor::Right, anchor::Centre, {-11, 0}, {9, 9}),
                               Color::White(), art.circleSprite.get());
    return item;
}

}  // namespace documents
