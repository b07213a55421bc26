#pragma once

#include <string>
#include <string_view>

namespace documents {

/// Puts the player's name into a mail's texts as they are shown.
class MailTextFormatter {
public:
    static std::string Apply(std::string_view text);
    /// What has been put in is not searched again.
    static std::string ReplaceIgnoreCase(std::string_view text, std::string_view token, std::string_view value);
};

}  // namespace documents
