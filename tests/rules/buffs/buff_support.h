#pragma once

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "rules/cyber/cyber_part_info.h"
#include "support/core/test_battle.h"

// Shorthand for the tests of buffs and relics.
namespace test {

/// An asset with the defaults of its class.
template <class T>
T* MakeAsset(std::string name = "测试") {
    return engine::Assets::Create<T>(std::move(name));
}

/// The shipped buff for one state of a part: `PartBuff("解放", 手部)`.
inline std::string PartBuff(std::string_view state, rules::CyberPart part) {
    return base::Format("义体/{}_{}", state, part);
}

inline void Liberate(TestBattle& battle, rules::CyberPart part, int turns = 2) {
    battle.BuffPlayer(PartBuff("解放", part), turns);
}

inline void Overheat(TestBattle& battle, rules::CyberPart part, int turns = 2) {
    battle.BuffPlayer(PartBuff("过热", part), turns);
}

/// "解放 2", "过热 1", "静默" or "未装配".
inline std::string StateOf(const TestBattle& battle, rules::CyberPart part) {
    using rules::CyberPartInfo;
    const auto buffs = battle.Player()->Buffs();
    if (const auto liberation = CyberPartInfo::FindLiberation(buffs, part))
        return base::Format("解放 {}", liberation->Stacks());
    if (const int turns = CyberPartInfo::OverheatTurnsLeft(buffs, part)) return base::Format("过热 {}", turns);
    return CyberPartInfo::HasAssembly(buffs, part) ? "静默" : "未装配";
}

inline Loadout WithParts(std::vector<rules::CyberPart> parts) {
    return {.deck = std::vector<CardName>(20, "敲键盘"), .parts = std::move(parts)};
}

inline Loadout WithAllParts() {
    return WithParts({rules::CyberPartInfo::All.begin(), rules::CyberPartInfo::All.end()});
}

}  // namespace test
