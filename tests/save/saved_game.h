#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "save/slot/save_slot_data.h"
#include "save/storage/save_files.h"
#include "support/game/game_driver.h"

namespace test {

/// The whole game from its title page, with a small first floor: a shop, a charging post and two monsters, left to
/// right.
class SavedGame : public GameDriver {
public:
    SavedGame();

    /// Replaces the floor by one that has these nodes on it, given as JSON objects with commas between them.
    void WriteFloor(std::string_view nodes, std::string_view name = "Floor1");
    /// Quits, and starts again on the title page.
    void Relaunch();
    /// Clicks the title page's button and lets whatever it loads settle.
    void Choose(const std::string& label);
    void WalkRightUntil(const std::function<bool()>& condition);
    /// Starts the battle of "Near" or "Far".
    void Fight(const std::string& monster);
    void WinBattle();
    void LeaveBattleForTheTitlePage();

    base::Path SlotFile(std::string_view name = "slot.json") const;
    save::SaveSlotData Slot() const;
    void EditSlot(const std::function<void(save::SaveSlotData&)>& edit);
};

/// The disk, except that chosen operations fail. A write that fails leaves half of its bytes, as a full disk does.
class FailingFiles final : public save::SaveFiles {
public:
    using Rule = std::function<bool(std::string_view operation, const base::Path& file)>;

    static void Install(Rule fails);
    explicit FailingFiles(Rule fails) : _fails(std::move(fails)) {}

    bool Exists(const base::Path& file) override;
    std::string Read(const base::Path& file) override;
    void Write(const base::Path& file, std::string_view bytes) override;
    void Rename(const base::Path& from, const base::Path& to) override;
    void Remove(const base::Path& file) override;
    void CreateFolders(const base::Path& folder) override;

private:
    void Check(std::string_view operation, const base::Path& file) const;

    Rule _fails;
};

/// The live run, story, name and battle count, as a text to compare.
std::string LiveState();
bool InBattle();

}  // namespace test
