#pragma once

#include "base/guarded.h"
#include "engine/scene/node.h"

namespace engine {

/// The node's first `T` whose own switch is on.
template <class T>
T* EnabledOn(const Node& node) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (T* match = dynamic_cast<T*>(&component); match && component.IsEnabled()) return match;
    }
    return nullptr;
}

/// The nearest node, from this one upwards, that has an enabled `Handler`.
template <class Handler>
Ref<Node> NearestWith(Ref<Node> node) {
    while (node && !EnabledOn<Handler>(*node)) node = node->Parent();
    return node;
}

/// Calls every running `Handler` on a node, which may be gone. An exception is logged and the next handler is called.
template <class Handler, class... Parameters, class... Arguments>
void Send(Ref<Node> node, void (Handler::*callback)(Parameters...), const Arguments&... arguments) {
    if (!node) return;
    for (const Ref<Component>& component : node->GetAll<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (!handler || !component->IsActiveAndEnabled() || component->IsDoomed()) continue;
        base::Guarded(
            base::Format("[{}] 「{}」：", component->ClassName(), component->Name()),
            [&] { (handler->*callback)(arguments...); }, base::LogLevel::Exception);
    }
}

}  // namespace engine
