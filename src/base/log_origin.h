#pragma once

#include "base/stack_trace.h"

namespace base {

/// For a listener of the log: where the message it is being given was logged. Empty for plain information.
const StackTrace& OriginOfCurrentMessage();

}  // namespace base
