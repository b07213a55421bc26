/*
 * Answers questions about the running program through the current engine, which must therefore
 * exist; only the version and the standard folders are worked out without it.
 */
#include "engine/application.h"

#include <cstdlib>

#include "engine/engine.h"

namespace engine {
namespace {

// XDG_DATA_HOME comes first, then HOME; a value that is unset, empty or relative is passed over.
base::Path UserDataFolder(const base::Path& fallback) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return xdg;
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return base::Path(home) / ".local/share";
    return fallback;
}

/// Installed only in a development build.
class DevelopmentMark final : public Service {};

}  // namespace

Folders Folders::Standard() {
    std::error_code ignored;
    // If the link cannot be read, this path is empty and "data" becomes relative to the working
    // directory.
    const base::Path home = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    const base::Path data = home / "data";
    return {data, UserDataFolder(home) / "Velloran", base::LogsFolderOf(data)};
}

std::string_view Application::Version() {
    return VELLORAN_VERSION;
}

const base::Path& Application::DataFolder() {
    return Engine::Current().Settings().folders.data;
}

const base::Path& Application::PersistentFolder() {
    return Engine::Current().Settings().folders.persistent;
}

const base::Path& Application::LogsFolder() {
    return Engine::Current().Settings().folders.logs;
}

bool Application::IsDevelopmentBuild() {
    return Engine::Current().Find<DevelopmentMark>() != nullptr;
}

void Application::MarkAsDevelopmentBuild() {
    // The service holds nothing; its presence is the whole answer that IsDevelopmentBuild looks
    // for.
    Engine::Current().Get<DevelopmentMark>();
}

void Application::Quit() {
    Engine::Current().RequestQuit();
}

}  // namespace engine
