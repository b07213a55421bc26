/*
 * Puts the player's name in place of its placeholders, ignoring letter case, by searching a folded
 * copy of the text and cutting the pieces out of the original.
 */
#include "documents/text/mail_text_formatter.h"

#include "base/text.h"
#include "run/story/player_name.h"

namespace documents {

std::string MailTextFormatter::Apply(std::string_view text) {
    std::string result(text);
    // Each token begins with a brace, so a text without one needs no name and no search.
    if (!base::Contains(text, "{")) return result;
    const std::string name = run::PlayerName::Get();
    for (const char* token : {"{playerName}", "{player_name}", "{name}", "{玩家名}", "{玩家名字}", "{工号}"}) {
        result = ReplaceIgnoreCase(result, token, name);
    }
    return result;
}

std::string MailTextFormatter::ReplaceIgnoreCase(std::string_view text, std::string_view token,
                                                 std::string_view value) {
    if (token.empty()) return std::string(text);
    // Folding keeps the number of code points but not of bytes, so positions are counted in code points.
    const std::u32string original = base::Decode(text);
    const std::u32string folded = base::Decode(base::FoldCase(text));
    const std::u32string wanted = base::Decode(base::FoldCase(token));

    std::string result;
    size_t from = 0;
    // With "Hi {NAME}!" and the value "Bo", the match is at 3: "Hi " and "Bo" are appended, and
    // the search goes on at 9, which leaves "!".
    for (size_t match; (match = folded.find(wanted, from)) != folded.npos; from = match + wanted.size()) {
        result += base::Encode(original.substr(from, match - from));
        result += value;
    }
    return result + base::Encode(original.substr(from));
}

}  // namespace documents
