/*
 * Gathers the font and pictures that the inbox's widgets are made of. `MailArt::Load` keeps what a
 * layout has named, loads the empty slots and logs a warning for what it cannot find. It then
 * draws three white shapes pixel by pixel, so there is something to show when a picture is
 * missing. `DrawShape` does the drawing from a function that gives each point's depth inside the
 * outline.
 */
#include "documents/inbox/mail_art.h"

#include "base/log.h"
#include "base/numbers.h"
#include "documents/text/document_font.h"
#include "engine/assets/field_visitor.h"

namespace documents {
namespace {

using engine::Assets;
using engine::Sprite;
using engine::Vec2;

const Sprite* LoadSprite(std::string_view path) {
    const Sprite* sprite = Assets::Load<Sprite>(path);
    if (!sprite) base::LogWarning("[邮箱] 找不到素材：{}", path);
    return sprite;
}

/// Some tools keep the variation selector after the cross in a file's name, and some drop it.
const Sprite* LoadCloseSprite() {
    for (const char* path : {"ArtsResources/MailUI/❌\uFE0F", "ArtsResources/MailUI/❌"}) {
        if (const Sprite* sprite = Assets::Load<Sprite>(path)) return sprite;
    }
    base::LogWarning("[邮箱] 找不到关闭按钮素材 ❌\uFE0F.png，已用色块代替。");
    return nullptr;
}

/// `depthAt` says how far inside the shape a point lies, in pixels; points are measured from the centre.
std::unique_ptr<Sprite> DrawShape(std::string name, int size, const std::function<float(Vec2)>& depthAt) {
    const float half = size / 2.0f;
    std::vector<engine::Color> pixels;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Sampled at the pixel's centre: a pixel whose centre lies on the edge gets half
            // coverage, which smooths the outline. A depth of 0.25 gives 0.75 and an alpha of 191.
            const float coverage = base::Clamp01(depthAt({x + 0.5f - half, y + 0.5f - half}) + 0.5f);
            pixels.push_back(engine::Color::FromBytes(255, 255, 255, base::RoundToInt(coverage * 255)));
        }
    }
    return Sprite::FromPixels(std::move(name), size, size, pixels);
}

std::unique_ptr<Sprite> CreateSolidSprite() {
    return DrawShape("MailSolid", 4, [](Vec2) { return 1.0f; });
}

std::unique_ptr<Sprite> CreateRoundedSprite(int size, float radius, float border) {
    // The straight sides reach this far from the centre, 32 - 16 = 16 for the 64-pixel sprite.
    // Past it on both axes the distance is taken to the corner circle's centre: the pixel at
    // (31.5, 31.5) is 21.9 away, so its depth is -5.9 and it stays clear.
    const float straight = size / 2.0f - radius;
    std::unique_ptr<Sprite> sprite = DrawShape("MailRounded", size, [=](Vec2 point) {
        const Vec2 beyond{std::abs(point.x) - straight, std::abs(point.y) - straight};
        const float inside = std::min(std::max(beyond.x, beyond.y), 0.0f);
        const float outside = Vec2{std::max(beyond.x, 0.0f), std::max(beyond.y, 0.0f)}.Length();
        return radius - (inside + outside);
    });
    sprite->border = {border, border, border, border};
    return sprite;
}

std::unique_ptr<Sprite> CreateCircleSprite(int size) {
    // One pixel short of the edge, so that the sprite's bounds do not cut off the soft rim.
    return DrawShape("MailCircle", size, [radius = size / 2.0f - 1](Vec2 point) { return radius - point.Length(); });
}

}  // namespace

void MailArt::Load() {
    // No layout can fill this slot, as `VisitFields` leaves the shapes out, so it marks that
    // `Load` has run.
    if (solidSprite) return;
    LoadFont();
    LoadArt();
    solidSprite = CreateSolidSprite();
    roundedSprite = CreateRoundedSprite(64, 16, 16);
    circleSprite = CreateCircleSprite(64);
}

void MailArt::VisitFields(engine::FieldVisitor& visit) {
    visit("font", font);
    visit("windowSprite", windowSprite);
    visit("selectedSprite", selectedSprite);
    visit("unselectedSprite", unselectedSprite);
    visit("mailIconSprite", mailIconSprite);
    visit("badge99Sprite", badge99Sprite);
    visit("closeSprite", closeSprite);
}

void MailArt::LoadFont() {
    if (!font) font = LoadDocumentFont();
    if (!font) base::LogWarning("[邮箱] 没有找到中文字体，邮件文字可能显示为方块。");
}

void MailArt::LoadArt() {
    if (!windowSprite) windowSprite = LoadSprite("ArtsResources/MailUI/弹窗底图");
    if (!selectedSprite) selectedSprite = LoadSprite("ArtsResources/MailUI/选中按钮");
    if (!unselectedSprite) unselectedSprite = LoadSprite("ArtsResources/MailUI/未选中按钮");
    if (!mailIconSprite) mailIconSprite = LoadSprite("ArtsResources/MailUI/邮箱图标");
    if (!badge99Sprite) badge99Sprite = LoadSprite("ArtsResources/MailUI/99+");
    if (!closeSprite) closeSprite = LoadCloseSprite();
}

}  // namespace documents
