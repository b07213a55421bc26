/*
 * Finds and changes dialogue variables and fills them into text; lookup is a linear search by
 * exact name, so the first of two equal names counts.
 */
#include "engine/dialogue_tree/blackboard.h"

#include <algorithm>

#include "base/format.h"
#include "engine/assets/field_visitor.h"

namespace engine {

void Blackboard::Variable::VisitFields(FieldVisitor& visit) {
    visit("name", name);
    visit("value", value);
}

std::optional<std::string> Blackboard::Text(std::string_view name) const {
    const auto found = std::ranges::find(variables, name, &Variable::name);
    if (found == variables.end()) return std::nullopt;
    const auto* text = found->value.As<std::string>();
    return text ? *text : found->value.ToText();
}

void Blackboard::SetString(std::string_view name, std::string value) {
    const auto found = std::ranges::find(variables, name, &Variable::name);
    if (found == variables.end()) {
        variables.push_back({std::string(name), base::Json(std::move(value))});
    } else if (auto* text = found->value.As<std::string>()) {
        *text = std::move(value);
    } else {
        // Thrown before anything is written, so the value stays as it was.
        throw VariableTypeError(base::Format("变量「{}」不是字符串", name));
    }
}

std::string Blackboard::Substitute(std::string_view text) const {
    std::string result;
    for (size_t close = 0; (close = text.find(']')) != std::string_view::npos; text.remove_prefix(close + 1)) {
        // The nearest "[" before the "]" counts, so with name = Ann, "[[name]" gives "[Ann". In
        // "x[y] [name]" without a variable y, "x[y]" is copied whole and the search goes on after
        // it, giving "x[y] Ann".
        const size_t open = text.rfind('[', close);
        const auto value =
            open == std::string_view::npos ? std::nullopt : Text(text.substr(open + 1, close - open - 1));
        result += text.substr(0, value ? open : close + 1);
        result += value.value_or("");
    }
    return result += text;
}

void Blackboard::VisitFields(FieldVisitor& visit) {
    visit("variables", variables);
}

}  // namespace engine
