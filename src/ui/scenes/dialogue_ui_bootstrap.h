#pragma once

namespace ui {

/// Keeps exactly one dialogue box alive across all scenes. The box belongs to a folder above this one, so it is known
/// here only by its class name.
class DialogueUIBootstrap {
public:
    static constexpr const char* ResourcePath = "UI/Dialogue/DialogueBox";
    static constexpr const char* ComponentTypeName = "DialogueBoxView";
    /// Just above the Background layer.
    static constexpr int DefaultSortingOrder = 1;

    /// Finds or loads the box, destroys any other, and puts it back to its default sorting order. False, after a
    /// warning, when there is none to be had.
    static bool Ensure();
    /// False when there is no box. It holds until the next `Ensure`, which follows every scene load.
    static bool SetSortingOrder(int order);
    static bool HasUsableUI();

    /// The start-up hook for after the first scene.
    static void Bootstrap();
    static void ResetStatics();
};

}  // namespace ui
