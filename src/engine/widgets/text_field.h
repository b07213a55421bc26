#pragma once

#include <functional>
#include <string>

#include "base/event.h"
#include "engine/widgets/line_editor.h"
#include "engine/widgets/selectable.h"

namespace engine {

class Image;
class Label;
struct TypingEvent;

/// One line of editable text. The two labels fill a common parent, which should carry a `RectMask`; `MakeTextField`
/// builds all that.
class TextField final : public Selectable {
public:
    /// Shows the text; it should be aligned left and not wrap.
    Ref<Label> textLabel;
    /// Shown while the field is empty.
    Ref<Label> placeholder;
    /// In UTF-16 units; 0 is no limit.
    int characterLimit = 0;

    /// Answers whether a typed or pasted character is taken. Control characters never are.
    std::function<bool(char32_t)> characterFilter;

    base::Event<const std::string&> ValueChanged;
    /// Return was pressed.
    base::Event<const std::string&> Submitted;

    std::string Text() const { return _editor.Text(); }
    /// Filters and limits the text as if it were typed, and puts the caret at its end. Raises no event.
    void SetTextWithoutNotify(std::string_view text);
    void MoveCaretToEnd();

    /// Selects the field and gives it the keyboard, as a click on it does.
    void Activate();
    void Deactivate();
    bool IsFocused() const { return _focused; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override { Activate(); }
    void OnPointerDown(const PointerEvent& event) override;
    void VisitFields(FieldVisitor& visit) override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void TakeTyping();
    void Handle(const TypingEvent& event);
    void HandleKey(Key key);
    void HandleShortcut(Key key);
    void Insert(std::string_view text);
    void Show();
    void ScrollTo(float caretX, float endX);
    void ShowMark(Ref<Image>& mark, const char* name, bool visible, const Rect& rect, float alpha);

    LineEditor _editor;
    /// What the input method has not yet committed.
    std::string _composition;
    Ref<Image> _caret;
    Ref<Image> _highlight;
    /// How far the text is shifted left to keep the caret in view.
    float _scroll = 0;
    double _blinkStart = 0;
    bool _focused = false;
};

}  // namespace engine
