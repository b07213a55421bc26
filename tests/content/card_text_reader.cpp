/*
 * Reads a card's Chinese rules text and works out the changes it promises at one moment of the
 * battle. A Reader first learns its phrases, each with an action, then strips them off the front
 * of the text, longest match first. Openings set when a sentence applies and how often; effects
 * write to the ledger or to fields such as damage, hits and cost. Those fields are booked only at
 * the end, because later words may amend them. Reading stops at the first words that no phrase
 * fits, and the rest is handed back as not understood.
 */
#include "content/card_text_reader.h"

#include <algorithm>
#include <cctype>

#include "base/text.h"
#include "rules/cards/card_data.h"
#include "rules/cards/card_instance.h"
#include "rules/cards/text/card_display_resolver.h"

namespace test {
namespace {

using enum PartState;
using enum rules::CyberPart;
using Numbers = std::vector<int>;

/// The length of the phrase at the start of the text, or 0. A "#" in the phrase stands for a number.
size_t Match(std::string_view phrase, std::string_view text, Numbers& numbers) {
    // Works in bytes, so the result can be cut straight off the text. A failed match may leave
    // numbers behind, which is why the caller passes a fresh list for each phrase.
    size_t at = 0;
    for (const char expected : phrase) {
        const size_t start = at;
        // Takes the whole run of digits and needs at least one: "造成 # × # 点伤害" on "造成 6 × 3 点伤害"
        // yields 6 and 3.
        if (expected == '#') {
            while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
            if (at == start) return 0;
            numbers.push_back(std::stoi(std::string(text.substr(start, at - start))));
        } else if (at == text.size() || text[at++] != expected) {
            return 0;
        }
    }
    return at;
}

class Reader {
public:
    Reader(const battle::CardPlay& play, const Stage& stage, Moment moment, bool shownInHand)
        : _play(play), _stage(stage), _moment(moment), _shownInHand(shownInHand) {
        LearnOpenings();
        LearnAttacks();
        LearnResources();
        LearnBuffs();
        LearnParts();
    }

    Promise Read(std::string_view text) {
        while (!text.empty() && ReadPhrase(text)) {
        }
        _promise.notUnderstood = text;
        // 6 damage in 3 hits with an extra 4 books -22 for each victim.
        for (const std::string& enemy : Victims()) _changes[enemy + " 生命"] -= _damage * _hits + _extraDamage;
        if (_moment == Moment::Play) {
            _changes["能量"] -= _cost;
            // A played card lands in the discard pile unless it is exhausted or is a power.
            _changes["弃牌堆"] += !_exhausts && _play.card->Kind() != rules::CardKind::Power;
        }
        return _promise;
    }

private:
    struct Phrase {
        std::string words;
        /// An opening is heeded in any sentence, an effect only in one that holds.
        bool isOpening;
        std::function<void()> meaning;
    };

    void Opening(std::string words, std::function<void()> meaning) { _phrases.push_back({words, true, meaning}); }
    void Effect(std::string words, std::function<void()> meaning) { _phrases.push_back({words, false, meaning}); }
    void Adds(std::string words, std::string entry, int factor = 1) {
        // The factor is settled while learning, and _times is not multiplied in. Effects that a
        // counting opening can repeat are written with Effect and multiply by _times themselves.
        Effect(words, [=, this] { _changes[entry] += factor * N(); });
    }

    /// A number of the phrase being read; 1 for a phrase without any.
    int N(size_t index = 0) const { return _numbers.empty() ? 1 : _numbers.at(index); }
    int Count(PartState state) const { return _stage.Count(state); }
    int OneIfAny(PartState state) const { return std::min(1, Count(state)); }
    std::vector<std::string> Victims() const {
        return _allEnemies ? std::vector<std::string>{"敌人1", "敌人2"} : std::vector<std::string>{"敌人1"};
    }

    /// A condition of the sentence being read.
    void Suppose(bool holds) {
        // True and false become 1 and 0, so a failed condition silences the effects up to the next
        // full stop. Only conditions in sentences about playing the card are reported in the
        // promise.
        _times = holds;
        if (_when == Moment::Play) _promise.conditionHolds = holds;
    }

    /// Takes the longest known phrase off the text.
    bool ReadPhrase(std::string_view& text) {
        const Phrase* best = nullptr;
        size_t bestLength = 0;
        for (const Phrase& phrase : _phrases) {
            Numbers numbers;
            const size_t length = Match(phrase.words, text, numbers);
            // The longest phrase has to win: "伤害 +#" also fits the start of "伤害 +#（已计入）", and
            // would add a bonus that is already counted. Among equals, the one learnt first stays.
            if (length <= bestLength) continue;
            best = &phrase;
            bestLength = length;
            _numbers = numbers;
        }
        if (!best) return false;
        text.remove_prefix(bestLength);
        if (best->isOpening || (_when == _moment && _times > 0)) best->meaning();
        // Comes after the action, so a trigger counts with the moment it has just set. An effect
        // skipped because its condition fails still counts as applying.
        _promise.applies |= _when == _moment;
        return true;
    }

    void LearnOpenings() {
        const auto condition = [this](const char* words, bool holds) { Opening(words, [=, this] { Suppose(holds); }); };
        const auto trigger = [this](const char* words, Moment when) { Opening(words, [=, this] { _when = when; }); };
        // A full stop ends the reach of triggers, conditions and counts; a comma does not.
        Opening("。", [this] {
            _when = Moment::Play;
            _times = 1;
        });
        // These change nothing, but must be known or reading would stop at them.
        for (const char* filler :
             {"，", "并", "再", "可", "改为", "随机", "本场战斗有效", "结束后它会过热", "不可叠加", "（已生效）"}) {
            Opening(filler, [] {});
        }
        // Having liberated a part this turn is taken as the same as having one liberated now.
        for (const char* words : {"若你有已解放的义体", "若你本回合解放过义体"}) condition(words, Count(Liberated) > 0);
        for (const char* words : {"若没有已解放的义体", "若你本回合未解放过义体"})
            condition(words, Count(Liberated) == 0);
        for (const rules::CyberPart part : base::EnumValues<rules::CyberPart>()) {
            // The temporary string lives until the call returns, by which time Opening has copied
            // it.
            condition(("若" + base::EnumName(part) + "已解放").c_str(), _stage.Is(part, Liberated));
            condition(("若" + base::EnumName(part) + "过热").c_str(), _stage.Is(part, Overheated));
        }
        Opening("若至少有 # 个已解放的义体", [this] { Suppose(Count(Liberated) >= N()); });
        Opening("需要至少 # 个已解放的义体", [this] { _promise.liberatedPartsNeeded = N(); });
        // Whole division: five liberated parts at one per 2 give 2. A result of 0 silences the
        // effects that follow.
        Opening("每有 # 个已解放的义体", [this] { _times = Count(Liberated) / N(); });
        Opening("每个已解放的义体使", [this] { _times = Count(Liberated); });
        Opening("每有 # 个未解放的部位", [this] { _times = (rules::CyberPartCount - Count(Liberated)) / N(); });
        Opening("每有 # 个过热的义体", [this] { _times = Count(Overheated) / N(); });
        trigger("每当你解放义体", Moment::Liberation);
        trigger("此后每次解放", Moment::Liberation);
        trigger("每当一个义体过热", Moment::Overheat);
        // Start of round, end of round and damage taken are all read as the same moment.
        trigger("回合开始时", Moment::NextRound);
        trigger("每回合结束时", Moment::NextRound);
        trigger("每次受到的", Moment::NextRound);
        trigger("你造成的", Moment::Strike);
    }

    void LearnAttacks() {
        Effect("对所有敌人", [this] { _allEnemies = true; });
        Effect("造成 # 点伤害", [this] { _damage = N(); });
        for (const char* words : {"造成 # × # 点伤害", "造成 # 点伤害，# 次"})
            Effect(words, [this] { std::tie(_damage, _hits) = std::pair(N(0), N(1)); });
        Effect("共攻击 # 次", [this] { _hits = N(); });
        // Raises the damage of each hit, so it is multiplied by the hits at the end; the extra
        // strike below is added once.
        Effect("伤害 +#", [this] { _damage += _times * N(); });
        // The number that it follows holds it already.
        Effect("伤害 +#（已计入）", [] {});
        Effect("额外造成一段 # 点伤害", [this] { _extraDamage += _times * N(); });
        Effect("伤害减少 # 点", [this] { _changes["生命"] += _times * N(); });
    }

    void LearnResources() {
        for (const char* keyword : {"保留", "虚无", "固有"}) Adds(keyword, keyword);
        // The assignment yields true, which adds 1 to the exhaust pile, and the flag keeps Read
        // from also booking the card as discarded.
        Effect("消耗", [this] { _changes["消耗堆"] += _exhausts = true; });
        Effect("此牌费用为 #", [this] { _cost = N(); });
        // Liberated legs add a point to the block that a card gives, which the hand shows.
        Effect("获得 # 点格挡",
               [this] { _changes["格挡"] += _times * N() + (!_shownInHand && _stage.Is(腿部, Liberated)); });
        Effect("格挡 +#", [this] { _changes["格挡"] += _times * N(); });
        Effect("格挡 +#（已计入）", [] {});
        Adds("获得 # 点能量", "能量");
        Adds("抽 # 张牌", "抽牌堆", -1);
        Adds("多抽 # 张", "抽牌堆", -1);
        Adds("从弃牌堆随机取回一张牌", "弃牌堆", -1);
        Effect("从弃牌堆选择一张牌取回", [this] { _changes["弃牌堆"] -= _play.chosenDiscardCard != nullptr; });
        Adds("消耗一张手牌", "消耗堆");
        Effect("获得等同于其费用的能量",
               [this] { _changes["能量"] += _play.chosenHandCard ? _play.chosenHandCard->Cost() : 0; });
    }

    void LearnBuffs() {
        for (const std::string buff : {"力量", "敏捷", "再生"}) Adds("获得 # 层" + buff, buff);
        Adds("下回合获得 # 点格挡", "延迟格挡");
        Adds("给予 # 层中毒", "敌人1 中毒");
        Adds("使一名敌人眩晕，从下回合起跳过 # 次行动", "敌人1 眩晕");
        for (const std::string debuff : {"虚弱", "易伤"}) {
            // Sets the turns and does not add to them. The entry's name is remembered so that a
            // later "改为 # 回合" can overwrite the same entry.
            Effect("给予 # 回合" + debuff, [=, this] { _changes[_lastDebuff = "敌人1 " + debuff] = N(); });
            Effect("给予所有敌人 # 回合" + debuff,
                   [=, this] { _changes["敌人1 " + debuff] = _changes["敌人2 " + debuff] = N(); });
        }
        Effect("改为 # 回合", [this] { _changes[_lastDebuff] = N(); });
    }

    void LearnParts() {
        // With no part in the needed state the factor is 0, so the phrase is understood but
        // promises nothing.
        Adds("选择一个部位装配义体", "装配", OneIfAny(Empty));
        Adds("为所有部位装配义体", "装配", Count(Empty));
        Adds("解放一个义体 # 回合", "解放回合", OneIfAny(Silent));
        Adds("解放所有静默的义体 # 回合", "解放回合", Count(Silent));
        // Liberating 3 parts for 2 turns with only two silent ones gives 2 × 2 = 4.
        Effect("解放 # 个义体 # 回合", [this] { _changes["解放回合"] += std::min(N(0), Count(Silent)) * N(1); });
        Adds("多持续 # 回合", "解放回合");
        Adds("它们的下次过热只持续 1 回合", "速冷", Count(Silent));
        Adds("让一个静默的义体过热 # 回合", "过热回合");
        Adds("所有静默的义体过热 # 回合", "过热回合", Count(Silent));
        Effect("让一个已解放的义体立即过热 # 回合", [this] {
            // Takes off all the turns that a liberated part has on the stage, then adds the
            // overheating.
            _changes["解放回合"] -= Stage::Turns;
            _changes["过热回合"] += N();
        });
        for (const char* words : {"清除一个义体的过热", "清除其过热"})
            Adds(words, "过热回合", -Stage::Turns * OneIfAny(Overheated));
        Adds("所有义体的过热减少 # 回合", "过热回合", -Count(Overheated));
        // Learnt as one long phrase, which beats its own beginning, "解放一个义体 # 回合"; otherwise both
        // outcomes could be booked.
        Effect("解放一个义体 # 回合；若它正在过热，改为清除过热，并把剩下的回合加到它的下次过热上", [this] {
            if (_stage.Is(_play.part, Overheated)) {
                // The inner assignment runs first: the turns cleared now are booked as owed to the
                // next overheating.
                _changes["过热回合"] -= _changes["待计过热"] = Stage::Turns;
            } else {
                _changes["解放回合"] += N();
            }
        });
    }

    // Held by reference, so a Reader must not outlive its arguments. It must not be copied either:
    // the learnt actions and _changes would still point into the first one.
    const battle::CardPlay& _play;
    const Stage& _stage;
    const Moment _moment;
    const bool _shownInHand;
    std::vector<Phrase> _phrases;
    Promise _promise;
    Ledger& _changes = _promise.changes;

    // The sentence being read: its moment, and how often it holds.
    Moment _when = Moment::Play;
    int _times = 1;
    Numbers _numbers;

    // What later words may still amend.
    int _cost = _play.card->Cost();
    int _damage = 0;
    int _hits = 1;
    int _extraDamage = 0;
    bool _allEnemies = false;
    bool _exhausts = false;
    std::string _lastDebuff;
};

}  // namespace

int Stage::Count(PartState state) const {
    return static_cast<int>(std::ranges::count(parts, state));
}

std::string PrintedText(const rules::CardInstance& card) {
    return rules::CardDisplayResolver::DescribePrinted(card.Data(), card.IsUpgraded());
}

std::string AuthoredText(const rules::CardInstance& card) {
    const rules::CardData& data = *card.Data();
    // An upgraded card needs upgraded text of its own; a plain one needs a description that is not
    // blank. Otherwise the printed text stands in.
    const bool fileHasIt = card.IsUpgraded() ? card.ShowsOwnUpgradedText() : !base::IsBlank(data.Description());
    return fileHasIt ? data.DescriptionFor(card.IsUpgraded()) : PrintedText(card);
}

// Each call builds a new Reader, so reading the same text for another moment carries nothing over.
Promise ReadCardText(std::string_view text, const battle::CardPlay& play, const Stage& stage, Moment moment,
                     bool shownInHand) {
    return Reader(play, stage, moment, shownInHand).Read(text);
}

}  // namespace test
