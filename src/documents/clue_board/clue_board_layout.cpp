/*
 * Builds the clue board's widgets once and afterwards only changes their contents. The dimming
 * layer lies directly on the canvas, while the window, the record and the buttons hang under one
 * page node, so a single scale fits them all to the screen. Each group is built under its own
 * guard, which is why the methods that fill in a record or set the buttons first check that their
 * widgets exist. Missing art gives way to a coloured box and does not stop the build.
 */
#include "documents/clue_board/clue_board_layout.h"

#include "base/guarded.h"
#include "documents/clue_board/clue_board_database.h"
#include "documents/text/document_font.h"
#include "engine/widgets/builders.h"
#include "ui/buttons/usable_look.h"

namespace documents {
namespace {

using namespace engine;

constexpr std::string_view WindowResourcePath = "ArtsResources/ClueBoard/窗口底层";
constexpr std::string_view ReturnResourcePath = "ArtsResources/ClueBoard/返回键";
constexpr std::string_view PageTabResourcePath = "ArtsResources/ClueBoard/换页";
constexpr std::string_view TextBoxResourcePath = "ArtsResources/ClueBoard/文本";

// Measured from the centre of the page. The window art is drawn around these places.
constexpr Vec2 PageSize{1920, 1080};
constexpr float PortraitX = -417, PortraitY = -6;
constexpr float LineLeftX = 113, NameLineY = 372, DateLineY = 267, LocationLineY = 163;
// The box is given by its centre: 360 with a width of 580 spans 70 to 650 across the page.
constexpr float TextBoxX = 360, TextBoxY = -185, TextBoxWidth = 580, TextBoxHeight = 422;
constexpr float ReturnX = -873, ReturnY = -366;
// A tab centred at 878 and 122 wide ends at 939, inside the page's edge at 960. The tab centres
// are 106 apart, which leaves a gap of 53 between two tabs 53 high.
constexpr float PageTabX = 878, PreviousTabY = 340, NextTabY = 234, PageTabWidth = 122, PageTabHeight = 53;

constexpr Color Ink{0.09f, 0.12f, 0.24f};
constexpr Color SubInk{0.2f, 0.26f, 0.42f};
constexpr Color TabInk{0.24f, 0.12f, 0.3f};
constexpr Color DimColor{0, 0, 0, 0.62f};

constexpr StateColors ButtonStates{
    .highlighted = {1, 0.94f, 1}, .pressed = {0.82f, 0.74f, 0.88f}, .selected = Color::White()};

// Whatever a stage built before it threw stays in place, and the constructor goes on with the next
// stage.
void TryBuild(std::string_view label, const std::function<void()>& build) {
    base::Guarded(base::Format("[线索板] 创建「{}」失败：", label), build, base::LogLevel::Warning);
}

const Sprite* LoadSprite(std::string_view path) {
    const Sprite* sprite = Assets::Load<Sprite>(path);
    if (!sprite) base::LogWarning("[线索板] 找不到 {}，已用色块代替。", path);
    return sprite;
}

/// The art, or a plain box when it is missing.
Ref<Image> MakeArt(Ref<Node> parent, std::string name, const Transform& where, std::string_view path, Color plain) {
    // The plain colour is used only without a sprite. With one, the image is white, so the
    // fallback colour does not tint the art.
    const Sprite* sprite = LoadSprite(path);
    return MakeImage(parent, std::move(name), where, sprite ? Color::White() : plain, sprite);
}

// The label is empty when its build stage failed before reaching it.
void SetText(Ref<Label> label, std::string text) {
    if (label) label->text = std::move(text);
}

void SetButtonState(Ref<Button> button, bool enabled) {
    if (button) ui::UsableLook::Apply(*button, enabled);
}

}  // namespace

ClueBoardLayout::ClueBoardLayout(Ref<Node> canvas, const Actions& actions)
    : _font(LoadDocumentFont()), _canvas(canvas) {
    // A missing font is only reported. The null pointer is still passed to each label, which then
    // uses the default font.
    if (!_font) base::LogWarning("[线索板] 找不到中文字体（{}），改用默认字体，中文可能显示为方块。", FontResourcePath);
    // Built before the page and outside it, so the page's scale does not shrink the dimming away
    // from the screen edges.
    TryBuild("遮罩", [&] { BuildDim(); });
    // Not guarded like the stages around it, because the later stages and `FitPage` all need this
    // node. A failure here leaves the constructor and reaches whoever is building the panel.
    _page = MakeNode(_canvas, "Page", place::Centred({}, PageSize));
    TryBuild("窗口底图", [&] { BuildWindow(); });
    TryBuild("记录内容", [&] { BuildContent(); });
    TryBuild("翻页 / 返回按钮", [&] { BuildNavigation(actions); });
    FitPage();
}

void ClueBoardLayout::ShowRecord(const ClueBoardEntry* entry) {
    // Hides the portrait and all the texts together, while the window and the buttons, which are
    // not under this node, stay visible.
    if (_content) _content->SetActive(entry != nullptr);
    if (!entry) return;
    SetText(_nameText, "名称：" + entry->Name);
    SetText(_dateText, "记录日期：" + entry->RecordDate);
    SetText(_locationText, "记录地点：" + entry->DisplayLocation());
    SetText(_bodyText, entry->DisplayBody());
    if (_portrait) {
        _portrait->sprite = ClueBoardDatabase::LoadPortrait(*entry);
        // An image without a sprite would show as a plain box, so it is switched off until a
        // record with a portrait comes up.
        _portrait->SetEnabled(_portrait->sprite != nullptr);
    }
}

void ClueBoardLayout::UpdateNavigation(bool canGoBack, bool canGoOn) {
    SetButtonState(_prevButton, canGoBack);
    SetButtonState(_nextButton, canGoOn);
}

void ClueBoardLayout::FitPage() {
    const Vec2 room = _canvas->LocalRect().Size();
    // A canvas without a usable size yet would scale the page to almost nothing, so the present
    // scale is kept until a later call.
    if (room.x <= 1 || room.y <= 1) return;
    // The smaller ratio wins, so neither side overflows. A canvas of 1280×1024 gives 0.667 and
    // 0.948; the page takes 0.667 and covers 1280×720.
    const float scale = std::min(room.x / PageSize.x, room.y / PageSize.y);
    if (std::isfinite(scale)) _page->transform.scale = {scale, scale};
}

void ClueBoardLayout::BuildDim() {
    // Covering the title page's buttons keeps both the pointer and the keyboard from them.
    MakeImage(_canvas, "Dim", place::Stretched(), DimColor)->pointerTarget = true;
}

void ClueBoardLayout::BuildWindow() {
    MakeArt(_page, "Window", place::Stretched(), WindowResourcePath, {0.21f, 0.26f, 0.42f})->pointerTarget = true;
}

void ClueBoardLayout::BuildContent() {
    _content = MakeNode(_page, "Content");
    // The backing is 18 wider and 24 higher than the portrait's frame, which leaves a border of 9
    // at the sides and 12 above and below.
    MakeImage(_content, "PortraitBack", place::Centred({PortraitX, PortraitY}, {505, 890}));
    _portrait = MakeImage(_content, "Portrait", place::Centred({PortraitX, PortraitY}, {487, 866}));
    // Portraits of other proportions are fitted into the frame without being stretched.
    _portrait->preserveAspect = true;

    _nameText = CreateLine("NameText", NameLineY, 42, Ink);
    _dateText = CreateLine("DateText", DateLineY, 38, SubInk);
    _locationText = CreateLine("LocationText", LocationLineY, 38, SubInk);

    const Ref<Image> box =
        MakeArt(_content, "TextBox", place::Centred({TextBoxX, TextBoxY}, {TextBoxWidth, TextBoxHeight}),
                TextBoxResourcePath, {0.79f, 0.85f, 0.94f});
    // Long records shrink from size 28 down to 20 at the least; what still does not fit is cut
    // off.
    const TextStyle style{.font = _font,
                          .fontSize = 28,
                          .overflow = TextOverflow::Cut,
                          .bestFit = true,
                          .minFontSize = 20,
                          .maxFontSize = 28};
    _bodyText = MakeLabel(&box->Owner(), "BodyText", place::Inset(34, 30), "", Ink, style);
}

void ClueBoardLayout::BuildNavigation(const Actions& actions) {
    constexpr Vec2 TabSize{PageTabWidth, PageTabHeight};
    _returnButton = CreateImageButton("返回", ReturnResourcePath, {ReturnX, ReturnY}, {134, 69}, 30, actions.close);
    _prevButton =
        CreateImageButton("上一页", PageTabResourcePath, {PageTabX, PreviousTabY}, TabSize, 24, actions.previous);
    _nextButton = CreateImageButton("下一页", PageTabResourcePath, {PageTabX, NextTabY}, TabSize, 24, actions.next);
}

Ref<Label> ClueBoardLayout::CreateLine(std::string name, float y, float fontSize, Color color) {
    // Placed by its left edge, not its centre, so the three lines start at the same x however long
    // their texts are. Wrapping is off, which keeps each of them to one line.
    return MakeLabel(_content, std::move(name), place::At(anchor::Centre, anchor::Left, {LineLeftX, y}, {640, 64}), "",
                     color, {.font = _font, .fontSize = fontSize, .alignment = TextAlignment::Left, .wrap = false});
}

Ref<Button> ClueBoardLayout::CreateImageButton(const std::string& text, std::string_view artPath, Vec2 position,
                                               Vec2 size, float fontSize, std::function<void()> onClick) {
    // The label and the button both belong to this face: the label is its child, and the button is
    // added to the image itself.
    const Ref<Image> face =
        MakeArt(_page, "Button_" + text, place::Centred(position, size), artPath, {0.96f, 0.62f, 0.94f});
    // The font is set afterwards because the centred style is made from the size alone.
    MakeLabel(&face->Owner(), "Label", place::Inset(6, 4), text, TabInk, CentredLine(fontSize))->font = _font;
    return AddButton(face, std::move(onClick), ButtonStates);
}

}  // namespace documents
