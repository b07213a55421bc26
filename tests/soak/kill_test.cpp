/*
 * Checks that a save cut off by SIGKILL leaves a slot that still loads as one consistent version.
 * The test saves a number, then repeatedly forks a child that continues the game and saves rising
 * numbers, kills it at a random moment within a save, and continues the game itself. Parent and
 * child share an atomic in mapped memory that holds the last number known to be saved. Gold,
 * counter and player name all carry that number, so a mix of old and new files shows up as a
 * mismatch.
 */
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <thread>

#include "base/scope.h"
#include "engine/scene/scenes.h"
#include "run/state/run_state.h"
#include "run/story/game_progress.h"
#include "run/story/player_name.h"
#include "save/save_system.h"
#include "soak/amounts.h"
#include "soak/dice.h"
#include "support/game/game_driver.h"
#include "support/game/player_bot.h"

namespace soak {
namespace {

using run::GameCounter;
using run::PlayerName;
using run::RunState;
using WallClock = std::chrono::steady_clock;

constexpr std::string_view Counter = "存档次数";

std::string NameIn(int number) {
    return base::Format("第{}版", number);
}

/// Writes the number into each of the slot's three files.
bool SaveNumber(int number) {
    GameCounter::Set(Counter, number);
    PlayerName::Set(NameIn(number));
    // Gold can only be added to here, so the difference is what gets added: going from 130 to 2
    // adds -128.
    RunState::AddGold(number - RunState::Gold());
    return save::SaveSystem::Instance()->SaveCurrent();
}

void StartAndContinue(test::Driver& game) {
    game.Restart(app::FirstScene);
    game.Step();
    game.Click("Button_继续委托");
    game.Step(3);
}

/// Never returns: it runs in a process of its own until that is killed.
void KeepSaving(test::Driver& game, std::atomic<int>& lastSaved) {
    // If the test itself dies, the kernel kills the child too, which would otherwise go on saving
    // forever.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    StartAndContinue(game);
    while (SaveNumber(lastSaved + 1)) ++lastSaved;
    _exit(EXIT_FAILURE);
}

/// Times one save, and kills the process that far, as a share, into the next. False when it had ended by itself.
bool KillWhileSaving(pid_t process, const std::atomic<int>& lastSaved, int first, float share) {
    const auto waitFor = [&](int number) {
        // The limit keeps a child that died or got stuck from blocking the test; the comparison
        // with first at the end then reports the failure.
        const auto deadline = WallClock::now() + std::chrono::minutes(1);
        while (lastSaved < number && WallClock::now() < deadline) usleep(20);
        return WallClock::now();
    };
    const auto begun = waitFor(first);
    // The time between two finished saves stands for the length of one. If that was 8 ms and the
    // share is 0.25, the kill comes about 2 ms into the save after them.
    std::this_thread::sleep_for((waitFor(first + 1) - begun) * share);
    kill(process, SIGKILL);
    int status = 0;
    return waitpid(process, &status, 0) == process && WIFSIGNALED(status) && lastSaved > first;
}

TEST(KilledWhileSaving, ContinueGivesTheOldSaveOrTheNewOne) {
    // Shared, because after fork an ordinary variable would be copied and the parent would never
    // see the child's progress.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    const base::ScopeExit unmap([&] { munmap(shared, sizeof(std::atomic<int>)); });
    std::atomic<int>& lastSaved = *new (shared) std::atomic<int>(1);

    test::GameDriver game(app::FirstScene);
    ASSERT_TRUE(test::PlayerBot(game).PlayUntil([] { return test::PlayerBot::Look() == test::Sight::Walking; }));
    ASSERT_TRUE(SaveNumber(lastSaved));
    const size_t deckSize = RunState::DeckInstances().size();

    Dice dice(Seed());
    const int kills = Amount("SOAK_KILLS", 8);
    int halfWritten = 0;
    for (int round = 0; round < kills; ++round) {
        game.Quit();
        // The first number the child will save. With lastSaved at 5, the child saves 6, the save
        // of 7 is timed, and the kill is aimed at the save of 8.
        const int first = lastSaved + 1;
        const pid_t process = fork();
        ASSERT_GE(process, 0);
        if (process == 0) KeepSaving(game, lastSaved);
        ASSERT_TRUE(KillWhileSaving(process, lastSaved, first, dice.Fraction()));
        // A temporary file that is still there shows that the kill came before it had replaced the
        // real one. This is only counted for the summary, not checked.
        for (const auto& file : std::filesystem::recursive_directory_iterator(game.Folders().persistent)) {
            halfWritten += file.path().extension() == save::SaveStorage::TempSuffix;
        }

        game.log.Clear();
        StartAndContinue(game);
        const int number = RunState::Gold();
        ASSERT_EQ(engine::Scenes::ActiveName(), "Floor1");
        // The child raises lastSaved after the save has returned, so a kill in between leaves a
        // complete save that is one ahead of it.
        ASSERT_THAT(number, testing::AnyOf(lastSaved.load(), lastSaved + 1));
        ASSERT_EQ(GameCounter::Get(Counter), number);
        ASSERT_EQ(PlayerName::Get(), NameIn(number));
        ASSERT_EQ(RunState::DeckInstances().size(), deckSize);
        ASSERT_THAT(game.log.Problems(), testing::IsEmpty());
        // The next child has to count on from what is really on disk, which may be that newer
        // save.
        lastSaved = number;
    }
    std::cout << base::Format("{} kills, {} of them in the middle of replacing a file\n", kills, halfWritten);
}

}  // namespace
}  // namespace soak
