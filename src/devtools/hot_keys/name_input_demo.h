#pragma once

#include "base/event.h"
#include "engine/input/key.h"
#include "engine/scene/component.h"

namespace devtools {

/// Opens the name entry as its scene starts while the player has no name, and again by a key or a button. The first
/// floor uses it, without key and hint, to ask a new player's name. When the scene starts into a battle (a continue
/// does that) or under a panel, it asks once that is over; the key and the button are refused meanwhile.
class NameInputDemoBootstrap final : public engine::Component {
public:
    bool openOnStart = true;
    /// `None` for no key.
    engine::Key reopenKey = engine::Key::N;
    /// A box in the top left corner with the name and a button to change it.
    bool showHint = true;

    /// Does nothing while the screen is open.
    static void OpenScreen();

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnImmediateGui() override;
    void OnDestroy() override { _nameChanged.Reset(); }

    base::Subscription _nameChanged;
    /// The scene started without a name, at a moment when the screen could not open.
    bool _askWhenFree = false;
};

}  // namespace devtools
