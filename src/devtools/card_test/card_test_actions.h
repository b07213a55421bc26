#pragma once

#include <string>

#include "rules/cards/card_types.h"

namespace devtools {

class CardTestLog;
class CardTestRecorder;
struct TestBench;

/// What the panel's buttons do to the battle. Each action leaves a status line and a record.
class CardTestActions {
public:
    CardTestActions(TestBench& bench, CardTestLog& log, CardTestRecorder& recorder)
        : _bench(bench), _log(log), _recorder(recorder) {}

    /// Puts a copy into the hand, past the hand limit as long as the screen has a slot for it. It is taken from the
    /// first pile that holds one, or else made.
    void InjectCard(const rules::CardData* data);
    void RefillEnergy();
    void DrawOneCard();
    void RecordState();
    void EndTurn();
    void DiscardHand();
    void RefreshCardMenu();
    void RefillEnemies();

    /// Without a status or a record.
    void RebuildCardMenu();
    const rules::CardList& MenuCards() const { return _menuCards; }
    const std::string& LastStatus() const { return _lastStatus; }

private:
    void Report(std::string status, std::string_view note);
    void ReportInjection(const rules::CardData& data, std::string_view source);

    TestBench& _bench;
    CardTestLog& _log;
    CardTestRecorder& _recorder;
    rules::CardList _menuCards;
    std::string _lastStatus = "（还没接管战斗）";
};

}  // namespace devtools
