/*
 * Writes the player's name as a string variable on the blackboards of dialogue controllers, and
 * writes it again when the name changes. The component picks its controllers, finds the blackboard
 * of each and stores the name there; enabling, starting and the name event share this path. The
 * static entry serves a single controller handed in by a caller and needs no component. A missing
 * blackboard or a failed write ends in a warning, and the remaining controllers still get their
 * turn.
 */
#include "world/dialogue/player_name_injector.h"

#include "base/guarded.h"
#include "engine/assets/field_visitor.h"
#include "engine/dialogue_tree/controller.h"
#include "engine/scene/node.h"

namespace world {
namespace {

using engine::DialogueController;

constexpr std::string_view Tag = "[名字注入] ";

/// A controller that has not woken yet has not found the blackboard on its node either.
engine::Ref<engine::Blackboard> BlackboardOf(const DialogueController& controller) {
    return controller.blackboard ? controller.blackboard : controller.Owner().Get<engine::Blackboard>();
}

std::string NoBlackboardWarning(const DialogueController& controller, std::string_view key) {
    return base::Format("{}「{}」没有黑板（缺少 Blackboard 组件），台词里的 [{}] 不会被替换。", Tag, controller.Name(),
                        key);
}

}  // namespace

void PlayerNameInjector::InjectInto(Controller controller, std::string_view key) {
    if (!controller) return;
    const auto blackboard = BlackboardOf(*controller);
    if (!blackboard) {
        return base::LogWarning(NoBlackboardWarning(*controller, key) + "运行时添加的控制器需要手动补一个黑板。");
    }
    // A failed write comes back as a value and is only logged, so the caller carries on without
    // the name.
    if (const auto failure = base::Attempt([&] { blackboard->SetString(key, run::PlayerName::Get()); })) {
        base::LogWarning("{}临时控制器黑板写入失败：{}", Tag, failure->message);
    }
}

void PlayerNameInjector::Inject(bool verbose) {
    for (const Controller& controller : Targets()) {
        // Empty entries in the list are passed over. The switch affects the success message alone;
        // warnings are logged either way.
        if (controller) InjectOne(*controller, verbose || logOnInject);
    }
}

void PlayerNameInjector::VisitFields(engine::FieldVisitor& visit) {
    visit("controllers", controllers);
    visit("variableName", variableName);
    visit("logOnInject", logOnInject);
}

void PlayerNameInjector::OnEnable() {
    // The name in the event is ignored, because `InjectOne` reads the current one itself. The
    // subscription ends on disable, and enabling again injects at once, which makes up for changes
    // missed in between.
    _nameChanged = run::PlayerName::Changed.Subscribe([this](const std::string&) { Inject(true); });
    Inject(false);
}

// A list that is not empty wins outright, even over a controller on this node. A list with one
// empty entry has size 1, so neither fallback is reached and nothing is written.
std::vector<PlayerNameInjector::Controller> PlayerNameInjector::Targets() const {
    if (!controllers.empty()) return controllers;
    if (const Controller own = Owner().Get<DialogueController>()) return {own};
    return Owner().GetAllInChildren<DialogueController>(engine::Inactive::Include);
}

void PlayerNameInjector::InjectOne(DialogueController& controller, bool verbose) const {
    const auto blackboard = BlackboardOf(controller);
    if (!blackboard) return base::LogWarning(NoBlackboardWarning(controller, variableName));

    const std::string name = run::PlayerName::Get();
    // Asked before the write, since afterwards the variable exists in both cases and the log could
    // not tell an overwrite from a new one.
    const bool existed = blackboard->Has(variableName);
    if (const auto failure = base::Attempt([&] { blackboard->SetString(variableName, name); })) {
        base::LogWarning(
            "{}向「{}」的黑板写 [{}] 失败：{}\n请打开黑板面板把同名变量的类型改成 string，或者把本组件的变量名改成别的。",
            Tag, controller.Name(), variableName, failure->message);
    } else if (verbose) {
        base::LogInfo("{}「{}」黑板 [{}] = {}{}", Tag, controller.Name(), variableName, name,
                      existed ? "（覆盖旧值）" : "（新建变量）");
    }
}

}  // namespace world
