/*
 * Listens to the log for as long as it lives and keeps each message with its level, to be searched
 * by text or by least level. If the test has failed by the time it is destroyed, the latest
 * messages go to the error stream.
 */
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "base/text.h"

namespace test {

// The listener holds this object's address, so the capture must not be moved while it listens.
LogCapture::LogCapture()
    : _listening(base::ListenToLog(
          [this](base::LogLevel level, std::string_view message) { _entries.emplace_back(level, message); })) {
    base::SetLogEcho(false);
}

LogCapture::~LogCapture() {
    constexpr size_t Shown = 25;
    if (!testing::Test::HasFailure()) return;
    // With 40 entries it starts at 15, with 10 at 0. The minimum keeps the unsigned subtraction
    // from wrapping.
    for (size_t i = _entries.size() - std::min(Shown, _entries.size()); i < _entries.size(); ++i) {
        std::cerr << "  log " << base::EnumName(_entries[i].first) << ": " << _entries[i].second << '\n';
    }
}

int LogCapture::Count(std::string_view part) const {
    return static_cast<int>(
        std::ranges::count_if(_entries, [&](const auto& entry) { return base::Contains(entry.second, part); }));
}

std::vector<std::string> LogCapture::AtLeast(base::LogLevel level) const {
    std::vector<std::string> messages;
    for (const auto& [entryLevel, message] : _entries) {
        if (entryLevel >= level) messages.push_back(message);
    }
    return messages;
}

}  // namespace test
