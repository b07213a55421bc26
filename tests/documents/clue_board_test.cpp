/*
 * Drives the clue board through a headless game: its records as read from text assets, the lock
 * that an ending opens, and the panel with its keys, buttons and close callback. The fixture gives
 * each test a scene without an inbox and counts how often the panel reports that it closed. Tests
 * of an unlocked panel set the ending's flag before they open it, because a locked board shows no
 * record.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "documents/clue_board/clue_board_database.h"
#include "documents/clue_board/clue_board_meta.h"
#include "documents/clue_board/clue_board_panel.h"
#include "documents/clue_board/clue_board_progress.h"
#include "documents/inbox/mail_inbox.h"
#include "engine/widgets/builders.h"
#include "run/story/game_meta_flag.h"
#include "run/story/game_progress.h"
#include "support/game/game_driver.h"

namespace documents {
namespace {

using engine::Key;
using testing::IsEmpty;

class ClueBoard : public testing::Test {
protected:
    /// Like the title page: no inbox, and an event system that takes the keyboard.
    ClueBoard() {
        // Asked for before the load, so that it holds for the scene being loaded. The log is
        // cleared last, which leaves only a test's own complaints in it.
        MailInbox::SuppressInCurrentScene(true);
        game.LoadScene("Title", R"([{"name": "Events", "components": [{"class": "EventSystem"}]}])");
        game.log.Clear();
    }

    void ReachTheEnding() { run::GameFlag::Set("线索板.结局完成", true); }
    void Open() {
        // The counter rises only when this callback runs, so it tells a real close from a panel
        // that merely vanished or had its callback replaced.
        ClueBoardPanel::Open([this] { ++closes; });
        game.Step();
    }
    bool IsEnabled(std::string_view tab) { return game.Find(tab)->Get<engine::Button>()->interactable; }

    test::GameDriver game{test::GameDriver::EmptyScene, {1920, 1080}};
    int closes = 0;
};

// Ids are settled before sorting. A.txt opens with an unknown key, so all of it is body and its id
// comes from the file name; B.txt then asks for the same id in another case and becomes a#2. Order
// -1 still puts B first and A on the last page. The file with the leading underscore is left out,
// or its order -2 would have come first.
TEST_F(ClueBoard, RecordsAreOrderedNumberedAndDated) {
    game.WriteAsset("ArtsResources/ClueBoard/A.txt", "作者：我\nid：unused");
    game.WriteAsset("ArtsResources/ClueBoard/B.txt", "id：a\n顺序：-1");
    game.WriteAsset("ArtsResources/ClueBoard/_说明.txt", "顺序：-2");

    const ClueBoardEntry& first = ClueBoardDatabase::All().front();
    EXPECT_EQ(first.Id, "a#2");
    EXPECT_EQ(first.Name, "B");
    EXPECT_EQ(first.RecordDate, "2107-10-03");
    const ClueBoardEntry* last = ClueBoardDatabase::Get(" a ");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Page, ClueBoardDatabase::Count());
    EXPECT_EQ(last->Body, "作者：我\nid：unused");
    EXPECT_THAT(game.log.Problems(), testing::ElementsAre("[线索板] 记录编号重复：「a」，第二条改用「a#2」。"));

    // Twenty-nine days after 3 October is 1 November, past the end of a 31-day month; a negative
    // page is held at the first date.
    EXPECT_EQ(ClueBoardDate::ForPage(29), "2107-11-01");
    EXPECT_EQ(ClueBoardDate::ForPage(-4), "2107-10-03");
    // A name that climbs out of the portrait folder finds no picture.
    EXPECT_FALSE(ClueBoardDatabase::LoadPortrait({.Name = "../MailUI/99+"}));
}

TEST_F(ClueBoard, AnEarnedBoardStaysUnlockedInLaterGames) {
    ClueBoardMeta::EnableRuntime();
    EXPECT_FALSE(ClueBoardProgress::IsUnlocked());
    ReachTheEnding();
    ClueBoardMeta::EnableRuntime();
    // Wipes the game's own flags, the ending's among them, so what keeps the board unlocked must
    // be stored apart from them.
    run::GameProgress::ClearAll();
    EXPECT_TRUE(ClueBoardProgress::IsUnlocked());

    game.Restart();
    // After a restart the board reads as locked until EnableRuntime has been called again.
    EXPECT_FALSE(ClueBoardProgress::IsUnlocked());
    ClueBoardMeta::EnableRuntime();
    EXPECT_TRUE(ClueBoardProgress::IsUnlocked());
}

TEST_F(ClueBoard, LockedItIsAnEmptyWindow) {
    Open();
    game.Screenshot("clue_board_locked");
    game.PressKey(Key::RightArrow);
    EXPECT_THAT(game.VisibleTexts(), testing::ElementsAre("返回", "上一页", "下一页"));
    EXPECT_FALSE(IsEnabled("Button_下一页"));
    game.PressKey(Key::Backspace);
    EXPECT_FALSE(ClueBoardPanel::IsOpen());
    EXPECT_EQ(closes, 1);
}

TEST_F(ClueBoard, UnlockedItPagesByKeyAndButton) {
    ReachTheEnding();
    Open();
    // On the first page there is nothing to go back to, so the record stays.
    game.PressKey(Key::LeftArrow);
    EXPECT_EQ(game.TextOf("NameText"), "名称：小满");
    EXPECT_FALSE(IsEnabled("Button_上一页"));

    // Two pages forward, by arrow and by PageDown, and one back by button: page 1 to 3 to 2, which
    // is the second record with the second date.
    game.PressKey(Key::RightArrow);
    game.PressKey(Key::PageDown);
    game.Click("Button_上一页");
    EXPECT_EQ(game.TextOf("NameText"), "名称：老周");
    EXPECT_EQ(game.TextOf("DateText"), "记录日期：2107-10-04");
    EXPECT_EQ(game.TextOf("LocationText"), "记录地点：五楼十七号机柜");
    game.Screenshot("clue_board");

    game.Click("Button_返回");
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(game.Find("ClueBoardPanel"));
}

TEST_F(ClueBoard, EveryShippedRecordHasItsPortraitAndFitsItsPage) {
    ReachTheEnding();
    Open();
    // Walks the panel and the database side by side: the panel opens on the first record, and each
    // PageDown must bring up the next entry. The last press has no page to go to, which the
    // disabled button confirms.
    for (const ClueBoardEntry& entry : ClueBoardDatabase::All()) {
        EXPECT_EQ(game.TextOf("BodyText"), entry.Body);
        EXPECT_FALSE(game.Find("BodyText")->Get<engine::Label>()->CurrentLayout().IsTruncated()) << entry.Name;
        game.PressKey(Key::PageDown);
    }
    EXPECT_FALSE(IsEnabled("Button_下一页"));
    EXPECT_THAT(game.log.Problems(), IsEmpty());

    game.Resize({1024, 768});
    game.Step();
    EXPECT_TRUE(game.CanReach("Button_返回"));
    game.Screenshot("clue_board_narrow");
}

TEST_F(ClueBoard, NoKeyReachesAButtonBeneathIt) {
    int presses = 0;
    const auto title = engine::MakeCanvas("Title", 0);
    // Selected beforehand, so the keyboard starts out on a button under the board; a leaked Return
    // would count as a press.
    engine::MakeButton(&title->Owner(), "NewGame", engine::place::Centred({0, -366}, {300, 80}), "", {}, [&] {
        ++presses;
    })->Select();

    for (const Key arrow : {Key::RightArrow, Key::LeftArrow, Key::UpArrow, Key::DownArrow}) {
        Open();
        game.PressKey(arrow);
        game.PressKey(Key::Return);
    }
    EXPECT_EQ(presses, 0);
    // One close for each of the four arrows: wherever the arrow moved the selection, Return
    // pressed the board's own way out.
    EXPECT_EQ(closes, 4);
}

// The second Open drops the first callback, hence no count. Its own callback throws, which is
// logged and does not stop the panel from closing; the second Close does not run it again, so the
// message appears once.
TEST_F(ClueBoard, OpeningItAgainReplacesTheCallbackWhichMayThrow) {
    Open();
    const auto panel = ClueBoardPanel::Open([] { throw std::runtime_error("坏了"); });
    panel->Close();
    panel->Close();
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(game.log.Count("[线索板] 关闭回调失败："), 1);
    EXPECT_FALSE(ClueBoardPanel::IsOpen());
}

TEST_F(ClueBoard, TheDeveloperKeyTogglesTheLockOnlyInADevelopmentBuild) {
    Open();
    game.PressKey(Key::F10);
    EXPECT_FALSE(game.Sees("名称："));

    engine::Application::MarkAsDevelopmentBuild();
    game.PressKey(Key::F10);
    EXPECT_TRUE(game.Sees("名称："));
    // The key works on the lasting mark, not on the current game's flag. Locking again removes the
    // mark, which is why Has is asked and not Get.
    EXPECT_TRUE(run::GameMetaFlag::Get("结局.完成"));
    game.PressKey(Key::F10);
    EXPECT_FALSE(game.Sees("名称："));
    EXPECT_FALSE(run::GameMetaFlag::Has("结局.完成"));
}

}  // namespace
}  // namespace documents
