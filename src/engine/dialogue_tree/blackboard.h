#pragma once

#include <optional>
#include <stdexcept>

#include "base/json.h"
#include "engine/scene/component.h"

namespace engine {

class VariableTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The named variables of a dialogue. A variable keeps the type it was made with.
class Blackboard final : public Component {
public:
    struct Variable {
        std::string name;
        base::Json value;

        void VisitFields(FieldVisitor& visit);
    };

    std::vector<Variable> variables;

    bool Has(std::string_view name) const { return Text(name).has_value(); }
    /// The value as a statement shows it; none when there is no such variable.
    std::optional<std::string> Text(std::string_view name) const;
    /// Creates the variable when it is missing. Throws `VariableTypeError` when it is no string.
    void SetString(std::string_view name, std::string value);

    /// Puts each variable's value in place of its "[name]". Values are not searched again, and other brackets stay.
    std::string Substitute(std::string_view text) const;

    void VisitFields(FieldVisitor& visit) override;
};

}  // namespace engine
