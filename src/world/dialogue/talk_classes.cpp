/*
 * Registers the dialogue box, the talk components, and the conditions and actions for trees with
 * the engine in one call. The classes are named as types, so renaming or removing one breaks the
 * build here and does not go unnoticed.
 */
#include "world/dialogue/talk_classes.h"

#include "world/dialogue/actions/enter_battle.h"
#include "world/dialogue/actions/mail_actions.h"
#include "world/dialogue/actions/set_image.h"
#include "world/dialogue/actions/story_actions.h"
#include "world/dialogue/actions/talk_actions.h"
#include "world/dialogue/box/dialogue_box_view.h"
#include "world/dialogue/box/story_picture.h"
#include "world/dialogue/conditions/condition_tasks.h"
#include "world/dialogue/talk/dialogue_interactable.h"
#include "world/dialogue/talk/dialogue_starters.h"
#include "world/dialogue/talk/player_interactor.h"

namespace world {

// The separate calls group the classes by role, and no class is named twice. A new class needs
// both its header above and its name in one of the lists.
void RegisterTalkClasses() {
    using engine::RegisterClasses;
    RegisterClasses<DialogueBoxView, StoryPicture>();
    RegisterClasses<DialogueInteractable, DialogueTrigger, DialogueAutoPlay, PlayerInteractor>();
    RegisterClasses<AlwaysCondition, CounterCondition, FlagCondition, MetaFlagCondition>();
    RegisterClasses<CheckCounter, CheckFlag, CompareCounters, IsFlagSet, IsMetaFlagSet>();
    RegisterClasses<AddCounter, SetFlag, SetMetaFlag, UnlockMail, OpenMailInbox, SetImage, EnterBattle>();
    RegisterClasses<MarkTreeVisited, DisableInteractable, EnableInteractable, SwitchInteractableTree, PlayTreeAfter,
                    WaitDialogueEnd>();
}

}  // namespace world
