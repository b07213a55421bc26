/*
 * Holds opens and closes in two separate queues, each served oldest first when its owner drains
 * it. An id may wait several times to open, but only once to close.
 */
#include "ui/manager/request_queue.h"

#include <algorithm>

namespace ui {
namespace {

/// A request leaves the queue before it is served, since serving it may add, cancel or clear others.
template <class Request>
void Drain(std::deque<Request>& queue, const std::function<void(const Request&)>& serve) {
    while (!queue.empty()) {
        const Request request = std::move(queue.front());
        queue.pop_front();
        serve(request);
    }
}

}  // namespace

bool RequestQueue::HasOpen(const std::string& id) const {
    return std::ranges::count(_opens, id, &UIRequest::id) > 0;
}

bool RequestQueue::CancelOpen(const std::string& id) {
    const auto found = std::ranges::find(_opens, id, &UIRequest::id);
    if (found == _opens.end()) return false;
    // Removes one entry only: with the same id queued twice, HasOpen stays true afterwards.
    _opens.erase(found);
    return true;
}

void RequestQueue::AddClose(const std::string& id) {
    // A repeated id keeps its first place: closing A, B, A leaves A, B.
    if (std::ranges::count(_closes, id) == 0) _closes.push_back(id);
}

void RequestQueue::DrainOpens(const std::function<void(const UIRequest&)>& open) {
    Drain(_opens, open);
}

void RequestQueue::DrainCloses(const std::function<void(const std::string&)>& close) {
    Drain(_closes, close);
}

void RequestQueue::Clear() {
    _opens.clear();
    _closes.clear();
}

}  // namespace ui
