#pragma once

#include <string>
#include <vector>

#include "base/log.h"

namespace test {

/// Keeps the log off the console and in memory; its end is printed when the test fails.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// How many messages, of any level, contain this text.
    int Count(std::string_view part) const;
    bool Has(std::string_view part) const { return Count(part) > 0; }
    std::vector<std::string> Messages() const { return AtLeast(base::LogLevel::Info); }
    /// Warnings, errors and exceptions.
    std::vector<std::string> Problems() const { return AtLeast(base::LogLevel::Warning); }
    /// Errors and exceptions.
    std::vector<std::string> Errors() const { return AtLeast(base::LogLevel::Error); }
    void Clear() { _entries.clear(); }

private:
    std::vector<std::string> AtLeast(base::LogLevel level) const;

    std::vector<std::pair<base::LogLevel, std::string>> _entries;
    base::Subscription _listening;
};

}  // namespace test
