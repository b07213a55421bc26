/*
 * Keeps one process-wide set of text keys for scene objects already used up, and builds such a key
 * from a node's scene name and its path from the root. A waking object calls `TrySkip`, which
 * builds its key, looks it up and takes the given root out on a match. `CaptureAll` copies the set
 * and `Restore` replaces it, so a mark counts only while the node still yields the same key.
 */
#include "run/marks/scene_marks.h"

#include <algorithm>
#include <set>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace run {
namespace {

using engine::Node;
using engine::Ref;

std::set<std::string, base::OrdinalLess> consumed;

// The count includes the node itself, so a shared name gives at least 2. The node must have a
// parent, which `SegmentOf` checks first.
Node::AuthoredPlace PlaceNow(const Node& node) {
    const auto namesakes = std::ranges::count(node.Parent()->Children(), node.Name(), &Node::Name);
    return {node.SiblingIndex(), namesakes > 1};
}

}  // namespace

std::string SceneMarks::KeyOf(std::string_view scene, std::string_view path) {
    if (base::IsBlank(scene) || base::IsBlank(path)) return {};
    return base::Format("{}{}{}", base::Trim(scene), Separator, base::Trim(path));
}

bool SceneMarks::IsConsumedKey(std::string_view key) {
    return consumed.contains(key);
}

bool SceneMarks::MarkConsumedKey(std::string_view key) {
    // Refusing blanks at the only insertion keeps the empty key of `KeyOf` out of the set, so
    // looking it up finds nothing.
    return !base::IsBlank(key) && consumed.emplace(key).second;
}

bool SceneMarks::ForgetConsumedKey(std::string_view key) {
    return consumed.erase(std::string(key)) > 0;
}

bool SceneMarks::IsConsumed(std::string_view scene, std::string_view path) {
    return IsConsumedKey(KeyOf(scene, path));
}

bool SceneMarks::MarkConsumed(std::string_view scene, std::string_view path) {
    return MarkConsumedKey(KeyOf(scene, path));
}

bool SceneMarks::ForgetConsumed(std::string_view scene, std::string_view path) {
    return ForgetConsumedKey(KeyOf(scene, path));
}

int SceneMarks::Count() {
    return base::Count(consumed);
}

std::vector<std::string> SceneMarks::CaptureAll() {
    return {consumed.begin(), consumed.end()};
}

void SceneMarks::Restore(const std::vector<std::string>& keys) {
    Clear();
    for (const std::string& key : keys) MarkConsumedKey(key);
}

void SceneMarks::Clear() {
    consumed.clear();
}

std::string SceneMarkKeys::For(Ref<Node> node) {
    return node ? SceneMarks::KeyOf(node->SceneName(), PathOf(node)) : "";
}

std::string SceneMarkKeys::PathOf(Ref<Node> node) {
    return node && node->Parent() ? PathOf(node->Parent()) + "/" + SegmentOf(node) : SegmentOf(node);
}

std::string SceneMarkKeys::SegmentOf(Ref<Node> node) {
    if (!node) return {};
    if (!node->Parent()) return node->Name();
    // Of three namesakes at 0, 1 and 2, losing the first moves the last to live index 1, but its
    // recorded place still gives "#2".
    const Node::AuthoredPlace place = node->PlaceInSceneFile() ? *node->PlaceInSceneFile() : PlaceNow(*node);
    return place.sharesName ? base::Format("{}#{}", node->Name(), place.siblingIndex) : node->Name();
}

bool SceneMarkSkip::TrySkip(Ref<Node> self, Ref<Node> destroyRoot) {
    if (!SceneMarks::IsConsumedKey(SceneMarkKeys::For(self))) return false;
    if (!destroyRoot) return true;
    // Colliders go first, those of inactive children included, so the root is already inert when
    // `Destroy` is called.
    for (const auto& collider : destroyRoot->GetAllInChildren<engine::Collider>(engine::Inactive::Include)) {
        collider->SetEnabled(false);
    }
    destroyRoot->SetActive(false);
    destroyRoot->Destroy();
    return true;
}

}  // namespace run
