#include "battle/module.h"

#include "battle/deck/deck_manager.h"
#include "battle/deck/draw_system.h"

namespace battle {

void RegisterClasses() {
    engine::RegisterClasses<DeckManager, DrawSystem>();
}

void ResetStatics() {}

}  // namespace battle
