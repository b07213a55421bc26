/*
 * Freezes, resumes or destroys all card flights below the screen's root. No list of them is kept,
 * so each call searches the tree afresh, inside TryStep because a fault here only affects the
 * picture.
 */
#include "battle_screen/screen/flight_control.h"

#include "battle_screen/hand/card_flight_view.h"
#include "battle_screen/screen/hud_support.h"

namespace battle_screen {
namespace {

// Inactive nodes count too, so flights under a hidden part are not missed.
std::vector<engine::Ref<CardFlightView>> Flights(const HudContext& hud) {
    return hud.Root().GetAllInChildren<CardFlightView>(engine::Inactive::Include);
}

}  // namespace

void SetCardFlightsFrozen(const HudContext& hud, bool frozen) {
    const std::string_view verb = frozen ? "冻结" : "恢复";
    TryStep(base::Format("牌面动效{}失败（只影响观感）：", verb), [&] {
        const auto flights = Flights(hud);
        for (const auto& flight : flights) flight->SetEnabled(!frozen);
        if (!flights.empty()) hud.Info(base::Format("牌面动效已{}：{} 个。", verb, flights.size()));
    });
}

void ClearFlights(const HudContext& hud, std::string_view why) {
    TryStep(base::Format("{}：清理飞行装饰物失败（可能会留下 1~2 个残影）：", why), [&] {
        // Collected before anything is destroyed, so the walk does not depend on the changing
        // tree.
        const auto flights = Flights(hud);
        for (const auto& flight : flights) flight->Owner().Destroy();
        if (!flights.empty()) base::LogInfo("{}{}：清掉了 {} 个还在飞的牌面。", HudTag, why, flights.size());
    });
}

}  // namespace battle_screen
