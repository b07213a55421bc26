#pragma once

#include <functional>
#include <string>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class Font;
class Image;
class Label;
class Node;
}  // namespace engine

namespace documents {

struct ClueBoardEntry;

/// The widgets of the clue board, laid out on a page of 1920×1080. A part that cannot be built is left out with a
/// warning, and the rest still works.
class ClueBoardLayout {
public:
    struct Actions {
        std::function<void()> close;
        std::function<void()> previous;
        std::function<void()> next;
    };

    ClueBoardLayout(engine::Ref<engine::Node> canvas, const Actions& actions);

    /// Null hides the record and leaves the empty window.
    void ShowRecord(const ClueBoardEntry* entry);
    void UpdateNavigation(bool canGoBack, bool canGoOn);
    /// Scales the page so that all of it is on the screen.
    void FitPage();

    engine::Ref<engine::Button> ReturnButton() const { return _returnButton; }

private:
    void BuildDim();
    void BuildWindow();
    void BuildContent();
    void BuildNavigation(const Actions& actions);
    engine::Ref<engine::Label> CreateLine(std::string name, float y, float fontSize, engine::Color color);
    engine::Ref<engine::Button> CreateImageButton(const std::string& text, std::string_view artPath,
                                                  engine::Vec2 position, engine::Vec2 size, float fontSize,
                                                  std::function<void()> onClick);

    const engine::Font* _font;
    engine::Ref<engine::Node> _canvas;
    engine::Ref<engine::Node> _page;
    engine::Ref<engine::Node> _content;
    engine::Ref<engine::Image> _portrait;
    engine::Ref<engine::Label> _nameText;
    engine::Ref<engine::Label> _dateText;
    engine::Ref<engine::Label> _locationText;
    engine::Ref<engine::Label> _bodyText;
    engine::Ref<engine::Button> _returnButton;
    engine::Ref<engine::Button> _prevButton;
    engine::Ref<engine::Button> _nextButton;
};

}  // namespace documents
