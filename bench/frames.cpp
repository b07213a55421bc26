#include "bare_sdl.h"
#include "battle/fight/fight_manager.h"
#include "engine/draw/device/texture_cache.h"
#include "engine/draw/frame_stats.h"
#include "engine/draw/renderer.h"
#include "engine/platform/window.h"
#include "figures.h"
#include "game.h"
#include "measure.h"
#include "ui/screens/double_click.h"

namespace bench {
namespace {

using engine::FrameStats;
using engine::Renderer;

constexpr int FrameRepeats = 60;
constexpr double MostTimesBareSdl = 1.25;

/// The best times of the game's whole frame and of SDL alone.
Figures RaceBareSdl(test::TestEngine& game) {
    const BareSdl bare(*engine::Window::Find()->Handle(), Renderer::Current().Compose());
    const auto wholeFrame = [&] {
        game.Step();
        bare.Finish();
    };
    const auto bareFrame = [&] {
        bare.DrawFrame();
        bare.Finish();
    };
    return BestMilliseconds(FrameRepeats, {wholeFrame, bareFrame});
}

void ReportRace(Report& report, std::string_view figure, const Figures& times) {
    const double game = FigureAt(times, 0);
    const double bare = FigureAt(times, 1);
    report.AtMost(figure, game / bare, MostTimesBareSdl, "times");
    Report::Note(fmt::format("{:.2f} ms against {:.2f} ms", game, bare));
}

/// Adds the texts laid out and the textures uploaded during a second without input.
void WatchStillFrames(Game& game, Figures& totals) {
    game.Wait(1);
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        totals[0] += FrameStats::Current().textsLaidOut;
        totals[1] += FrameStats::Current().texturesUploaded;
    }
}

/// Does in each frame all that a device needs done before it fills pixels: the draw list, its glyphs and its pictures.
class DryDevice final : public engine::Service {
    void Present() override {
        for (const engine::DrawList::Batch& batch : Renderer::Current().Compose().Batches()) {
            if (batch.texture) _textures.Get(batch, [&] { return batch.texture->Load(batch.level); });
        }
    }

    engine::TextureCache<std::shared_ptr<const engine::Bitmap>> _textures;
};

/// The frames in which the first few clicks on the end-turn button arrive.
Figures TimeEndsOfTurns(bool fillPixels) {
    constexpr int Turns = 4;
    Game game(Game::EmptyScene);
    Game::DrawEvery(0);
    if (!fillPixels) engine::Engine::Current().Get<DryDevice>();
    const auto battle = StageBusiestBattle(game);
    Figures times;
    for (int turn = 0; turn < Turns; ++turn) {
        const int round = battle->Fight()->RoundNumber();
        // As a player, who looks at the new hand first: a press sooner is taken for the end of a double click.
        game.Wait(ui::DoubleClickSeconds);
        Game::DrawEvery(fillPixels ? 1 : 0);
        game.Press("NextTurn");
        times.push_back(ProcessorMilliseconds([&] { game.Release(); }));
        Require(battle->Fight()->RoundNumber() == round + 1, "the click plays a whole round");
        Game::DrawEvery(0);
        SettleBattleScreen(game);
    }
    return times;
}

}  // namespace

void MeasureBusiestFrame(Report& report) {
    const Figures figures = InFreshProcess([] {
        Game game(Game::EmptyScene);
        StageBusiestBattle(game);
        Figures taken = RaceBareSdl(game);

        Game::DrawEvery(0);
        const auto withoutDevice = [&] {
            game.Step();
            Renderer::Current().Compose();
        };
        taken.push_back(BestMilliseconds(FrameRepeats, {withoutDevice})[0]);
        taken.push_back(FrameStats::Current().drawCalls);
        return taken;
    });
    ReportRace(report, "busiest battle: frame against bare SDL, in software", figures);
    report.AtMost("busiest battle: update, layout and draw list", FigureAt(figures, 2), 1, "ms");
    report.AtMost("busiest battle: draw calls", FigureAt(figures, 3), 150);
}

void MeasureAcceleratedFrame(Report& report) {
    const Figures times = InFreshProcess([] {
        engine::StartupHooks hooks = app::GameHooks();
        hooks.reset.push_back([] { engine::Window::Open({.size = engine::Vec2{FullHd.width, FullHd.height}}); });
        test::TestEngine game(hooks);
        const engine::Window* window = engine::Window::Find();
        if (!window || !SDL_GetRenderer(window->Handle())) return Figures{};
        Renderer::Current().SetDrawing(false);
        StageBusiestBattle(game);
        Renderer::Current().SetDrawing(true);
        return RaceBareSdl(game);
    });
    if (times.empty()) {
        // Checking that every figure can be taken, a missing one is a failure; a developer without a display is told.
        Require(!IsMeasuringOnce(), "a display offers the accelerated renderer, if need be under xvfb-run");
        return Report::Note("the accelerated frame is not measured: no display offers it");
    }
    ReportRace(report, "busiest battle: frame against bare SDL, accelerated", times);
}

void MeasureStillFrames(Report& report) {
    const Figures figures = InFreshProcess([] {
        Figures totals(2);
        Game game;
        WatchStillFrames(game, totals);
        game.BeginRun();
        WatchStillFrames(game, totals);
        StageBusiestBattle(game);
        WatchStillFrames(game, totals);
        return totals;
    });
    report.AtMost("still frames (title, floor, battle): texts laid out", FigureAt(figures, 0), 0);
    report.AtMost("still frames (title, floor, battle): textures uploaded", FigureAt(figures, 1), 0);
}

void MeasureEndOfTurn(Report& report) {
    const auto slowest = [](bool fillPixels) {
        return std::ranges::max(BestOfFreshProcesses(5, [&] { return TimeEndsOfTurns(fillPixels); }));
    };
    // What filling the pixels may cost is set against bare SDL above; with a graphics card it costs the game nothing.
    report.AtMost("busiest battle: slowest end of turn, logs on, pixels aside", slowest(false), 8, "ms");
    Report::Note(fmt::format("{:.2f} ms with the pixels filled in software", slowest(true)));
}

}  // namespace bench
