#pragma once

#include <cstdlib>
#include <string>

namespace soak {

/// A number that tools/soak.sh sets in the environment. The fallback makes the short round of an ordinary test run.
inline int Amount(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : fallback;
}

inline int Seed() {
    return Amount("SOAK_SEED", 1);
}

}  // namespace soak
