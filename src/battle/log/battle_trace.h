#pragma once

#include <string>
#include <string_view>

#include "base/format.h"

namespace battle {

/// Writes an indented trace of the key battle operations into the battle's log file, and nothing while that is closed:
///     const auto trace = BattleTrace::Call("DeckManager.DrawCards()");
///     BattleTrace::Result("抽了 {} 张", drawn);
class BattleTrace {
public:
    static constexpr int MaxIndentDepth = 12;
    static inline bool Enabled = true;

    /// Writes the leaving line of a call whose entering line was written.
    class [[nodiscard]] Scope {
    public:
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { Dispose(); }

        /// Leaves early.
        void Dispose();

    private:
        friend class BattleTrace;

        Scope(std::string_view signature, bool entered);

        std::string_view _signature;
        bool _entered;
        int _fileGeneration;
    };

    /// Whether lines are written now. Ask before building a costly text.
    static bool IsActive();

    /// The signature must outlive the scope, as a literal does.
    static Scope Call(std::string_view signature);
    static void Result(std::string_view text);
    static void Note(std::string_view text);

    // With arguments, the text is formatted only when it will be written.

    template <class First, class... Rest>
    static void Result(base::FormatText<First, Rest...> text, const First& first, const Rest&... rest) {
        if (IsActive()) Result(base::Format<First, Rest...>(text, first, rest...));
    }

    template <class First, class... Rest>
    static void Note(base::FormatText<First, Rest...> text, const First& first, const Rest&... rest) {
        if (IsActive()) Note(base::Format<First, Rest...>(text, first, rest...));
    }

    static std::string Indent();
    static void Reset();
};

}  // namespace battle
