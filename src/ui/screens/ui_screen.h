#pragma once

#include <any>
#include <string>

#include "engine/scene/routine.h"
#include "ui/layers/ui_layer.h"

namespace ui {

BASE_ENUM(ScreenState, NotCreated, Hidden, Showing, Shown, Hiding);

/// Whatever the opener hands to a screen; empty for nothing.
using ScreenArgs = std::any;

/// A managed screen. To write one, derive from `UIScreenBehaviour`.
class IUIScreen {
public:
    virtual ~IUIScreen() = default;

    virtual std::string Id() const = 0;
    virtual UILayer Layer() const = 0;
    virtual ui::ScreenState ScreenState() const = 0;

    /// Once, right after the screen is made and while it is transparent. If it throws, the screen is discarded.
    virtual void OnCreate() = 0;
    /// On every request to show, also while the screen is shown already.
    virtual void OnBeforeShow(const ScreenArgs& args) = 0;
    /// After the fade-in. The screen takes input once this has ended.
    virtual engine::Routine OnShow() = 0;
    /// Before the fade-out, with input already off.
    virtual engine::Routine OnHide() = 0;
    /// Once hidden, before the node is deactivated.
    virtual void OnAfterHide() = 0;
    /// When the screen is released, just before its node is destroyed. Not when it goes with its scene.
    virtual void OnDispose() = 0;
};

}  // namespace ui
