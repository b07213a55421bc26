#pragma once

#include <string>
#include <vector>

#include "base/json.h"
#include "soak/dice.h"

namespace soak {

/// Makes new inputs out of old ones. JSON is mostly changed value by value, since few changes of its bytes would get
/// past the parser.
class Mutator {
public:
    static constexpr size_t MaxBytes = 32'000;

    /// `words` are texts that mean something to the code under test.
    Mutator(Dice& dice, std::vector<std::string> words);

    /// Some of the result may come from `other`.
    std::string Mutate(std::string input, const std::string& other);

private:
    void ChangeBytes(std::string& text, const std::string& other);
    void ChangeValue(base::Json& value, base::Json& other);
    base::Json AnyValue(base::Json& other);

    Dice& _dice;
    std::vector<std::string> _words;
};

}  // namespace soak
