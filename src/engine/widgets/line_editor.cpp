/*
 * Holds the line as code points, so a caret step cannot split a character's encoding. Edits keep
 * the caret between 0 and the length, and look first whether everything is selected.
 */
#include "engine/widgets/line_editor.h"

#include "base/numbers.h"
#include "base/text.h"

namespace engine {

std::string LineEditor::Text() const {
    return base::Encode(_text);
}

std::string LineEditor::TextBefore(int position) const {
    return base::Encode(_text.substr(0, position));
}

std::string LineEditor::TextFrom(int position) const {
    return base::Encode(_text.substr(position));
}

void LineEditor::Insert(std::string_view text, int limit, const std::function<bool(char32_t)>& accepts) {
    for (const char32_t character : base::Decode(text)) {
        if (base::IsControl(character) || (accepts && !accepts(character))) continue;
        // Waits for the first accepted character, so input that is wholly refused leaves the
        // selection alone.
        if (_allSelected) Clear();
        // An emoji outside the basic plane takes 2 units: with 2 of 3 used it does not fit, and
        // the rest of the input is dropped too.
        if (limit > 0 && base::Utf16Length(Text() + base::Encode(character)) > limit) return;
        _text.insert(_caret++, 1, character);
    }
}

void LineEditor::EraseBefore() {
    if (_allSelected) return Clear();
    if (_caret > 0) _text.erase(--_caret, 1);
}

void LineEditor::EraseAfter() {
    if (_allSelected) return Clear();
    _text.erase(_caret, 1);
}

void LineEditor::MoveCaret(int position) {
    _caret = base::Clamp(position, 0, Length());
    _allSelected = false;
}

void LineEditor::SelectAll() {
    _caret = Length();
    _allSelected = !_text.empty();
}

}  // namespace engine
