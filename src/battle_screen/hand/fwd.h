/*
 * Declares engine, battle and screen types by name, so that the hand's headers need not include
 * their definitions.
 */
#pragma once

namespace engine {
class Button;
class FieldVisitor;
class Label;
class Node;
struct PointerEvent;
}  // namespace engine

namespace battle {
enum class CardExhaustCause : int;
struct CardPlay;
}  // namespace battle

namespace battle_screen {

class CardView;
class EnemySlotView;
class HandRow;
class HandSide;
class HudContext;

}  // namespace battle_screen
