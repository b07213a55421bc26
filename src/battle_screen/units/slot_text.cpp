/*
 * Makes the name and intent texts of a slot and breaks long text into lines. WrapByCharCount
 * unifies the line breaks, wraps each line by itself and joins them again; IntentRowCount runs the
 * same wrapping to count rows.
 */
#include "battle_screen/units/slot_text.h"

#include <algorithm>
#include <vector>

#include "base/format.h"
#include "base/text.h"
#include "battle/enemies/enemy_brain.h"

namespace battle_screen::slot_text {
namespace {

/// How many characters of `rest` go on the next line: at least one, and never half of one.
size_t NextPieceLength(std::u32string_view rest, int maxUnits) {
    // The limit counts UTF-16 units but the result counts code points, so a character of two units
    // is taken whole or not at all. The minimum of 1 keeps WrapLine's loop moving.
    const size_t take = std::max(base::CodePointCount(base::TakeUtf16(base::Encode(rest), maxUnits)), 1);
    if (take == rest.size()) return take;
    // Searches backwards for the last space and cuts after it. With a limit of 8, "ab cdefghij"
    // becomes "ab " and "cdefghij". Stopping at 2 avoids a line that is only a leading space.
    for (size_t cut = take; cut >= 2; --cut) {
        if (IsWrapSpace(rest[cut - 1])) return cut;
    }
    return take;
}

std::string WrapLine(std::string_view line, int maxUnits) {
    const std::u32string characters = base::Decode(line);
    // An empty line yields no pieces and joins to an empty string, so blank lines survive.
    std::vector<std::string> pieces;
    for (std::u32string_view rest = characters; !rest.empty();) {
        const size_t cut = NextPieceLength(rest, maxUnits);
        pieces.push_back(base::Encode(rest.substr(0, cut)));
        rest.remove_prefix(cut);
        while (!rest.empty() && IsWrapSpace(rest.front())) rest.remove_prefix(1);
    }
    return base::Join(pieces, "\n");
}

}  // namespace

std::string NameTextFor(std::string_view rawDisplayName) {
    return base::IsBlank(rawDisplayName) ? "" : std::string(rawDisplayName);
}

std::string IntentTextFor(const battle::EnemyIntent& intent, const battle::EnemyBrain& brain,
                          engine::Ref<battle::Combatant> defender) {
    if (intent.IsEmpty()) return "？";
    if (intent.HasMultipleActions()) return brain.DescribeCurrentTurn(defender);

    const int value = brain.ResolveCurrentValue(defender);
    switch (intent.Kind) {
        case battle::EnemyIntentKind::Attack:
            // Three hits of 6 read "6×3"; a count below 2 shows the number alone.
            return intent.HitCount < 2 ? std::to_string(value) : base::Format("{}×{}", value, intent.HitCount);
        case battle::EnemyIntentKind::Block: return base::Format("盾 {}", value);
        default: return intent.Describe();
    }
}

std::string WrapByCharCount(std::string_view text, int maxCharsPerLine) {
    // The pair goes first, or each "\r\n" would turn into two breaks.
    const std::string unified = base::ReplaceAll(base::ReplaceAll(text, "\r\n", "\n"), "\r", "\n");
    if (maxCharsPerLine <= 0) return unified;
    std::vector<std::string> lines = base::Split(unified, "\n");
    for (std::string& line : lines) line = WrapLine(line, maxCharsPerLine);
    return base::Join(lines, "\n");
}

int IntentRowCount(std::string_view text) {
    // Empty text counts as one row.
    return 1 + static_cast<int>(std::ranges::count(WrapByCharCount(text, IntentMaxCharsPerLine), '\n'));
}

}  // namespace battle_screen::slot_text
