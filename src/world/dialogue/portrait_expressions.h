/*
 * Pairs expression keys with their Chinese meanings and looks them up, in constant expressions
 * too. The two arrays are matched by index alone.
 */
#pragma once

#include <array>
#include <string_view>

namespace world {

/// The keys by which a statement asks for an expression. Case matters.
class PortraitExpressions {
public:
    static constexpr std::string_view Smile = "smile";
    static constexpr std::string_view Laugh = "laugh";
    static constexpr std::string_view Sad = "sad";
    static constexpr std::string_view Cry = "cry";
    static constexpr std::string_view Angry = "angry";
    static constexpr std::string_view Serious = "serious";
    static constexpr std::string_view Shock = "shock";
    static constexpr std::string_view Panic = "panic";
    static constexpr std::string_view Pain = "pain";
    static constexpr std::string_view Think = "think";
    static constexpr std::string_view Smug = "smug";
    static constexpr std::string_view Tired = "tired";

    // `Meanings` takes its size from here. A key appended without a meaning still compiles, but
    // its meaning is empty and `IsKnown` denies it.
    static constexpr std::array All{Smile, Laugh, Sad, Cry, Angry, Serious, Shock, Panic, Pain, Think, Smug, Tired};
    /// In the order of `All`.
    static constexpr std::array<std::string_view, All.size()> Meanings{
        "微笑", "大笑",      "难过",      "流泪",      "生气",      "认真/严肃",
        "震惊", "慌张/害怕", "痛苦/受伤", "思索/疑惑", "得意/坏笑", "疲惫/无奈"};

    // Works because no entry of `Meanings` is empty.
    static constexpr bool IsKnown(std::string_view key) { return !Describe(key).empty(); }

    /// Empty for an unknown key.
    static constexpr std::string_view Describe(std::string_view key) {
        // Compares whole keys in turn: "sad" matches at index 2 and gives `Meanings[2]`, "难过",
        // while "Sad" matches nothing and falls through.
        for (size_t i = 0; i < All.size(); ++i) {
            if (All[i] == key) return Meanings[i];
        }
        return {};
    }
};

}  // namespace world
