/*
 * Rethrows the exception being handled, so that even a catch-all block can learn its type and
 * message.
 */
#include "base/guarded.h"

#include <exception>

namespace base {

Failure Failure::OfCurrentException() {
    try {
        throw;
    } catch (const std::exception& exception) {
        // Through the reference, typeid yields the class actually thrown.
        return {TypeName(typeid(exception)), exception.what()};
    } catch (...) {
        return {"UnknownException", "（没有说明）"};
    }
}

}  // namespace base
