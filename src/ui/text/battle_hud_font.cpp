/*
 * Picks one font by trying sources in a fixed order and keeps the choice, with a description of
 * its origin, in `cached`. The first query of any kind does the search and logs the result; later
 * ones read the stored choice until `ResetStatics`.
 */
#include "ui/text/battle_hud_font.h"

#include <optional>

#include "base/guarded.h"
#include "engine/text/font.h"

namespace ui {
namespace {

using engine::Font;

// clang-format off
constexpr std::string_view CjkCandidates[] = {
    "Source Han Sans SC", "思源黑体", "Noto Sans CJK SC", "Noto Sans SC", "Source Han Sans CN", "Noto Serif CJK SC",
    "Microsoft YaHei UI", "Microsoft YaHei", "微软雅黑", "PingFang SC", "Hiragino Sans GB", "Heiti SC", "SimHei", "黑体",
    "SimSun", "宋体", "Arial Unicode MS"};
// clang-format on
constexpr std::string_view LatinCandidates[] = {"Arial", "Helvetica", "Segoe UI", "Verdana"};

// `cjkCapable` is set only for a family from the Chinese list. A default asset's font counts as
// not capable, since its glyphs aren't examined.
struct Choice {
    const Font* font = nullptr;
    std::string source;
    bool cjkCapable = false;
};

// Empty means not looked for yet. A search that found no font is stored too, with a null `font`,
// so it isn't repeated.
std::optional<Choice> cached;

Choice ResolveInternal() {
    if (const Font* font = BattleHudFont::TrySystemFont(CjkCandidates)) {
        return {font, "操作系统中文动态字体（Font::FromSystemFamily）", true};
    }
    const Font* asset = Font::Default();
    // A default asset may be absent or have no source font; either way the search goes on to the
    // built-in font.
    if (const Font* font = asset ? asset->SourceFont() : nullptr) {
        return {font, base::Format("Label 默认字体资产（{}，源字体 {}）", asset->Name(), font->Name())};
    }
    if (const Font* font = Font::BuiltIn()) return {font, base::Format("引擎 内置字体（{}）", font->FileName())};
    if (const Font* font = BattleHudFont::TrySystemFont(LatinCandidates)) return {font, "操作系统拉丁字体"};
    return {nullptr, "【一个都没有】"};
}

const Choice& Chosen() {
    if (cached) return *cached;
    // `cached` is assigned only if the search returns, so after a throw the fallback has to fill
    // it before the log line and the return read it.
    if (const auto failure = base::Attempt([] { cached = ResolveInternal(); })) {
        base::LogWarning("[战斗HUD] 查字体时抛了异常，将使用内置字体兜底：{}", failure->message);
        cached = Choice{Font::BuiltIn(), "内置兜底（异常路径）"};
    }
    base::LogInfo("[战斗HUD] 字体 = {}　来源：{}　中文可读：{}",
                  cached->font ? cached->font->Name() : "(没有字体，文字会不显示)", cached->source,
                  cached->cjkCapable ? "是" : "【否，会显示成方块】");
    return *cached;
}

}  // namespace

const Font* BattleHudFont::Resolve() {
    return Chosen().font;
}

bool BattleHudFont::IsCjkCapable() {
    return Chosen().cjkCapable;
}

std::string BattleHudFont::Describe() {
    return Chosen().source;
}

const Font* BattleHudFont::TrySystemFont(std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        if (const Font* font = Font::FromSystemFamily(name)) return font;
    }
    return nullptr;
}

// The next query searches and logs again.
void BattleHudFont::ResetStatics() {
    cached.reset();
}

}  // namespace ui
