/*
 * Shows a dialogue's lines and choices and reports back when the player moves on. The events
 * subscribed to in OnEnable drive it: a line goes through ShowStatement to the Subtitles routine,
 * which ends by calling the request's Continue, and a choice goes through ShowChoice to
 * FinalizeChoice, which passes on the picked index. Clicks reach the routines through _anyKeyDown
 * and the typewriter, and _saying tells whether a line is in progress. Hide drops whatever is
 * under way without answering the request.
 */
#include "world/dialogue/box/dialogue_box_view.h"

#include "base/format.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/assets/field_visitor.h"
#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/screens/double_click.h"
#include "world/map_geometry.h"

namespace world {
namespace {

using engine::Node;
using engine::Ref;

// Fills a field only if it is still unset, so a reference assigned beforehand is kept. If the path
// leads nowhere, or the child lacks the component, the field stays empty.
template <class T>
void BindChild(Ref<T>& field, const Node& box, std::string_view path) {
    const Ref<Node> child = field ? nullptr : box.FindChild(path);
    if (!child) return;
    if constexpr (std::is_same_v<T, Node>) {
        field = child;
    } else {
        field = child->Get<T>();
    }
}

// Accepts an empty reference, so a box without one of its optional parts still works.
void SetShown(Ref<Node> node, bool shown) {
    if (node) node->SetActive(shown);
}

constexpr std::string_view GoOnMeaning = "对话：继续";

ui::HeldPressLog HeldClickLog() {
    ui::HeldPressLog log = ui::HeldPressLog::Tagged("[对话]");
    log.what = "点击对话框";
    log.why = [](const std::string&, const ui::HeldPress& held) {
        return base::Format("上一下按的是「{}」，这一下不让对话往下走", held.firstMeaning);
    };
    return log;
}

}  // namespace

void DialogueBoxView::OnPointerClick(const engine::PointerEvent& event) {
    // A click that moves a line on asks, as every control does: the second half of a double click on what lay over the
    // talk (the inbox's 关闭, a panel that the talk opened) moves nothing on. Its own clicks all mean the same, so a
    // double click completes the typing and goes on, and quick clicks hurry through the lines. It is remembered, for
    // the click that ends a line can bring choices, or after the talk a panel, under the pointer. A click beside the
    // choices moves nothing on, and the choice it missed takes the next one.
    if (_saying && !ui::DoubleClickRule::Allows(
                       event, [] { return std::string(GoOnMeaning); }, HeldClickLog()))
        return;
    _anyKeyDown = true;
    // Without skipOnInput the typing runs its course, though the click has still been noted for
    // WaitForClick.
    if (skipOnInput) typewriter.Skip();
}

void DialogueBoxView::VisitFields(engine::FieldVisitor& visit) {
    visit("skipOnInput", skipOnInput);
    visit("waitForInput", waitForInput);
    visit("subtitlesGroup", subtitlesGroup);
    visit("actorSpeech", actorSpeech);
    visit("actorName", actorName);
    visit("actorPortrait", actorPortrait);
    visit("waitInputIndicator", waitInputIndicator);
    visit("portraitSets", portraitSets);
    typewriter.VisitFields(visit);
    choices.VisitFields(visit);
}

void DialogueBoxView::OnWake() {
    // Comes first, because the portrait and Hide below work on the references found here.
    BindChildren();
    if (!Owner().Get<engine::CanvasScaler>()) {
        Owner().Add<engine::CanvasScaler>()->scaleMode = engine::ScaleMode::ScaleWithScreenSize;
    }
    _portrait.Attach(actorPortrait);
    Hide();
}

void DialogueBoxView::BindChildren() {
    BindChild(subtitlesGroup, Owner(), "SubtitlesGroup");
    BindChild(actorSpeech, Owner(), "SubtitlesGroup/Speech");
    BindChild(actorName, Owner(), "SubtitlesGroup/Name");
    BindChild(waitInputIndicator, Owner(), "SubtitlesGroup/WaitInput");
    BindChild(actorPortrait, Owner(), "Portrait");
    BindChild(choices.optionsGroup, Owner(), "DialogueOptionsGroup");
    BindChild(choices.optionButton, Owner(), "DialogueOptionsGroup/Button");
}

void DialogueBoxView::OnEnable() {
    engine::DialogueEvents& events = engine::DialogueEvents::Current();
    // A pause clears the box just as the end does: the current line is dropped, not suspended.
    _subscriptions.push_back(events.Paused.Subscribe([this](const auto&) { Hide(); }));
    _subscriptions.push_back(events.Finished.Subscribe([this](const auto&) { Hide(); }));
    _subscriptions.push_back(events.SubtitlesRequested.Subscribe([this](const auto& said) { ShowStatement(said); }));
    _subscriptions.push_back(
        events.MultipleChoiceRequested.Subscribe([this](const auto& asked) { ShowChoice(asked); }));
}

void DialogueBoxView::Hide() {
    // Stops a running line before its Continue, and a countdown before its automatic pick, so
    // neither answers after the box has been cleared.
    StopAllRoutines();
    typewriter.StopVoice();
    // Keeps a later choice from bringing back the subtitles of a line that has been cleared.
    _hasStatement = false;
    _saying = false;
    SetShown(subtitlesGroup, false);
    SetShown(waitInputIndicator, false);
    choices.Hide();
    _portrait.Hide();
}

void DialogueBoxView::LogLayout() const {
    const Ref<engine::Canvas> canvas = Owner().GetInParents<engine::Canvas>();
    const Ref<engine::CanvasScaler> scaler = Owner().Get<engine::CanvasScaler>();
    base::LogInfo(
        "[DialogueBoxView] Screen={}x{} | rootScale={:.4f} | canvas.scaleFactor={:.4f} | scaler={} match={} ref={} | "
        "canvasRect={}",
        engine::Screen::Width(), engine::Screen::Height(), Owner().transform.scale.x,
        canvas ? canvas->ScaleFactor() : 1, scaler ? base::EnumName(scaler->scaleMode) : "MISSING",
        scaler ? scaler->matchWidthOrHeight : -1, scaler ? PointText(scaler->referenceResolution) : "none",
        PointText(Owner().LocalRect().Size()));
}

void DialogueBoxView::ShowStatement(const engine::SubtitlesRequest& request) {
    LogLayout();
    _hasStatement = true;
    _saying = true;
    SetShown(subtitlesGroup, true);
    if (actorName) actorName->text = request.actor->ActorName();
    if (actorSpeech) {
        // A voiced line is shown whole at once. Any other starts empty, since the typewriter
        // writes it out.
        actorSpeech->text = request.statement.voice ? request.statement.text : "";
        actorSpeech->color = request.actor->DialogueColor();
    }
    _portrait.Show(*request.actor, request.statement.meta, portraitSets);
    StartRoutine(Subtitles(request.statement, request.actor->ActorNode(), request.Continue));
}

// The parameters are taken by value because the routine goes on over later frames, when the
// request it was started from may be gone.
engine::Routine DialogueBoxView::Subtitles(engine::Statement statement, Ref<Node> speaker, std::function<void()> goOn) {
    const Ref<engine::AudioSource> localSource = Owner().GetOrAdd<engine::AudioSource>();
    if (statement.voice) {
        const Ref<engine::AudioSource> actorSource = speaker ? speaker->Get<engine::AudioSource>() : nullptr;
        // The voice comes from the speaker's own audio source if there is one, otherwise from the
        // box's.
        co_await typewriter.Speak(statement.voice, actorSource ? actorSource : localSource);
    } else {
        co_await typewriter.Type(actorSpeech, statement.text, localSource);
        // The closing pause stands in for the click, so it is left out where one is awaited. A
        // voiced line has no such pause.
        if (!waitForInput) co_await typewriter.Delay(typewriter.subtitleDelays.finalDelay);
    }
    if (waitForInput) co_await WaitForClick();
    // The state is settled and the group hidden before goOn, which may bring up the next line at
    // once; done afterwards, this would hide that line again.
    _saying = false;
    SetShown(subtitlesGroup, false);
    goOn();
}

engine::Routine DialogueBoxView::WaitForClick() {
    SetShown(waitInputIndicator, true);
    while (!_anyKeyDown) co_await engine::NextFrame{};
    SetShown(waitInputIndicator, false);
    // One more frame passes before the line ends, so what follows does not begin in the frame that
    // noticed the click.
    co_await engine::NextFrame{};
}

void DialogueBoxView::ShowChoice(const engine::MultipleChoiceRequest& request) {
    choices.Show(request.options,
                 [this, select = request.SelectOption](int option) { FinalizeChoice(option, select); });
    // Subtitles hid the group when the line ended, but its text is still in place, so showing the
    // group is enough.
    if (request.showLastStatement && _hasStatement) SetShown(subtitlesGroup, true);
    // Zero or less means no time limit.
    if (request.availableTime <= 0) return;
    // Running out of time picks the last option, index 2 of three. The countdown starts after
    // Show, which puts the alpha back to 1.
    _countdown = StartRoutine(CountDown(request.availableTime, base::Count(request.options) - 1, request.SelectOption));
}

engine::Routine DialogueBoxView::CountDown(float seconds, int lastOption, SelectOption select) {
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += engine::Clock::RealDelta();
        // The choices fade as time runs out: 1 second into 4 gives 0.75. The cap keeps a last
        // frame that overshoots from making the alpha negative.
        choices.SetAlpha(1 - std::min(elapsed / seconds, 1.0f));
        co_await engine::NextFrame{};
    }
    FinalizeChoice(lastOption, select);
}

// Serves both a click and the timeout. `select` is a copy because the caller's own belongs to a
// button's handler or to the countdown, which are both done away with before it is called.
void DialogueBoxView::FinalizeChoice(int option, SelectOption select) {
    // Stopped first, so that a choice made by a click is not followed by the automatic one.
    _countdown.Stop();
    choices.Hide();
    SetShown(subtitlesGroup, false);
    // Called last, since it may lead straight to a new line or choice that the hiding above would
    // otherwise remove.
    select(option);
}

}  // namespace world
