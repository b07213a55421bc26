#pragma once

#include <string>
#include <vector>

namespace soak {

/// While one lives, it notes every exception that the program catches, whether or not the catcher logs it.
class CatchWatch {
public:
    CatchWatch();
    CatchWatch(const CatchWatch&) = delete;
    CatchWatch& operator=(const CatchWatch&) = delete;
    ~CatchWatch();

    const std::vector<std::string>& Caught() const { return _caught; }

private:
    std::vector<std::string> _caught;
};

}  // namespace soak
