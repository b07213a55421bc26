/*
 * Turns one input into another by a few random changes. Text that parses as a JSON object is
 * edited as a tree, with pieces borrowed from a donor tree, and written back; other text, and now
 * and then JSON too, is edited as raw bytes. ChangeValue picks an edit that suits the type of the
 * value it is given, and falls back on ChangeBytes for strings. The caller's words and the awkward
 * texts share one list, so both kinds of edit draw from the two together.
 */
#include "soak/fuzz/mutator.h"

#include <array>

#include "base/guarded.h"

namespace soak {
namespace {

using base::Json;

// clang-format off
constexpr std::array<std::string_view, 24> AwkwardTexts{
    "", " ", "\u3000", "\n", "\r\n", "\r", "\n\n", "\t", {"\0", 1}, "\ufeff", "\xff", "\xe4\xb8", "\xed\xa0\x80", "😀",
    "İ", "ß", "\u0301", "１", "{0}", "%", "/", "../", "2147483647", "99999999999999999999"};

// Each entry has to be valid JSON, because it goes to Json::Parse without a guard around it.
constexpr std::array<std::string_view, 22> AwkwardValues{
    "null", "true", "false", "0", "1", "-1", "2", "7", "1000000", "2147483646", "2147483647", "-2147483648",
    "4294967296", "9223372036854775807", "18446744073709551615", "0.5", "1e38", "-1e300", "[]", "{}", "[null]", "[{}]"};
// clang-format on

std::optional<Json> TryParse(const std::string& text) {
    std::optional<Json> json;
    // A failed parse leaves the optional empty, which sends the input down the byte path. Text
    // that does not begin with a brace, even with a space before it, is not parsed at all.
    if (text.starts_with('{')) std::ignore = base::Attempt([&] { json = Json::Parse(text); });
    return json;
}

void Collect(Json& value, std::vector<Json*>& all) {
    all.push_back(&value);
    if (auto* items = value.As<Json::Array>()) {
        for (Json& item : *items) Collect(item, all);
    } else if (auto* members = value.As<Json::Object>()) {
        for (Json::Member& member : *members) Collect(member.second, all);
    }
}

/// The value itself and everything in it.
std::vector<Json*> PartsOf(Json& value) {
    // The pointers lead into the tree itself, so a change to a container can invalidate them.
    // Mutate therefore collects them afresh for every change.
    std::vector<Json*> all;
    Collect(value, all);
    return all;
}

/// Drops, repeats or moves an entry of a list that is not empty.
template <class List>
void Rearrange(List& list, Dice& dice) {
    const size_t index = dice.Index(list.size());
    // A copy, because erasing or inserting would invalidate a reference. Erasing alone drops the
    // entry, erasing and inserting moves it, inserting alone repeats it, and doing neither leaves
    // the list as it was. A list of 5 that keeps its entry and gets 40 copies ends with 45.
    const auto entry = list[index];
    if (!dice.OneIn(3)) list.erase(list.begin() + index);
    if (dice.OneIn(2)) list.insert(list.begin() + dice.Index(list.size() + 1), dice.OneIn(8) ? 40 : 1, entry);
}

}  // namespace

Mutator::Mutator(Dice& dice, std::vector<std::string> words) : _dice(dice), _words(std::move(words)) {
    _words.insert(_words.end(), AwkwardTexts.begin(), AwkwardTexts.end());
}

std::string Mutator::Mutate(std::string input, const std::string& other) {
    int changes = _dice.OneIn(2) ? 1 : _dice.Between(2, 5);
    if (std::optional<Json> json = _dice.OneIn(8) ? std::nullopt : TryParse(input)) {
        // Without a second JSON input the donor is a copy of this one, taken before the changes,
        // so borrowing never reads from the tree that is being edited.
        Json donor = TryParse(other).value_or(*json);
        while (changes-- > 0) ChangeValue(*_dice.Pick(PartsOf(*json)), donor);
        // The loop above leaves changes at -1, so the byte loop below does nothing for an input
        // that was parsed.
        input = json->ToText();
    }
    while (changes-- > 0) ChangeBytes(input, other);
    // Keeps inputs from growing without end when kept ones are mutated again: 31,990 bytes with
    // 200 more inserted lose the last 190. The cut may fall inside a character or a JSON value.
    return input.substr(0, MaxBytes);
}

void Mutator::ChangeBytes(std::string& text, const std::string& other) {
    // One past the last byte is a valid position too, so empty text can still grow and insertions
    // can land at the end.
    const size_t at = _dice.Index(text.size() + 1);
    const size_t length = _dice.Index(_dice.OneIn(4) ? 200 : 8) + 1;
    switch (_dice.Between(0, 7)) {
        case 0: text.replace(at, 1, 1, static_cast<char>(_dice.Between(0, 255))); break;
        case 1: text.erase(at, _dice.OneIn(6) ? std::string::npos : length); break;
        case 2: text.insert(at, other, _dice.Index(other.size()), length); break;
        case 3: text.replace(at, length, _dice.Pick(_words)); break;
        case 4: text.insert(at, _dice.AnyCharacter()); break;
        case 5: {
            const std::string piece = text.substr(at, length);
            for (int copies = _dice.OneIn(8) ? 100 : 1; copies > 0; --copies) text.insert(at, piece);
            break;
        }
        default: text.insert(at, _dice.Pick(_words));
    }
}

void Mutator::ChangeValue(Json& value, Json& other) {
    auto* text = value.As<std::string>();
    auto* items = value.As<Json::Array>();
    auto* members = value.As<Json::Object>();
    // The three pointers above lead into value, so they must not be used once it is replaced; the
    // else chain sees to that.
    if (_dice.OneIn(5)) {
        value = AnyValue(other);
    } else if (text) {
        _dice.OneIn(2) ? ChangeBytes(*text, _dice.Pick(_words)) : void(*text = _dice.Pick(_words));
    } else if (items) {
        items->empty() || _dice.OneIn(3) ? items->push_back(AnyValue(other)) : Rearrange(*items, _dice);
    } else if (!members) {
        value = Json::Parse(_dice.Pick(AwkwardValues));
    } else if (!members->empty() && _dice.OneIn(2)) {
        Rearrange(*members, _dice);
    } else if (const auto* donor = _dice.Pick(PartsOf(other))->As<Json::Object>(); donor && !donor->empty()) {
        // No check for the key comes first, so an object may be given a key that it already has.
        members->push_back(_dice.Pick(*donor));
    } else {
        std::string key = _dice.Pick(_words);
        members->emplace_back(std::move(key), AnyValue(other));
    }
}

Json Mutator::AnyValue(Json& other) {
    if (_dice.OneIn(2)) return *_dice.Pick(PartsOf(other));
    return _dice.OneIn(3) ? Json(_dice.Pick(_words)) : Json::Parse(_dice.Pick(AwkwardValues));
}

}  // namespace soak
