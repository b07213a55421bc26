#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {
class Node;
}

namespace run {

/// The keys of the one-shot scene objects that this run has used up.
class SceneMarks {
public:
    static constexpr std::string_view Separator = "::";

    /// Empty, which marks nothing, when either part is blank.
    static std::string KeyOf(std::string_view scene, std::string_view path);

    static bool IsConsumedKey(std::string_view key);
    /// True when the key is new.
    static bool MarkConsumedKey(std::string_view key);
    /// True when the key was marked.
    static bool ForgetConsumedKey(std::string_view key);

    static bool IsConsumed(std::string_view scene, std::string_view path);
    static bool MarkConsumed(std::string_view scene, std::string_view path);
    static bool ForgetConsumed(std::string_view scene, std::string_view path);

    static int Count();
    /// In ordinal order.
    static std::vector<std::string> CaptureAll();
    static void Restore(const std::vector<std::string>& keys);
    static void Clear();
};

/// Names a node by its scene and its place in the tree, as in "Floor1::Encounters/Printer#2".
class SceneMarkKeys {
public:
    /// Empty for no node.
    static std::string For(engine::Ref<engine::Node> node);
    static std::string PathOf(engine::Ref<engine::Node> node);
    /// The name, with "#" and the sibling index when a sibling shares it; roots never get one. A node of the scene's
    /// file keeps the segment it was loaded with, however many siblings have been destroyed since.
    static std::string SegmentOf(engine::Ref<engine::Node> node);
};

class SceneMarkSkip {
public:
    /// For a one-shot object as it wakes. True when `self` is marked; `destroyRoot`, if given, is then taken out of
    /// the scene at once, before anything can touch it.
    static bool TrySkip(engine::Ref<engine::Node> self, engine::Ref<engine::Node> destroyRoot);
};

}  // namespace run
