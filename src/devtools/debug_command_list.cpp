/*
 * Draws a switch button and, while the list is open, a filterable panel of commands gathered anew
 * from the live components on each GUI pass. DrawCommands only reports which command was clicked,
 * and OnImmediateGui runs it after the panel is finished. The filter text and the open flag are
 * the only state kept between passes.
 */
#include "devtools/debug_command_list.h"

#include "base/format.h"
#include "devtools/search.h"
#include "engine/debug_gui/immediate_gui.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"

namespace devtools {
namespace {

using engine::ImmediateGui;

constexpr float Margin = 8;
/// Below the corner in which the game keeps its own buttons.
constexpr float Top = 200;
constexpr float SwitchWidth = 110;
constexpr float SwitchHeight = 30;
constexpr float ListWidth = 480;
constexpr float ListHeight = 620;
constexpr float ScrollHeight = 560;

}  // namespace

void DebugCommandList::Bootstrap() {
    const engine::Ref<engine::Node> node = engine::Node::Create("调试命令");
    node->KeepAcrossScenes();
    node->Add<DebugCommandList>();
}

void DebugCommandList::OnImmediateGui() {
    // All is laid out leftwards from this edge: on a screen 1920 wide it is 1912, the switch
    // begins at 1802 and the panel at 1432.
    const float right = engine::Screen::Width() - Margin;
    if (ImmediateGui::Button({right - SwitchWidth, Top, SwitchWidth, SwitchHeight}, _open ? "收起命令" : "调试命令")) {
        _open = !_open;
    }
    if (!_open) return;

    std::function<void()> clicked;
    ImmediateGui::Panel("DebugCommands", {right - ListWidth, Top + SwitchHeight + Margin, ListWidth, ListHeight}, [&] {
        ImmediateGui::Row([&] {
            ImmediateGui::Text("筛选：");
            ImmediateGui::TextField("命令筛选", _filter);
        });
        ImmediateGui::ScrollArea("Commands", ScrollHeight, [&] { clicked = DrawCommands(); });
    });
    // Run only here, since a command may create or destroy components, which must not happen while
    // DrawCommands walks them or the panel is half drawn.
    if (clicked) clicked();
}

std::function<void()> DebugCommandList::DrawCommands() const {
    std::function<void()> clicked;
    for (const auto& component : engine::Scenes::FindAll<engine::Component>()) {
        std::vector<engine::DebugCommand> commands = component->DebugCommands();
        if (commands.empty()) continue;
        const std::string heading = base::Format("{} · {}", component->Owner().Path(), component->ClassName());
        // The heading is matched along with the label, so a search can also go by node path or
        // class name. A component whose commands are all filtered out shows no heading.
        std::erase_if(commands, [&](const auto& command) { return !MatchesSearch(_filter, {heading, command.label}); });
        if (!commands.empty()) ImmediateGui::Text(heading);
        for (const engine::DebugCommand& command : commands) {
            // Copies the function, because the vector that holds the command is gone by the time
            // the caller runs it.
            if (ImmediateGui::Button(command.label)) clicked = command.run;
        }
    }
    return clicked;
}

}  // namespace devtools
