#include "battle_screen/module.h"

#include "battle_screen/cards/card_face_template.h"
#include "battle_screen/cards/card_view.h"

namespace battle_screen {

void RegisterClasses() {
    engine::RegisterClasses<CardView>();
}

void ResetStatics() {
    CardFace::ResetStatics();
    CardFaceTemplate::ResetStatics();
}

}  // namespace battle_screen
