#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// The text and the caret of a one-line field. The caret counts code points.
class LineEditor {
public:
    std::string Text() const;
    std::string TextBefore(int position) const;
    std::string TextFrom(int position) const;
    int Length() const { return static_cast<int>(_text.size()); }
    int Caret() const { return _caret; }
    /// While everything is selected, the next edit replaces it.
    bool IsAllSelected() const { return _allSelected; }

    /// Takes the characters that `accepts`, if it is set, allows, until `limit` UTF-16 units are reached; 0 is no
    /// limit.
    void Insert(std::string_view text, int limit, const std::function<bool(char32_t)>& accepts);
    void EraseBefore();
    void EraseAfter();
    void Clear() { *this = {}; }
    /// The position is clamped.
    void MoveCaret(int position);
    void SelectAll();

private:
    std::u32string _text;
    int _caret = 0;
    bool _allSelected = false;
};

}  // namespace engine
