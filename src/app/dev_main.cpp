/*
 * Plays the one scene named on the command line in a window. The known scene names are gathered
 * first, because both the usage text and the check of the argument need them. A known name leads
 * to a run whose persistent folder is a temporary one.
 */
#include <cstdio>
#include <cstdlib>

#include "app/dev_hooks.h"
#include "base/guarded.h"
#include "base/lists.h"
#include "base/temp_folder.h"
#include "engine/platform/main_loop.h"
#include "engine/scene/scenes.h"

namespace {

std::vector<std::string> SceneNames() {
    // Alive only while the names are read; it is gone before Play runs the real engine.
    const engine::Engine neverStarted({.folders = engine::Folders::Standard()});
    return engine::Scenes::Names();
}

void PrintUsage(std::FILE* stream, const std::vector<std::string>& scenes) {
    fmt::print(stream, "用法：velloran-dev 场景名\n可用的场景：\n");
    for (const std::string& scene : scenes) fmt::print(stream, "  {}\n", scene);
}

int Play(const std::string& scene) {
    // The player's own saves and preferences are neither read nor written.
    const base::TempFolder throwAway;
    engine::EngineSettings settings{
        .folders = engine::Folders::Standard(), .firstScene = scene, .hooks = app::DevHooks()};
    // `throwAway` is declared in this function so that it outlives the whole window run.
    settings.folders.persistent = throwAway / "Velloran";
    return engine::RunInWindow(std::move(settings), "Velloran 调试 · " + scene);
}

int Run(const std::vector<std::string>& arguments) {
    const std::vector<std::string> scenes = SceneNames();
    if (arguments.empty()) {
        PrintUsage(stdout, scenes);
        return EXIT_SUCCESS;
    }
    // Unlike a call without arguments, a wrong one reports to standard error and fails.
    if (arguments.size() > 1 || !base::Contains(scenes, arguments.front())) {
        PrintUsage(stderr, scenes);
        return EXIT_FAILURE;
    }
    return Play(arguments.front());
}

}  // namespace

int main(int count, char** arguments) {
    // Stays a failure when Run throws, since the assignment is then never reached.
    int exitCode = EXIT_FAILURE;
    base::Guarded("[调试] 无法启动：", [&] { exitCode = Run({arguments + 1, arguments + count}); });
    return exitCode;
}
