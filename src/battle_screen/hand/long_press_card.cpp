/*
 * Shows one enlarged copy of a card in the middle of the screen and removes it again. Showing
 * closes the previous face, builds one from the shared template, binds it, lets the row fill in
 * the present numbers, and makes it inert. The node kept in `_longPressCard` is all that closing
 * needs.
 */
#include "battle_screen/hand/long_press_card.h"

#include <utility>

#include "base/format.h"
#include "battle_screen/cards/card_face_template.h"
#include "battle_screen/cards/card_view.h"
#include "battle_screen/hand/card_flight_view.h"
#include "battle_screen/hand/hand_row.h"
#include "battle_screen/screen/hud_context.h"
#include "engine/scene/node.h"
#include "rules/cards/card_instance.h"

namespace battle_screen {

void LongPressCard::ShowLongPressCard(const rules::CardPtr& card, bool playable) {
    // Before the null check, so that a null card still takes down the face that is open.
    CloseLongPressCard();
    if (!card) return;
    const engine::Ref<CardView> face = CardFaceTemplate::Create(&_hud.Root(), CardSizeTier::Large);
    if (!face) return WarnLongPressUnavailableOnce();

    // Remembered first, so that closing also removes a face that fails half way.
    engine::Node& node = face->Owner();
    _longPressCard = &node;
    node.SetName("长按大卡");
    face->SetDraggable(false);
    face->Bind(card, -1, playable);
    _row.ShowCurrentNumbers(*face);
    node.transform.Place(engine::anchor::Centre, engine::anchor::Centre, {0, LongPressCardY}, node.transform.size);
    node.transform.scale = {LongPressCardScale, LongPressCardScale};
    CardFlightView::MakeInert(node);
    _hud.Info(base::Format("长按查看「{}」（打得起={}）。", card->DisplayNameWithUpgrade(), playable));
}

void LongPressCard::CloseLongPressCard() {
    // Emptied before the node is destroyed, so a second close finds nothing and returns.
    const engine::Ref<engine::Node> node = std::exchange(_longPressCard, {});
    if (!node) return;
    node->SetActive(false);
    node->Destroy();
}

void LongPressCard::WarnLongPressUnavailableOnce() {
    // The exchange yields the old flag: false on the first call, which warns, and true from then
    // on.
    if (std::exchange(_warnedLongPressUnavailable, true)) return;
    _hud.Warn("找不到长按大卡用的卡面模板：长按不会显示大图，点击和出牌不受影响。");
}

}  // namespace battle_screen
