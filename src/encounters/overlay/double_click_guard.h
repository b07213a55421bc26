#pragma once

#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace encounters {

/// One overlay's guard against the second half of a double click: every button and right-click card of the overlay's
/// canvas asks `ui::DoubleClickRule` before it acts, so that half cannot press what the first half has just put under
/// the pointer (the forge's cards where 锻造 was, the relic row's 领取 where a card was) or press a control again after
/// the first half changed what it does (跳过 on the next step). Everything else takes every click: 下一页 pressed three
/// times a second turns three pages, and a panel that a key or a battle's end opened takes its first click.
///
/// A control's meaning is its path under the overlay, so that a page built anew keeps it; `SetMeaning` adds to that
/// when the same node comes to do something else.
class DoubleClickGuard {
public:
    /// `logTag` names the overlay in the line that a held click leaves.
    explicit DoubleClickGuard(std::string_view logTag) : _logTag(logTag) {}

    /// Call whenever the canvas may hold controls that do not ask yet: once it is built, and at the end of every frame.
    void Watch(engine::Node& canvas) const;

    /// Tells the guard that `control` now does something else than it did, in a word of the caller's.
    static void SetMeaning(engine::Node& control, std::string meaning);
    /// What a press of `control` does, as the double-click rule compares it.
    static std::string MeaningOf(const engine::Node& control);

private:
    std::string_view _logTag;
};

}  // namespace encounters
