#include "base/stack_trace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "base/format.h"

namespace base {
namespace {

constexpr int MaxFrames = 40;

/// Without the return type, template arguments and parameters, which can fill a page.
std::string FunctionName(const char* symbol) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                                &std::free);
    std::string name;
    int depth = 0;
    for (const char letter : std::string_view(demangled ? demangled.get() : symbol)) {
        if (letter == '(' && depth == 0) break;
        if (letter == '<') ++depth;
        if (depth == 0) name += letter;
        if (letter == '>' && depth > 0) --depth;
    }
    return name.substr(name.rfind(' ') + 1);
}

std::string DescribeFrame(const void* returnAddress) {
    // A call that ends its function returns to an address that already belongs to the next.
    const char* call = static_cast<const char*>(returnAddress) - 1;
    Dl_info info{};
    if (dladdr(call, &info) == 0 || !info.dli_fname) return Format("{}", returnAddress);
    const std::string place = Format("{}+{:#x}", std::filesystem::path(info.dli_fname).filename().string(),
                                     call - static_cast<const char*>(info.dli_fbase));
    return info.dli_sname ? Format("{} ({})", FunctionName(info.dli_sname), place) : place;
}

}  // namespace

[[gnu::noinline]] StackTrace StackTrace::Capture() {
    std::array<void*, MaxFrames> frames{};
    const int count = backtrace(frames.data(), MaxFrames);
    StackTrace trace;
    if (count > 1) trace._frames.assign(frames.begin() + 1, frames.begin() + count);
    return trace;
}

std::string StackTrace::Text() const {
    // A look-up walks the whole symbol table, and a warning may come every frame.
    static std::unordered_map<const void*, std::string> known;
    std::string text;
    for (const void* frame : _frames) {
        std::string& line = known[frame];
        if (line.empty()) line = DescribeFrame(frame) + "\n";
        text += line;
    }
    return text;
}

}  // namespace base
