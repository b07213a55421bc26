/*
 * Runs the clue board window, of which one can exist at a time, tracked by a shared reference.
 * Opening creates a canvas with the component, which claims that reference as it wakes and then
 * builds its layout. Buttons and keys lead to the same page-turning and closing methods, and each
 * accepted turn redraws the record and the buttons from the current index. Closing gives up the
 * reference, runs the callback and destroys the canvas, in that order.
 */
#include "documents/clue_board/clue_board_panel.h"

#include "base/guarded.h"
#include "base/numbers.h"
#include "documents/clue_board/clue_board_database.h"
#include "documents/clue_board/clue_board_layout.h"
#include "documents/clue_board/clue_board_meta.h"
#include "documents/clue_board/clue_board_progress.h"
#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/widgets/builders.h"

namespace documents {
namespace {

using engine::Key;
using engine::Ref;

Ref<ClueBoardPanel> instance;

/// None while the board is locked.
int ReadablePageCount() {
    // Zero pages while locked also makes `TurnTo` refuse every index.
    return ClueBoardProgress::IsUnlocked() ? ClueBoardDatabase::Count() : 0;
}

bool WasEitherPressed(Key first, Key second) {
    return engine::Input::WasKeyPressed(first) || engine::Input::WasKeyPressed(second);
}

}  // namespace

ClueBoardPanel::ClueBoardPanel() = default;

// Defined here, where `ClueBoardLayout` is a complete type, as the `unique_ptr` needs in order to
// delete it.
ClueBoardPanel::~ClueBoardPanel() = default;

bool ClueBoardPanel::IsOpen() {
    return static_cast<bool>(instance);
}

Ref<ClueBoardPanel> ClueBoardPanel::Open(std::function<void()> onClosed) {
    ClueBoardMeta::EnableRuntime();
    if (instance) {
        // The open panel keeps its page; only its callback and its place among its siblings
        // change.
        instance->_onClosed = std::move(onClosed);
        instance->Owner().SetAsLastSibling();
        return instance;
    }

    // Declared outside the lambda so that a half-built canvas can still be destroyed after a
    // failure.
    Ref<engine::Node> root;
    const auto create = [&] {
        root = &engine::MakeCanvas("ClueBoardPanel", SortingOrder)->Owner();
        root->Add<ClueBoardPanel>()->Build(std::move(onClosed));
    };
    if (!base::Guarded("[线索板] 创建面板失败：", create, base::LogLevel::Warning)) {
        // `OnWake` may have claimed the reference before `Build` threw; left set, it would make
        // `IsOpen` report a panel that failed.
        instance = {};
        if (root) root->Destroy();
    }
    return instance;
}

void ClueBoardPanel::Refresh() {
    if (!_layout) return;
    // A reload may have left fewer records than before. With none at all the upper bound would be
    // -1, so it is raised to 0.
    _index = base::Clamp(_index, 0, std::max(ClueBoardDatabase::Count() - 1, 0));
    const int pages = ReadablePageCount();
    _layout->ShowRecord(pages > 0 ? &ClueBoardDatabase::All()[_index] : nullptr);
    // With 3 pages and index 2, 3 < 3 is false and the next button goes off. With 0 pages both are
    // off.
    _layout->UpdateNavigation(pages > 0 && _index > 0, _index + 1 < pages);
}

void ClueBoardPanel::Previous() {
    TurnTo(_index - 1);
}

void ClueBoardPanel::Next() {
    TurnTo(_index + 1);
}

void ClueBoardPanel::Close() {
    // Later calls do nothing, even one made from within the callback.
    if (std::exchange(_closing, true)) return;
    // Released before the callback runs, so a callback that opens the board again gets a new panel
    // and not this closing one.
    if (instance == this) instance = {};
    if (const auto onClosed = std::exchange(_onClosed, {})) {
        // Guarded so that a callback that throws cannot keep the canvas from being destroyed.
        base::Guarded("[线索板] 关闭回调失败：", onClosed, base::LogLevel::Warning);
    }
    Owner().Destroy();
}

void ClueBoardPanel::OnWake() {
    // A second panel removes itself and leaves the first one's claim untouched.
    if (instance) return Owner().Destroy();
    instance = this;
}

void ClueBoardPanel::OnUpdate() {
    if (!_layout || _closing) return;
    if (WasEitherPressed(Key::Escape, Key::Backspace)) {
        Close();
    } else if (WasEitherPressed(Key::LeftArrow, Key::PageUp)) {
        Previous();
    } else if (WasEitherPressed(Key::RightArrow, Key::PageDown)) {
        Next();
    } else if (engine::Application::IsDevelopmentBuild() && engine::Input::WasKeyPressed(Key::F10)) {
        ToggleDebugUnlock();
    }
}

void ClueBoardPanel::OnLateUpdate() {
    // Repeated every frame, so the page follows changes in the canvas size.
    if (_layout) _layout->FitPage();
}

void ClueBoardPanel::Build(std::function<void()> onClosed) {
    _onClosed = std::move(onClosed);
    const ClueBoardLayout::Actions actions{
        .close = [this] { Close(); }, .previous = [this] { Previous(); }, .next = [this] { Next(); }};
    // Must come before the two calls below: `Refresh` does nothing without a layout, and
    // `SelectDefaultButton` uses it unchecked.
    _layout = std::make_unique<ClueBoardLayout>(&Owner(), actions);
    Refresh();
    SelectDefaultButton();
}

void ClueBoardPanel::TurnTo(int index) {
    // Turning past either end is ignored; the pages do not wrap round.
    if (index < 0 || index >= ReadablePageCount()) return;
    _index = index;
    Refresh();
}

void ClueBoardPanel::SelectDefaultButton() {
    const Ref<engine::Button> button = _layout->ReturnButton();
    if (!button) return;
    // Without this guard, a failed selection would reach the one in `Open` and take the whole
    // panel down.
    base::Guarded(
        "[线索板] 初始选中失败（不影响点击）：", [&] { button->Select(); }, base::LogLevel::Warning);
}

void ClueBoardPanel::ToggleDebugUnlock() {
    if (ClueBoardProgress::IsUnlocked()) {
        ClueBoardProgress::ResetUnlock();
        base::LogInfo("[线索板] 调试：已重新上锁（内容隐藏）。");
    } else {
        ClueBoardProgress::MarkEndingCompleted();
        base::LogInfo("[线索板] 调试：已模拟完成一次结局，内容已解锁。");
    }
    Refresh();
}

}  // namespace documents
