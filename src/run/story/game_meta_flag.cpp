/*
 * Keeps named flags in one table in memory and mirrors the table as text to a single preference
 * entry. A change alters the table first, and then the whole table is encoded and written again; a
 * reload reads the text back through the decoder. Until the runtime switch is on, the preferences
 * are neither read nor written. A failing preference store ends in a logged warning, so callers
 * work with the table in memory either way.
 */
#include "run/story/game_meta_flag.h"

#include "base/guarded.h"
#include "base/scope.h"
#include "run/story/preference_entry.h"

namespace run {
namespace {

NamedValues<bool> flags;
bool runtimeEnabled = false;

std::string ReadPref() {
    return PreferenceEntry(GameMetaFlag::PrefsKey).Read();
}

void WritePref(std::string text) {
    PreferenceEntry(GameMetaFlag::PrefsKey).Write(std::move(text));
}

void DeletePref() {
    PreferenceEntry(GameMetaFlag::PrefsKey).Delete();
}

void Persist() {
    if (!runtimeEnabled) return;
    if (const auto failure = base::Attempt([] { WritePref(GameMetaFlag::Encode()); })) {
        base::LogWarning("[跨周目标记] 写入失败（{}）—— 标记仍在内存里，这一局照常玩。", failure->message);
    }
}

/// False for a malformed line.
bool DecodeLine(std::string_view line) {
    // The first '=' ends the name, because `Escape` leaves none inside it: the name "a=b" is
    // stored as "a%3Db=1".
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string value = base::Trim(line.substr(equals + 1));
    // Only the value is trimmed, so spaces around a name belong to the name. `Set` refuses an
    // empty name, which makes "=1" a malformed line.
    return (value == "0" || value == "1") && flags.Set(GameMetaFlag::Unescape(line.substr(0, equals)), value == "1");
}

/// The character that a text starting with "%" and two hexadecimal digits stands for.
std::optional<char32_t> LeadingEscape(std::string_view text) {
    if (text.size() < 3 || text.front() != '%') return std::nullopt;
    const std::optional<int> high = GameMetaFlag::TryParseHex(text[1]);
    const std::optional<int> low = GameMetaFlag::TryParseHex(text[2]);
    if (!high || !low) return std::nullopt;
    // For "%3D" this is 3 * 16 + 13 = 61, the code of '='.
    return static_cast<char32_t>(*high * 16 + *low);
}

}  // namespace

bool GameMetaFlag::RuntimeEnabled() {
    return runtimeEnabled;
}

void GameMetaFlag::EnableRuntime() {
    // The switch has to be on before `Reload` runs, since `Reload` does nothing while it is off.
    if (base::FirstTime(runtimeEnabled)) Reload();
}

void GameMetaFlag::Reload() {
    if (!runtimeEnabled) return;
    // Emptied before the read, so that a failure leaves no flags rather than stale ones.
    flags = {};
    // The count of malformed lines is dropped here. The other lines still load, and the next write
    // leaves the malformed ones out.
    if (const auto failure = base::Attempt([] { Decode(ReadPref()); })) {
        base::LogWarning("[跨周目标记] 读取失败（{}），这一局按空表处理。", failure->message);
    }
}

bool GameMetaFlag::Get(std::string_view name) {
    return flags.Get(name);
}

bool GameMetaFlag::Has(std::string_view name) {
    return flags.Has(name);
}

void GameMetaFlag::Set(std::string_view name, bool value) {
    // Only the empty name skips the write; setting a flag to the value it already has writes the
    // entry again.
    if (flags.Set(name, value)) Persist();
}

bool GameMetaFlag::Remove(std::string_view name) {
    if (!flags.Remove(name)) return false;
    Persist();
    return true;
}

void GameMetaFlag::Clear() {
    // The table is emptied whether or not the entry can be deleted afterwards.
    flags = {};
    if (!runtimeEnabled) return;
    if (const auto failure = base::Attempt(DeletePref)) {
        base::LogWarning("[跨周目标记] 清除失败（{}）。", failure->message);
    }
}

const FlagMap& GameMetaFlag::GetAll() {
    return flags.All();
}

std::string GameMetaFlag::Encode() {
    std::vector<std::string> lines;
    // The map is sorted by name, so equal tables give equal texts: "b" false and "a" true become
    // "a=1" and then "b=0".
    for (const auto& [name, value] : flags.All()) lines.push_back(Escape(name) + (value ? "=1" : "=0"));
    return base::Join(lines, "\n");
}

int GameMetaFlag::Decode(std::string_view text) {
    flags = {};
    int badLines = 0;
    for (std::string& line : base::Split(text, "\n")) {
        // Accepts text with Windows line ends. A carriage return inside a name is stored as %0D
        // and is not touched here.
        if (line.ends_with('\r')) line.pop_back();
        // Empty lines are not counted as malformed, so an empty text decodes to no flags and
        // answers 0. If a name occurs twice, the later line wins.
        if (!line.empty() && !DecodeLine(line)) ++badLines;
    }
    return badLines;
}

std::string GameMetaFlag::Escape(std::string_view name) {
    std::string text;
    for (const char character : name) {
        switch (character) {
            // The percent sign must be escaped too: the name "%3D" becomes "%253D" and comes back
            // as "%3D", not as "=".
            case '%': text += "%25"; break;
            case '=': text += "%3D"; break;
            case '\r': text += "%0D"; break;
            case '\n': text += "%0A"; break;
            default: text += character;
        }
    }
    return text;
}

std::string GameMetaFlag::Unescape(std::string_view text) {
    std::string name;
    while (!text.empty()) {
        if (const std::optional<char32_t> escaped = LeadingEscape(text)) {
            name += base::Encode(*escaped);
            text.remove_prefix(3);
        } else {
            // A '%' that begins no valid escape is kept as it is, so "50%" stays "50%".
            name += text.front();
            text.remove_prefix(1);
        }
    }
    return name;
}

std::optional<int> GameMetaFlag::TryParseHex(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return std::nullopt;
}

std::string GameMetaFlag::Describe() {
    return "跨周目标记： " + flags.Describe() +
           (runtimeEnabled ? base::Format("（偏好存储：{}）", PrefsKey) : "（持久化未启用，只在内存里）");
}

// Leaves the stored entry alone; the next `EnableRuntime` reads it again.
void GameMetaFlag::ResetStatics() {
    flags = {};
    runtimeEnabled = false;
}

}  // namespace run
