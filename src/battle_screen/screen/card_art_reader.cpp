/*
 * Takes the battle screen on its own node and, on each update, loads the first draw-pile picture
 * it does not hold yet.
 */
#include "battle_screen/screen/card_art_reader.h"

#include "battle/deck/deck_manager.h"
#include "battle_screen/screen/battle_hud_screen.h"
#include "engine/draw/sprite.h"
#include "engine/draw/texture.h"
#include "rules/cards/card_instance.h"

namespace battle_screen {

void CardArtReader::OnUpdate() {
    const engine::Ref<BattleHudScreen> hud = Owner().Get<BattleHudScreen>();
    if (!hud || !hud->Deck()) return;
    for (const rules::CardPtr& card : hud->Deck()->DrawPile()) {
        const engine::Sprite* art = card ? card->Icon() : nullptr;
        if (!art || _held.contains(art)) continue;
        // Even an empty result would fill the entry, so a picture is not asked for again until the
        // map is cleared.
        _held[art] = art->Pixels()->Load(0);
        return;
    }
}

}  // namespace battle_screen
