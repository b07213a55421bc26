/*
 * Walks a JSON tree in step with the fields of an object. A stack of frames holds the path:
 * `EnterField` and `EnterElement` push a value, `Leave` pops it, and the top is what the visit
 * calls read. The `Read` overloads convert one value and answer either nothing or a text saying
 * what was expected, which `VisitPlain` hands to `Fault`. The derived class decides whether a
 * fault is logged or thrown, so the code after a `Fault` call must hold for both.
 */
#include "engine/assets/json_reader.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "base/format.h"

namespace engine {
namespace {

using base::Json;

/// Each reads one plain type, and answers what it expected when the JSON is something else.
using Expected = std::optional<std::string_view>;

template <class T>
Expected ReadExactly(const Json& json, T& value, std::string_view expected) {
    // The value is written only once the type fits, which is how a mismatch leaves the field as it
    // was.
    if (!json.As<T>()) return expected;
    value = *json.As<T>();
    return std::nullopt;
}

Expected Read(const Json& json, bool& value) {
    return ReadExactly(json, value, "true 或 false");
}

Expected Read(const Json& json, int64_t& value) {
    return ReadExactly(json, value, "整数");
}

Expected Read(const Json& json, std::string& value) {
    return ReadExactly(json, value, "字符串");
}

Expected Read(const Json& json, int& value) {
    const auto* number = json.As<int64_t>();
    // JSON integers are held in 64 bits. 3000000000 is one of them but does not fit an int, so it
    // is refused rather than wrapped.
    if (!number || !std::in_range<int>(*number)) return "32 位整数";
    value = static_cast<int>(*number);
    return std::nullopt;
}

Expected Read(const Json& json, float& value) {
    // Integers and fractions are separate JSON types here, so both 1 and 1.0 must be accepted.
    // Large integers are rounded: 16777217 becomes 16777216.
    if (const auto* whole = json.As<int64_t>()) {
        value = static_cast<float>(*whole);
        return std::nullopt;
    }
    const auto* number = json.As<double>();
    // 1e39 fits a double but not a float, and converting it would be undefined, so the range is
    // checked before the cast.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return "数字";
    value = static_cast<float>(*number);
    return std::nullopt;
}

std::vector<float> Numbers(const Json& json) {
    std::vector<float> numbers;
    if (const auto* array = json.As<Json::Array>()) {
        for (const Json& element : *array) {
            // One bad element empties the whole result. The callers check the count, so they
            // refuse the array instead of using part of it.
            if (Read(element, numbers.emplace_back())) return {};
        }
    }
    return numbers;
}

Expected Read(const Json& json, Vec2& value) {
    const std::vector<float> numbers = Numbers(json);
    if (numbers.size() != 2) return "[x, y]";
    value = {numbers[0], numbers[1]};
    return std::nullopt;
}

std::vector<float> HexChannels(std::string_view text) {
    // With the '#', whole pairs of digits make an odd length: "#ff8000" has 7 characters. The
    // check also keeps the loop below, which moves by two, from stepping past its end.
    if (!text.starts_with('#') || text.size() % 2 == 0) return {};
    std::vector<float> channels;
    for (const char* digits = text.data() + 1; digits != text.data() + text.size(); digits += 2) {
        unsigned byte = 0;
        // Parsing stops at the first character that is no hex digit, so "1g" ends one short and is
        // refused.
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return {};
        channels.push_back(static_cast<float>(byte) / 255);
    }
    return channels;
}

Expected Read(const Json& json, Color& value) {
    const auto* text = json.As<std::string>();
    std::vector<float> channels = text ? HexChannels(*text) : Numbers(json);
    // Three channels mean an opaque color. Numbers from an array are taken as they are; only hex
    // pairs are divided by 255.
    if (channels.size() == 3) channels.push_back(1);
    if (channels.size() != 4) return "\"#rrggbb\"、\"#rrggbbaa\" 或 [r, g, b, a]";
    value = {channels[0], channels[1], channels[2], channels[3]};
    return std::nullopt;
}

Expected Read(const Json& json, Json& value) {
    value = json;
    return std::nullopt;
}

}  // namespace

std::string JsonReader::FieldPath() const {
    std::string path;
    // The outermost step is empty and a field's step starts with a dot: ".moves", "[2]" and
    // ".kind" join to ".moves[2].kind", whose first dot is then cut.
    for (const Frame& frame : _frames) path += frame.step;
    return path.starts_with('.') ? path.substr(1) : path;
}

// The current value must be an object, as it is after `EnterRecord` has returned true.
std::vector<std::string> JsonReader::UnreadMembers() const {
    std::vector<std::string> unread;
    const std::vector<std::string>& read = _frames.back().readMembers;
    for (const auto& [name, value] : *Current().As<Json::Object>()) {
        if (std::ranges::find(read, name) == read.end()) unread.push_back(name);
    }
    return unread;
}

bool JsonReader::EnterField(std::string_view name) {
    const Json* member = Current().Find(name);
    if (!member) return false;
    // Noted before the push, while the top frame is still the parent. The member counts as read
    // even if its value turns out to be faulty. When false is returned nothing was pushed, so no
    // `Leave` may follow.
    _frames.back().readMembers.emplace_back(name);
    _frames.push_back({member, base::Format(".{}", name)});
    return true;
}

void JsonReader::EnterElement(size_t index) {
    // The current value must be an array and the index within it. Frames point into the JSON tree,
    // which must therefore outlive the reader.
    _frames.push_back({&(*Current().As<Json::Array>())[index], base::Format("[{}]", index)});
}

bool JsonReader::EnterRecord() {
    if (Current().As<Json::Object>()) return true;
    // A nested null passes silently and its record is not entered; at the outermost level there
    // must be an object.
    if (!Current().IsNull() || IsOutermost()) Fault("应当是一个对象");
    return false;
}

void JsonReader::VisitPlain(Plain value) {
    if (Current().IsNull()) return;
    const Expected expected = std::visit([this](auto* field) { return Read(Current(), *field); }, value);
    if (expected) Fault(base::Format("应当是 {}", *expected));
}

void JsonReader::VisitEnum(int& value, const base::EnumTable& table) {
    const auto* name = Current().As<std::string>();
    // Anything but a string is read as a plain int, without a look at the table.
    if (!name) return VisitPlain(&value);
    const std::optional<int> member = table.ValueOf(*name);
    if (!member) return Fault("没有这个枚举成员：" + *name);
    value = *member;
}

std::optional<size_t> JsonReader::VisitListSize(size_t, size_t limit) {
    if (Current().IsNull()) return 0;
    const auto* array = Current().As<Json::Array>();
    if (array && array->size() <= limit) return array->size();
    Fault(array ? base::Format("最多只能有 {} 项，多出的被忽略", limit) : "应当是一个数组");
    // If `Fault` returns, an array of 10 with a limit of 8 is read as its first 8 elements. A
    // value that is no array gives no size at all, unlike null, which gives 0.
    return array ? std::optional(limit) : std::nullopt;
}

}  // namespace engine
