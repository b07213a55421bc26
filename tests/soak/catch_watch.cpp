#include "soak/catch_watch.h"

#include <utility>

#include "base/guarded.h"

namespace soak {
namespace {

std::vector<std::string>* notes = nullptr;

}  // namespace

CatchWatch::CatchWatch() {
    notes = &_caught;
}

CatchWatch::~CatchWatch() {
    notes = nullptr;
}

// Every catch block begins with this call, which the linker's --wrap leads through here.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the linker makes these names
extern "C" void* __real___cxa_begin_catch(void* exception) noexcept;

// NOLINTNEXTLINE(bugprone-reserved-identifier): the linker makes these names
extern "C" void* __wrap___cxa_begin_catch(void* exception) noexcept {
    void* caught = __real___cxa_begin_catch(exception);
    // Describing an exception catches it once more.
    if (auto* list = std::exchange(notes, nullptr)) {
        list->push_back(base::Failure::OfCurrentException().Text());
        notes = list;
    }
    return caught;
}

}  // namespace soak
