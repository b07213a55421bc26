#pragma once

// Words that several of the cards that work on parts say to the player.
namespace rules::part_refusals {

inline constexpr const char* NothingToAssemble = "六个部位都装着义体了，没有再能装配的位置。";
inline constexpr const char* NothingToLiberate = "没有任何可以解放的义体部位（先用「义体装配」给一个部位装上义体）。";
/// Follows every message about an empty per-part list.
inline constexpr const char* WiringHint = "（请在这张牌的资产文件里按部位填上 Buffs/义体 下的资产）";

}  // namespace rules::part_refusals
