#pragma once

#include <string>

namespace devtools {

class CardTestActions;
class CardTestLog;
struct CardTestSettings;
struct TestBench;

/// The card test's face: the battle's numbers, a button for each action, and the searchable list of cards.
class CardTestPanel {
public:
    CardTestPanel(const CardTestSettings& settings, const TestBench& bench, const CardTestLog& log,
                  CardTestActions& actions)
        : _settings(settings), _bench(bench), _log(log), _actions(actions) {}

    void SetExpanded(bool expanded) { _expanded = expanded; }
    /// In the immediate-mode pass.
    void Draw(bool bound);

private:
    void DrawHead(bool bound);
    void DrawBody();
    void DrawNumbers() const;
    void DrawButtons();
    void DrawCardList();
    std::string LogLabel() const;

    const CardTestSettings& _settings;
    const TestBench& _bench;
    const CardTestLog& _log;
    CardTestActions& _actions;
    std::string _filter;
    bool _expanded = true;
};

}  // namespace devtools
