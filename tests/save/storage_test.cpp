/*
 * Tests the storage under the saves: writing JSON under a key, keeping the previous version as
 * .bak, falling back when a file is damaged, and deleting. The fixture stores one small Note as
 * a.json in a temporary folder. The tests then damage files, or install FailingFiles, and check
 * what a read gives afterwards. The last test covers the text form of save times.
 */
#include "save/saved_game.h"
#include "save/slot/slot_file.h"

namespace save {
namespace {

using test::FailingFiles;

struct Note {
    std::string text;
    int count = 0;

    void VisitFields(engine::FieldVisitor& visit) {
        visit("text", text);
        visit("count", count);
    }
};

class Storage : public testing::Test {
protected:
    ~Storage() override { SaveStorage::ResetOnPlay(); }

    bool Write(std::string text) { return storage.WriteJson("a.json", Note{std::move(text)}); }
    // A read that yields nothing becomes the text "(none)", so tests compare one string in either
    // case.
    std::string Read() { return storage.TryReadJson<Note>("a.json").value_or(Note{"(none)"}).text; }
    base::Path File(std::string_view suffix = {}) { return storage.Root() / base::Format("a.json{}", suffix); }

    test::LogCapture log;
    test::TempFolder folder;
    // Declared after folder, because its path is made from it.
    SaveStorage storage{folder / "slot"};
};

TEST_F(Storage, WritesCompactJsonAndKeepsThePreviousVersion) {
    ASSERT_TRUE(Write("旧"));
    EXPECT_FALSE(base::FileExists(File(".bak")));
    ASSERT_TRUE(Write("新"));
    EXPECT_EQ(base::ReadFile(File()), R"({"text":"新","count":0})");
    EXPECT_EQ(base::ReadFile(File(".bak")), R"({"text":"旧","count":0})");
    EXPECT_FALSE(base::FileExists(File(".tmp")));
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(Storage, AKeyCannotLeadOutOfTheFolder) {
    for (const char* key : {"", " 　", ".", "..", "../a", "a\\b", "c:a", "a\nb"})
        EXPECT_FALSE(storage.WriteText(key, "x")) << key;
    // One complaint for each of the eight keys. That the root does not exist shows that a key is
    // refused before any folder is made.
    EXPECT_EQ(log.Count("存档键不合法"), 8);
    EXPECT_FALSE(std::filesystem::exists(storage.Root()));
}

TEST_F(Storage, ADamagedFileIsReadFromItsBackupAndNeverBecomesTheBackup) {
    const std::vector<std::string> damaged{"",
                                           R"({"text":"ne)",
                                           "[]",
                                           "null",
                                           R"({"text":7})",
                                           R"({"count":4294967296})",
                                           "{\"text\":\"\xff\"}",
                                           std::string(100000, '[')};
    // Two writes leave "lost" in a.json and "good" in the backup. In each round the read must fall
    // back to "good", and the write must not copy the damaged bytes over it, or the next round
    // would fail.
    Write("good");
    Write("lost");
    for (const std::string& bytes : damaged) {
        base::WriteFile(File(), bytes);
        EXPECT_EQ(Read(), "good") << bytes.substr(0, 30);
        EXPECT_TRUE(Write("lost"));
    }
    EXPECT_EQ(log.Count("已用上一版备份恢复（a.json）"), 8);
    EXPECT_EQ(log.Count("这次不拿它覆盖备份"), 8);
}

TEST_F(Storage, WhateverFailsDuringAWriteTheOldOrTheNewSaveIsRead) {
    for (const std::string_view oldFile : {"", ".tmp", ".bak"}) {
        for (const bool keepsFailing : {false, true}) {
            // Tries a failure at operation 0, then 1, and so on, until a round ends without
            // reaching failAt. If a clean write takes 5 operations, rounds 0 to 4 fail and round 5
            // counts 5, which ends the loop.
            for (int failAt = 0, operations = 1; failAt < operations; ++failAt) {
                storage.Delete("a.json");
                Write("old");
                base::RenameFile(File(), File(oldFile));

                operations = 0;
                FailingFiles::Install([&](auto, auto) {
                    const int index = operations++;
                    return keepsFailing ? index >= failAt : index == failAt;
                });
                const bool written = Write("new");
                SaveFiles::Replace(nullptr);
                // A write that reports success must read as "new". After a reported failure either
                // version will do, but not a damaged or missing one.
                EXPECT_THAT(Read(), testing::AnyOf("new", written ? "new" : "old"))
                    << oldFile << ", operation " << failAt;
                // A failure cuts the write short, so there may be further operations to try.
                if (failAt < operations) operations = failAt + 2;
            }
        }
    }
    EXPECT_TRUE(log.Has("写存档失败（a.json）：injected"));
    EXPECT_TRUE(log.Has("备份上一版失败（a.json）：injected"));
    EXPECT_TRUE(log.Has("已从 .tmp 恢复"));
}

TEST_F(Storage, DeletingSucceedsOnlyWhenNothingIsLeft) {
    EXPECT_EQ(storage.Delete("a.json"), DeleteResult::NothingThere);
    Write("old");
    Write("new");
    FailingFiles::Install(
        [](auto operation, auto file) { return operation == "remove" && file.extension() == ".bak"; });
    // With the backup left behind the result is Failed, and the leftover alone still makes the
    // next call answer Deleted.
    EXPECT_EQ(storage.Delete("a.json"), DeleteResult::Failed);
    SaveFiles::Replace(nullptr);
    EXPECT_EQ(storage.Delete("a.json"), DeleteResult::Deleted);
    EXPECT_EQ(Read(), "(none)");
}

TEST(SaveTime, ReadsBackWhatItWrites) {
    const SaveTime time{std::chrono::seconds(1700000000)};
    EXPECT_EQ(FormatUtc(time + std::chrono::milliseconds(25)), "2023-11-14T22:13:20.0250000Z");
    // The fraction is dropped on reading. In the next line, 06:13:20 at +08:00 is 22:13:20 UTC on
    // the day before.
    EXPECT_EQ(ParseUtc("2023-11-14T22:13:20.0250000Z"), time);
    EXPECT_EQ(ParseUtc("2023-11-15T06:13:20+08:00"), time);
    for (const char* text : {"", "yesterday", "2023-13-14T22:13:20Z", "2023-11-14T22:13:20Z!"})
        EXPECT_FALSE(ParseUtc(text)) << text;
}

}  // namespace
}  // namespace save
