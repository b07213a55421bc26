/*
 * Walks a dialogue tree step by step. StartDialogue and Follow hand an index to GoTo, whose loop
 * runs EnterStep; a step says a line, asks for a choice, runs an action, tests a condition or just
 * moves on. Lines, choices and actions can wait until a callback or FinishAction calls Follow.
 * `_visit` grows when a step is left or paused, which makes older callbacks void. Finish stops the
 * action, raises Finished and then calls the completion.
 */
#include "engine/dialogue_tree/controller.h"

#include "base/guarded.h"
#include "base/numbers.h"
#include "base/scope.h"
#include "engine/assets/copy_fields.h"
#include "engine/assets/field_visitor.h"
#include "engine/dialogue_tree/events.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr std::string_view Tag = "[对话树] ";
constexpr int MostStepsWithoutWaiting = 10000;

}  // namespace

void DialogueController::StartDialogue(Ref<IDialogueActor> instigator, Completion completion) {
    if (!tree || IsRunning() || !IsActiveAndEnabled()) {
        base::LogError("{}「{}」无法开始对话：{}", Tag, Name(),
                       !tree         ? "没有对话树"
                       : IsRunning() ? "已在对话中"
                                     : "没有启用");
        if (completion) completion(false);
        return;
    }
    _playing = tree;
    _instigator = instigator;
    _completion = std::move(completion);
    base::Guarded(Tag, [this] { DialogueEvents::Current().Started.Raise(*_playing); });
    GoTo(0);
}

Ref<Node> DialogueController::ActorNode() const {
    return &Owner();
}

void DialogueController::VisitFields(FieldVisitor& visit) {
    visit("tree", tree);
    visit("blackboard", blackboard);
}

void DialogueController::OnWake() {
    if (!blackboard) blackboard = Owner().Get<Blackboard>();
}

// A step asked for while disabled waits in `_upcoming` and goes first. A running action was kept,
// so its step is not entered again.
void DialogueController::OnEnable() {
    // The pause took the statement or choice off the screen, so it is asked for again.
    if (IsRunning() && !_action) GoTo(_upcoming.value_or(_index));
}

void DialogueController::OnUpdate() {
    if (_action) RunGuarded([this] { _action->OnUpdate(); });
}

void DialogueController::OnDisable() {
    if (!IsRunning()) return;
    // An inactive node or a doomed component ends the dialogue. Disabling the component alone only
    // pauses it, and the new visit number drops answers that arrive meanwhile.
    if (!Owner().IsActive() || IsDoomed()) return Finish(false);
    ++_visit;
    DialogueEvents::Current().Paused.Raise(*_playing);
}

void DialogueController::Follow(std::string_view link) {
    if (!IsRunning()) return;
    if (link.empty()) link = CurrentStep().next;
    const std::optional<size_t> index = _playing->Follow(_index, link);
    index ? GoTo(*index) : Fail(base::Format("没有名为「{}」的步骤", link));
}

void DialogueController::GoTo(size_t index) {
    ++_visit;
    _upcoming = index;
    // A step that moves on at once gets here from inside the loop below, which then picks up
    // `_upcoming`. So a long chain of steps does not deepen the stack.
    if (_advancing) return;
    const base::ScopedFlag advancing(_advancing);
    for (int entered = 1; IsRunning() && _upcoming && IsActiveAndEnabled(); ++entered) {
        _index = *std::exchange(_upcoming, std::nullopt);
        if (_index >= _playing->script.size()) {
            Finish(true);
        } else if (entered % MostStepsWithoutWaiting == 0) {
            // Reached at the 10000th step in one run of the loop. A dialogue that the completion
            // starts goes on in the same loop, and the modulus catches it again at 20000.
            Fail("陷入了不等待的循环");
        } else {
            RunGuarded([this] { EnterStep(); });
        }
    }
}

void DialogueController::EnterStep() {
    const DialogueStep& step = CurrentStep();
    const int jobs = !step.say.empty() + !step.choices.empty() + (step.action != nullptr) + (step.condition != nullptr);
    if (jobs > 1) {
        Fail("say、choices、do 和 if 只能写一个");
    } else if (!step.say.empty()) {
        Say(step);
    } else if (!step.choices.empty()) {
        Ask(step);
    } else if (step.action) {
        // Set before OnExecute, so that an action may finish inside it.
        _action = &OwnCopy(*step.action);
        _action->_running = true;
        _action->OnExecute();
    } else if (step.condition) {
        // An empty branch falls back on the step's `next`.
        Follow(OwnCopy(*step.condition).OnCheck() ? step.whenTrue : step.whenFalse);
    } else {
        Follow();
    }
}

void DialogueController::Say(const DialogueStep& step) {
    const auto& requested = DialogueEvents::Current().SubtitlesRequested;
    if (requested.SubscriberCount() == 0) return Follow();
    // Works once: following moves to another visit, so a second call finds itself stale.
    const auto goOn = [this, stillHere = StillHere()] {
        if (stillHere()) Follow();
    };
    requested.Raise(
        {step.actor ? step.actor : &Instigator(), {Substitute(step.say), step.expression, step.voice}, goOn});
}

void DialogueController::Ask(const DialogueStep& step) {
    const auto select = [this, &step, stillHere = StillHere()](int option) {
        // `stillHere` comes first, because `step` is held by reference and is read only while its
        // visit lasts. An option out of range is ignored.
        if (stillHere() && option >= 0 && option < base::Count(step.choices)) Follow(step.choices[option].target);
    };
    const auto& requested = DialogueEvents::Current().MultipleChoiceRequested;
    // Without a subscriber the last option is taken, index 2 of 3.
    if (requested.SubscriberCount() == 0) return select(base::Count(step.choices) - 1);
    std::vector<Statement> options;
    for (const DialogueStep::Option& option : step.choices) options.push_back({Substitute(option.text)});
    requested.Raise({std::move(options), step.time, step.showLast, select});
}

void DialogueController::FinishAction(bool success) {
    StopAction(false);
    success ? Follow() : Finish(false);
}

void DialogueController::StopAction(bool interrupted) {
    // Cleared first, so an OnStop that ends the dialogue does not stop the action twice.
    ActionTask* action = std::exchange(_action, nullptr);
    if (!action) return;
    action->_running = false;
    base::Guarded(Tag, [&] { action->OnStop(interrupted); });
}

void DialogueController::Fail(std::string_view problem) {
    // Built before Finish, which clears the tree and the action named here.
    const std::string where = _playing ? base::Format("{} 的 script[{}]", _playing->Name(), _index) : Name();
    base::LogError("{}{}{}：{}", Tag, where, _action ? "（" + _action->Summary() + "）" : "", problem);
    Finish(false);
}

void DialogueController::Finish(bool success) {
    // Clearing `_playing` first makes a repeated or nested call return at once.
    const DialogueTree* played = std::exchange(_playing, nullptr);
    if (!played) return;
    ++_visit;
    _upcoming.reset();
    // Taken out before the calls below, since a listener or the completion may start a new
    // dialogue with its own.
    const Completion completion = std::exchange(_completion, {});
    StopAction(true);
    base::Guarded(Tag, [&] { DialogueEvents::Current().Finished.Raise(*played); });
    if (completion) base::Guarded(Tag, [&] { completion(success); });
}

void DialogueController::RunGuarded(const std::function<void()>& work) {
    if (const auto failure = base::Attempt(work)) Fail(failure->Text());
}

std::function<bool()> DialogueController::StillHere() {
    return [self = Ref<DialogueController>(this), visit = _visit] { return self && self->_visit == visit; };
}

std::string DialogueController::Substitute(std::string_view text) const {
    return blackboard ? blackboard->Substitute(text) : std::string(text);
}

// The tree's tasks serve as prototypes. Each controller makes its copy on first use and keeps it
// for later visits, so controllers that share a tree do not share task state.
template <class Task>
Task& DialogueController::OwnCopy(Task& prototype) {
    std::unique_ptr<DialogueTask>& copy = _tasks[&prototype];
    if (!copy) {
        copy = CreateByClassName<Task>(prototype.ClassName());
        CopyFields(prototype, *copy);
        copy->_controller = this;
    }
    return static_cast<Task&>(*copy);
}

}  // namespace engine
