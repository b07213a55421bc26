/*
 * Plays by looking and then making one small input. Act first counts a new defeat, then asks Look
 * what is in front, lets go of the walking keys unless the bot is walking, and hands over to the
 * matching helper. Look is static and reads only the live scene; the defeat counts and the wish to
 * continue a run are what the bot itself remembers. PlayUntil repeats Act until a condition holds
 * or the actions run out.
 */
#include "support/game/player_bot.h"

#include "base/lists.h"
#include "battle/fight/fight_manager.h"
#include "documents/clue_board/clue_board_panel.h"
#include "documents/inbox/mail_inbox.h"
#include "encounters/overlay/overlay.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_field.h"
#include "run/story/player_name.h"
#include "support/game/bot_overlays.h"
#include "ui/scenes/scene_flow.h"
#include "world/dialogue/box/dialogue_box_view.h"
#include "world/dialogue/dialogue_manager.h"
#include "world/hud/map_hud_state.h"

namespace test {
namespace {

using engine::Ref;
using engine::Scenes;

constexpr int DefeatsToBeginAgain = 2;

Ref<battle::FightManager> CurrentFight() {
    return Scenes::FindFirst<battle::FightManager>();
}

}  // namespace

PlayerBot::PlayerBot(Driver& game, BotHabits habits)
    : _game(game), _answers(std::move(habits.answers)), _hands(game, habits.controls) {}

// The order of the checks is the precedence: an overlay over a running fight is dealt with before
// the fight. A fight that is over is passed by, so the dialogue or transition after it can be
// seen.
Sight PlayerBot::Look() {
    if (documents::ClueBoardPanel::IsOpen()) return Sight::ClueBoard;
    if (documents::MailInbox::IsOpen()) return Sight::Inbox;
    if (encounters::Overlay::AnyOpen()) return Sight::Overlay;
    if (Scenes::FindFirst<engine::TextField>()) return Sight::NameEntry;
    if (const auto fight = CurrentFight(); fight && !fight->IsBattleOver()) return Sight::Battle;
    if (world::DialogueManager::IsAnyDialogueOpen()) return Sight::Dialogue;
    if (world::MapHudState::IsBlockedNow()) return Sight::Transition;
    return Scenes::ActiveName() == ui::SceneFlow::TitlePageScene ? Sight::Title : Sight::Walking;
}

void PlayerBot::Act() {
    // Counted before the switch, so that the choice between fighting and giving up already knows
    // of the latest defeat.
    CountDefeat();
    const Sight sight = Look();
    if (sight != Sight::Walking) _hands.StandStill();
    switch (sight) {
        case Sight::Title: return LeaveTitlePage();
        case Sight::ClueBoard: return void(_hands.Press("Button_返回"));
        case Sight::NameEntry: return EnterName();
        case Sight::Inbox: return void(_hands.Press("Panel/Close"));
        case Sight::Overlay: return void(_hands.Press(NextPressOnOverlay()));
        case Sight::Battle: return _defeatsThisRun < DefeatsToBeginAgain ? _fighter.Act() : _fighter.GiveUp();
        case Sight::Dialogue: return Converse();
        case Sight::Walking: return _walker.Act();
        case Sight::Transition: return _game.Step();
    }
}

bool PlayerBot::PlayUntil(const std::function<bool()>& done, int mostActions) {
    // With mostActions at 3 and a condition that never holds, three actions run, the counter
    // reaches 4 and the result is false. A condition that holds after the third action still gives
    // true.
    int actions = 0;
    while (!done() && ++actions <= mostActions) Act();
    _hands.StandStill();
    return actions <= mostActions;
}

void PlayerBot::CountDefeat() {
    const auto fight = CurrentFight();
    const bool defeated = fight && fight->State() == battle::BattleState::Defeat;
    // The exchange stores the present state and returns the one before, so a defeat that stays on
    // screen for many calls is counted once.
    if (std::exchange(_seesDefeat, defeated) || !defeated) return;
    ++_defeats;
    ++_defeatsThisRun;
}

void PlayerBot::LeaveTitlePage() {
    // When the press fails, the flag and the count stay as they are and the next call tries again.
    if (!_hands.Press(_continues ? "Button_继续委托" : "Button_打卡上班")) return;
    // The wish to continue is spent on one title page. Only a new run clears its defeats; a
    // continued one keeps them.
    if (!std::exchange(_continues, false)) _defeatsThisRun = 0;
}

void PlayerBot::EnterName() {
    const auto field = Scenes::FindFirst<engine::TextField>();
    // One step per call: once the typed name is in the field, a later call finds it non-empty and
    // confirms.
    if (run::PlayerName::Sanitize(field->Text()).empty()) {
        if (_hands.Press(field)) _game.Type(PlayerName);
    } else {
        _hands.Press("Confirm");
    }
}

void PlayerBot::Converse() {
    const auto box = Scenes::FindFirst<world::DialogueBoxView>();
    const auto options = box->choices.optionsGroup->GetAllInChildren<engine::Button>();
    if (options.empty()) return void(_hands.Press(box->subtitlesGroup));
    // The order of the options decides, not that of the answers: with answers B, A and options A,
    // B it takes A.
    const auto wanted = std::ranges::find_if(options, [this](const Ref<engine::Button>& option) {
        return base::Contains(_answers, option->Owner().GetInChildren<engine::Label>()->text);
    });
    _hands.Press(wanted == options.end() ? options.front() : *wanted);
}

}  // namespace test
