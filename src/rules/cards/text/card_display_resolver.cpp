#include "rules/cards/text/card_display_resolver.h"

#include <optional>
#include <utility>

#include "base/format.h"
#include "base/text.h"
#include "rules/cards/card_instance.h"
#include "rules/cards/text/phrase_rewriter.h"

namespace rules {

namespace {

struct CardPhrases {
    NumberPhrase DamagePhrase{TextPattern(R"(造成\s*(\d+)\s*点伤害(\s*[，,]\s*\d+\s*次)?)")};
    NumberPhrase ExtraHitDamagePhrase{TextPattern(R"(额外造成一段\s*(\d+)\s*点伤害)")};
    NumberPhrase DelayedBlockPhrase{TextPattern(R"(下回合获得\s*(\d+)\s*点(护盾|格挡))")};
    NumberPhrase BlockPhrase{TextPattern(R"((?<!下回合)获得\s*(\d+)\s*点(护盾|格挡))")};
    NumberPhrase DrawPhrase{TextPattern(R"(抽\s*(\d+)\s*张牌)")};
    NumberPhrase EnergyPhrase{TextPattern(R"((获得|回复)\s*(\d+)\s*点能量)"), 2};
    // A bonus for each counted thing or while a condition holds, as in 伤害 +3; these only ever get a note.
    NumberPhrase DamageBonusPhrase{TextPattern(R"(伤害\s*[+＋]\s*(\d+))")};
    NumberPhrase BlockBonusPhrase{TextPattern(R"((?:格挡|护盾)\s*[+＋]\s*(\d+))")};
};

constexpr std::string_view CountedIn = "（已计入）";
constexpr std::string_view InForce = "（已生效）";

/// In the hand, a clause whose effect is in force says so, so that a player can tell a met condition at a glance
/// and does not add a bonus that the main number already holds.
class InForceNotes {
public:
    explicit InForceNotes(const CardDisplayValue& value) : _holdsBonus(value.HoldsBonus) {}

    /// Called with whether the main number's phrase was rewritten. One that keeps its written number holds no bonus.
    void MainNumberShown(bool shown) { _mainNumberShown = _mainNumberShown || shown; }

    bool NumberHoldsBonus() const { return _holdsBonus && _mainNumberShown; }
    std::string_view AfterBonusForEach() const { return NumberHoldsBonus() ? CountedIn : ""; }

private:
    bool _holdsBonus;
    bool _mainNumberShown = false;
};

/// The sentence that states the card's condition: the first with a 若 in it, up to its full stop.
std::optional<std::pair<size_t, size_t>> ConditionClause(std::string_view text) {
    const size_t begin = text.find("若");
    if (begin == std::string_view::npos) return std::nullopt;
    return std::pair(begin, std::min(text.size(), text.find("。", begin)));
}

/// Marks the clause of a condition that holds once: its bonus, when the main number holds that, reads as counted in;
/// any other clause as in force, at its end.
void MarkMetCondition(PhraseRewriter& rewriter, std::string_view text, const CardPhrases& phrases,
                      const InForceNotes& notes) {
    const auto clause = ConditionClause(text);
    if (!clause) return;
    const auto [begin, end] = *clause;
    if (notes.NumberHoldsBonus()) {
        for (const NumberPhrase* bonus : {&phrases.DamageBonusPhrase, &phrases.BlockBonusPhrase}) {
            for (const TextMatch& match : bonus->pattern.FindAll(text)) {
                if (match.begin < begin || match.end > end) continue;
                // A bonus for each part may already say so.
                if (rewriter.IsClaimed(match) || rewriter.Insert(match.end, CountedIn)) return;
            }
        }
    }
    rewriter.Insert(end, InForce);
}

/// Texts call block either 护盾 or 格挡, and keep their word.
std::string_view Noun(const TextMatch& blockMatch) {
    return blockMatch.groups[2];
}

PhraseRewriter::Rewrite AsDamage(int perHit, int hitCount = 1, std::string_view note = {}) {
    return [=](const TextMatch&) { return CardDisplayResolver::DamagePhraseText(perHit, hitCount).append(note); };
}

PhraseRewriter::Rewrite AsBlock(int block, std::string_view note = {}) {
    return [=](const TextMatch& match) { return base::Format("获得 {0} 点{1}{2}", block, Noun(match), note); };
}

PhraseRewriter::Rewrite AsWritten(std::string_view note) {
    return [=](const TextMatch& match) { return std::string(match.groups[0]).append(note); };
}

bool ShowsBlock(const CardData& data) {
    return data.Kind() != CardKind::Attack;
}

}  // namespace

CardDisplayValue CardDisplayResolver::Resolve(const CardPtr& card, const CardPlayContext& ctx) {
    if (!card || card->IsEmpty()) return CardDisplayValue::None();
    const CardData& data = *card->Data();
    const CardPhraseValues phrases = data.PhrasesNow(card->IsUpgraded(), ctx);
    if (data.BaseValue() <= 0) {
        CardDisplayValue value = CardDisplayValue::PhrasesOnly(phrases);
        value.ConditionHolds = data.ConditionHolds(ctx);
        return value;
    }
    CardDisplayValue value(data.ResolveValue(data.BaseValue(), ctx), data.ResolveHitCount(ctx), ShowsBlock(data),
                           phrases);
    value.HoldsBonus = data.ValueHoldsBonus(ctx);
    value.ConditionHolds = data.ConditionHolds(ctx);
    return value;
}

CardDisplayValue CardDisplayResolver::FromPrinted(const CardPtr& card) {
    if (!card || card->IsEmpty()) return CardDisplayValue::None();
    const CardData& data = *card->Data();
    const CardPhraseValues phrases = data.PrintedPhrases(card->IsUpgraded());
    if (data.BaseValue() <= 0) return CardDisplayValue::PhrasesOnly(phrases);
    return {card->IsUpgraded() ? data.UpgradedBaseValue() : data.BaseValue(), data.HitCount(), ShowsBlock(data),
            phrases};
}

std::string CardDisplayResolver::DescribePrinted(const CardData* data, bool upgraded) {
    if (!data) return {};
    const CardPtr card = MakeCard(data, upgraded);
    return Describe(card, FromPrinted(card), data->DescriptionFor(upgraded));
}

std::string CardDisplayResolver::Describe(const CardPtr& card, const CardDisplayValue& value,
                                          std::string_view assetDescription) {
    if (!card || card->IsEmpty()) return std::string(assetDescription);
    if (!base::IsBlank(assetDescription)) {
        return ReplacePhrases(assetDescription, *card, value,
                              card->Data()->PrintedPhrases(card->ShowsOwnUpgradedText()));
    }
    const std::string lead = LeadPhrase(value);
    return lead.empty() ? lead : lead + (card->Exhaust() ? "消耗。" : "。");
}

std::string CardDisplayResolver::LeadPhrase(const CardDisplayValue& value) {
    if (!value.HasValue) return {};
    return value.IsBlock ? base::Format("获得 {0} 点护盾", value.PerHit)
                         : DamagePhraseText(value.PerHit, value.HitCount);
}

std::string CardDisplayResolver::DamagePhraseText(int perHit, int hitCount) {
    return hitCount < 2 ? base::Format("造成 {0} 点伤害", perHit)
                        : base::Format("造成 {0} × {1} 点伤害", perHit, hitCount);
}

std::string CardDisplayResolver::ReplacePhrases(std::string_view text, const CardInstance& card,
                                                const CardDisplayValue& value, const CardPhraseValues& printedValues) {
    static const CardPhrases phrases;
    const CardPhraseValues& now = value.Phrases;
    // The base text is written with the unupgraded numbers, also where an upgraded card shows it.
    const int writtenMain = card.ShowsOwnUpgradedText() ? card.Data()->UpgradedBaseValue() : card.BaseValue();
    const int mainNumber = value.HasValue ? writtenMain : 0;

    // When two printed numbers are equal, the earlier step takes the phrase.
    PhraseRewriter rewriter(text);
    InForceNotes notes(value);
    notes.MainNumberShown(rewriter.ReplaceAll(phrases.DamagePhrase, value.IsBlock ? 0 : mainNumber,
                                              AsDamage(value.PerHit, value.HitCount)));
    rewriter.ReplaceAll(phrases.DamagePhrase, printedValues.DamageWhenMet, AsDamage(now.DamageWhenMet));
    rewriter.ReplaceAll(phrases.DamagePhrase, printedValues.DamagePerUnit,
                        AsDamage(now.DamagePerUnit, 1, notes.AfterBonusForEach()));
    rewriter.ReplaceAll(phrases.ExtraHitDamagePhrase, printedValues.ExtraHitDamage,
                        [&](const TextMatch&) { return base::Format("额外造成一段 {0} 点伤害", now.ExtraHitDamage); });
    rewriter.ReplaceAll(phrases.DelayedBlockPhrase, printedValues.DelayedBlock, [&](const TextMatch& match) {
        return base::Format("下回合获得 {0} 点{1}", now.DelayedBlock, Noun(match));
    });
    notes.MainNumberShown(
        rewriter.ReplaceAll(phrases.BlockPhrase, value.IsBlock ? mainNumber : 0, AsBlock(value.PerHit)));
    rewriter.ReplaceAll(phrases.BlockPhrase, printedValues.Block, AsBlock(now.Block));
    rewriter.ReplaceAll(phrases.BlockPhrase, printedValues.BlockPerUnit,
                        AsBlock(now.BlockPerUnit, notes.AfterBonusForEach()));
    rewriter.ReplaceAll(phrases.DrawPhrase, printedValues.Draw,
                        [&](const TextMatch&) { return base::Format("抽 {0} 张牌", now.Draw); });
    rewriter.ReplaceAll(phrases.EnergyPhrase, printedValues.Energy, [&](const TextMatch& match) {
        return base::Format("{0} {1} 点能量", match.groups[1], now.Energy);
    });
    // These are written for the card's own upgrade state, and keep their numbers.
    if (const std::string_view note = notes.AfterBonusForEach(); !note.empty()) {
        rewriter.ReplaceAll(phrases.DamageBonusPhrase, now.DamagePerUnit, AsWritten(note));
        rewriter.ReplaceAll(phrases.BlockBonusPhrase, now.BlockPerUnit, AsWritten(note));
    }
    if (value.ConditionHolds) MarkMetCondition(rewriter, text, phrases, notes);
    return rewriter.Result();
}

}  // namespace rules
