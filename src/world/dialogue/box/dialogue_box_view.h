#pragma once

#include "engine/widgets/pointer_events.h"
#include "world/dialogue/box/choice_list.h"
#include "world/dialogue/box/portrait.h"
#include "world/dialogue/box/typewriter.h"

namespace world {

/// The one dialogue box: it shows whatever any dialogue says or asks, on the real clock. Only clicks advance it. A
/// reference left empty is taken from the child of the usual name.
class DialogueBoxView final : public engine::Component, public engine::IPointerClickHandler {
public:
    /// A click completes the typing, or stops the voice.
    bool skipOnInput = false;
    /// After a statement, waits for a click and not for the final delay.
    bool waitForInput = false;
    engine::Ref<engine::Node> subtitlesGroup;
    engine::Ref<engine::Label> actorSpeech;
    engine::Ref<engine::Label> actorName;
    engine::Ref<engine::Image> actorPortrait;
    engine::Ref<engine::Node> waitInputIndicator;
    /// For actors that bring no set of their own.
    PortraitSets portraitSets;
    Typewriter typewriter;
    ChoiceList choices;

    void OnPointerClick(const engine::PointerEvent& event) override;
    void VisitFields(engine::FieldVisitor& visit) override;

private:
    using SelectOption = std::function<void(int)>;

    void OnWake() override;
    void OnEnable() override;
    void OnLateUpdate() override { _anyKeyDown = false; }
    void OnDisable() override { _subscriptions.clear(); }

    void BindChildren();
    void Hide();
    void LogLayout() const;

    void ShowStatement(const engine::SubtitlesRequest& request);
    engine::Routine Subtitles(engine::Statement statement, engine::Ref<engine::Node> speaker,
                              std::function<void()> goOn);
    engine::Routine WaitForClick();

    void ShowChoice(const engine::MultipleChoiceRequest& request);
    engine::Routine CountDown(float seconds, int lastOption, SelectOption select);
    void FinalizeChoice(int option, SelectOption select);

    Portrait _portrait;
    std::vector<base::Subscription> _subscriptions;
    engine::RoutineHandle _countdown;
    /// What the labels hold was said in this dialogue, and not in an earlier one.
    bool _hasStatement = false;
    /// A line is being typed, spoken or waits for its click.
    bool _saying = false;
    /// The box was clicked in this frame.
    bool _anyKeyDown = false;
};

}  // namespace world
