/*
 * Fades a single black image in and out over scene changes. Both fades first call Ensure, which
 * builds the image on a canvas that is kept across scenes, and then hand over to Fade. The state
 * is two file statics, the image and a flag, that SetUp keeps in step.
 */
#include "ui/scenes/scene_curtain.h"

#include "base/numbers.h"
#include "engine/clock.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/builders.h"

namespace ui {
namespace {

engine::Ref<engine::Image> image;
bool covering = false;

void SetUp(bool up) {
    covering = up;
    if (!image) return;
    image->pointerTarget = up;
    image->Owner().SetActive(up);
}

void SetAlpha(float alpha) {
    if (image) image->color = engine::Color::Black().WithAlpha(alpha);
}

engine::Routine Fade(float from, float to, float duration) {
    SetUp(true);
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += engine::Clock::RealDelta();
        SetAlpha(base::Lerp(from, to, elapsed / duration));
        co_await engine::NextFrame{};
    }
    // Sets the exact end value, since the last step can run past the duration. With a duration of
    // 0 the loop is skipped and this line does all the work.
    SetAlpha(to);
}

}  // namespace

bool SceneCurtain::IsCovering() {
    return covering && image;
}

bool SceneCurtain::Ensure() {
    if (image) return true;
    if (engine::Scenes::IsTearingDown()) return false;
    const engine::Ref<engine::Canvas> canvas = engine::MakeCanvas("SceneCurtain", SortingOrder);
    canvas->overrideSorting = true;
    canvas->Owner().KeepAcrossScenes();
    image = canvas->Owner().Add<engine::Image>();
    HideNow();
    return true;
}

engine::Routine SceneCurtain::FadeToBlack(float duration) {
    if (Ensure()) co_await Fade(0, 1, duration);
}

engine::Routine SceneCurtain::FadeFromBlack(float duration) {
    if (Ensure()) co_await Fade(1, 0, duration);
    HideNow();
}

void SceneCurtain::HideNow() {
    SetAlpha(0);
    SetUp(false);
}

void SceneCurtain::ResetStatics() {
    image = {};
    covering = false;
}

}  // namespace ui
