#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/screens/ui_screen.h"

namespace ui {

struct UIRequest {
    std::string id;
    ScreenArgs args;
};

/// The opens and closes that wait for the manager's next update. Requests added while it is drained are served too.
class RequestQueue {
public:
    void AddOpen(UIRequest request) { _opens.push_back(std::move(request)); }
    bool HasOpen(const std::string& id) const;
    /// Drops the oldest open of this id; false when there is none.
    bool CancelOpen(const std::string& id);
    /// An id is queued at most once.
    void AddClose(const std::string& id);

    void DrainOpens(const std::function<void(const UIRequest&)>& open);
    void DrainCloses(const std::function<void(const std::string&)>& close);
    void Clear();

private:
    std::deque<UIRequest> _opens;
    std::deque<std::string> _closes;
};

}  // namespace ui
