/*
 * Edits one line of text with keyboard, clipboard and pointer, and draws it with a caret and a
 * highlight. While the field is focused, TakeTyping fetches the keyboard's events and passes each
 * to Handle, which changes _editor or _composition. Show then rebuilds the label from both in the
 * late update, scrolls it and places the marks. Activate and Deactivate switch the keyboard's
 * typing mode together with _focused, so focus should change through them alone.
 */
#include "engine/widgets/text_field.h"

#include "base/numbers.h"
#include "base/text.h"
#include "engine/assets/field_visitor.h"
#include "engine/clock.h"
#include "engine/input/input_devices.h"
#include "engine/widgets/builders.h"

namespace engine {
namespace {

constexpr float CaretWidth = 2;
constexpr double BlinkSeconds = 1.1;
constexpr float HighlightAlpha = 0.3f;

Keyboard& CurrentKeyboard() {
    return InputDevices::Current().keyboard;
}

}  // namespace

void TextField::SetTextWithoutNotify(std::string_view text) {
    // Cleared first, so that the character limit is measured against the new text alone.
    _editor.Clear();
    Insert(text);
    Show();
}

void TextField::MoveCaretToEnd() {
    _editor.MoveCaret(_editor.Length());
}

void TextField::Activate() {
    // Clicks, OnSelect and OnSubmit all lead here, so a field that already has the focus returns
    // at once.
    if (_focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    // Selecting comes first, so that another field has let go of the keyboard.
    Select();
    _focused = true;
    // Restarts the blink, so that the caret is visible from the first moment.
    _blinkStart = Clock::RealTime();
    CurrentKeyboard().SetTyping(true);
}

void TextField::Deactivate() {
    // Makes repeated calls harmless. Without it, disabling an unfocused field would switch off
    // typing for the field that is in use.
    if (!std::exchange(_focused, false)) return;
    _composition.clear();
    _editor.MoveCaret(_editor.Caret());
    CurrentKeyboard().SetTyping(false);
}

void TextField::OnSelect() {
    Selectable::OnSelect();
    Activate();
}

void TextField::OnDeselect() {
    TakeTyping();  // What was typed just before the click elsewhere.
    // Has to follow TakeTyping, which does nothing once _focused is false.
    Deactivate();
    Selectable::OnDeselect();
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (event.button != MouseButton::Left) return;
    Activate();
    // Activate may have refused the focus. During a composition the label shows characters that
    // _editor does not hold, so an index from its layout would not fit.
    if (!_focused || !textLabel || !_composition.empty()) return;
    const Node& line = textLabel->Owner();
    _editor.MoveCaret(
        textLabel->CurrentLayout().CaretIndexAt(line.WorldToLocal(event.position) - line.LocalRect().min));
}

void TextField::VisitFields(FieldVisitor& visit) {
    Selectable::VisitFields(visit);
    visit("textLabel", textLabel);
    visit("placeholder", placeholder);
    visit("characterLimit", characterLimit);
}

void TextField::OnUpdate() {
    // Comes before TakeTyping, so that a field which has just been made non-interactable takes no
    // more input.
    if (_focused && !IsInteractable()) Deactivate();
    TakeTyping();
}

void TextField::OnLateUpdate() {
    Selectable::OnLateUpdate();
    Show();
}

void TextField::OnDisable() {
    Deactivate();
    Selectable::OnDisable();
}

void TextField::TakeTyping() {
    if (!_focused) return;
    for (const TypingEvent& event : CurrentKeyboard().TakeTyping()) {
        // Compared with the text afterwards, so that moving the caret or composing raises no
        // ValueChanged.
        const std::string before = Text();
        _blinkStart = Clock::RealTime();
        Handle(event);
        // Escape and Return give up the focus inside Handle; the events after them in this batch
        // are not handled.
        if (!_focused) return;
        if (Text() != before) ValueChanged.Raise(Text());
    }
}

void TextField::Handle(const TypingEvent& event) {
    // Keys leave the composition alone. Any other event replaces it: Composition stores its new
    // text, while Text clears it and inserts what was committed.
    if (event.kind == TypingEvent::Kind::Key) return event.control ? HandleShortcut(event.key) : HandleKey(event.key);
    _composition = event.kind == TypingEvent::Kind::Composition ? event.text : "";
    if (event.kind == TypingEvent::Kind::Text) Insert(event.text);
}

void TextField::HandleKey(Key key) {
    switch (key) {
        case Key::Backspace: return _editor.EraseBefore();
        case Key::Delete: return _editor.EraseAfter();
        // With everything selected the caret jumps to the start instead of going back one.
        case Key::LeftArrow: return _editor.MoveCaret(_editor.IsAllSelected() ? 0 : _editor.Caret() - 1);
        case Key::RightArrow: return _editor.MoveCaret(_editor.Caret() + 1);
        case Key::Home: return _editor.MoveCaret(0);
        case Key::End: return MoveCaretToEnd();
        case Key::Escape: return Deactivate();
        case Key::Return:
        // The focus is given up before the event is raised, so a handler that calls Activate again
        // keeps it.
        case Key::KeypadEnter: Deactivate(); return Submitted.Raise(Text());
        default: return;
    }
}

void TextField::HandleShortcut(Key key) {
    if (key == Key::A) _editor.SelectAll();
    if (key == Key::V) Insert(ClipboardText());
    // Copy and cut work on the whole text and do nothing unless all of it is selected.
    if ((key == Key::C || key == Key::X) && _editor.IsAllSelected()) {
        SetClipboardText(Text());
        if (key == Key::X) _editor.Clear();
    }
}

void TextField::Insert(std::string_view text) {
    _editor.Insert(text, characterLimit, characterFilter);
}

void TextField::Show() {
    const int start = _editor.Caret();
    // The composition appears at the caret without being part of Text(): "abc" with the caret at 2
    // and "x" being composed shows as "abxc".
    const std::string shown = _editor.TextBefore(start) + _composition + _editor.TextFrom(start);
    if (placeholder) placeholder->SetEnabled(shown.empty());
    if (!textLabel) return;
    textLabel->text = shown;

    const TextLayout& layout = textLabel->CurrentLayout();
    // The caret stands behind the composition: at 2 with one composed character, index 3.
    const Rect caret = layout.CaretRect(start + base::CodePointCount(_composition));
    // Spans the whole text up to the caret when all is selected, and otherwise the composition.
    // With neither, it has no width and the highlight is hidden.
    const Rect marked{layout.CaretRect(_editor.IsAllSelected() ? 0 : start).min, caret.max};
    // Without the focus, the line goes back to its beginning.
    ScrollTo(_focused ? caret.min.x : 0, layout.CaretRect(base::CodePointCount(shown)).min.x);

    // Lit for the first 0.55 s of each 1.1 s. The dark half uses alpha 0 and leaves the image
    // enabled.
    const bool blinkedOn = std::fmod(Clock::RealTime() - _blinkStart, BlinkSeconds) < BlinkSeconds / 2;
    ShowMark(_highlight, "Highlight", _focused && marked.Width() > 0, marked, HighlightAlpha);
    ShowMark(_caret, "Caret", _focused, {caret.min, caret.max + Vec2{CaretWidth, 0}}, blinkedOn ? 1 : 0);
    if (_focused && _caret) CurrentKeyboard().SetTypingArea(_caret->Owner().WorldRect());
}

void TextField::ScrollTo(float caretX, float endX) {
    Node& line = textLabel->Owner();
    const float room = line.LocalRect().Width() - CaretWidth;
    // Changes the scroll no more than needed. With room 100, caret 150 and end 180, the bounds are
    // 50 and 80, so a scroll of 0 becomes 50. Moving the caret to 30 lowers it to 30. For text
    // that fits, the upper bound is not positive and the result is 0.
    const float scroll = std::max(0.0f, base::Clamp(_scroll, caretX - room, std::min(caretX, endX - room)));
    // Applies just the difference from the last scroll, so the label keeps the position it was
    // laid out at.
    line.transform.position.x -= scroll - std::exchange(_scroll, scroll);
}

void TextField::ShowMark(Ref<Image>& mark, const char* name, bool visible, const Rect& rect, float alpha) {
    // Made when first needed, on the label's node, so that it shifts with the text as ScrollTo
    // moves it.
    if (!mark && visible) mark = MakeImage(&textLabel->Owner(), name, {});
    if (!mark) return;
    mark->SetEnabled(visible);
    mark->color = textLabel->color.WithAlpha(alpha);
    mark->Owner().transform = place::At(anchor::BottomLeft, rect.min, rect.Size());
}

}  // namespace engine
