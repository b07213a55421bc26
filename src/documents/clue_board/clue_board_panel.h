#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace documents {

class ClueBoardLayout;

/// The clue board's window: one record a page, over everything else. Until an ending is reached it is an empty frame.
class ClueBoardPanel final : public engine::Component {
public:
    static constexpr int SortingOrder = 32500;

    ClueBoardPanel();
    ~ClueBoardPanel() override;

    static bool IsOpen();
    /// Empty when the panel cannot be built. One that is open already takes this callback in place of its own.
    /// The callback is not called when a scene change takes the panel away.
    static engine::Ref<ClueBoardPanel> Open(std::function<void()> onClosed = {});

    void Refresh();
    void Previous();
    void Next();
    void Close();

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void Build(std::function<void()> onClosed);
    void TurnTo(int index);
    void SelectDefaultButton();
    void ToggleDebugUnlock();

    /// Null until it is built.
    std::unique_ptr<ClueBoardLayout> _layout;
    std::function<void()> _onClosed;
    int _index = 0;
    bool _closing = false;
};

}  // namespace documents
