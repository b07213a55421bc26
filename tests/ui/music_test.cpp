/*
 * Checks which track plays as scenes and battles come and go. The tests that run the whole game
 * read the music manager's own audio source, so they see the outcome of loading, fading and
 * resuming together. The MusicState and MusicRules tests need no engine: they check the
 * bookkeeping of requests and the reading of floor numbers directly.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "support/game/game_driver.h"
#include "ui/music/music_manager.h"
#include "ui/music/music_scene_rules.h"

namespace {

using namespace ui;

engine::AudioSource& Source() {
    return *MusicManager::Instance()->Owner().Get<engine::AudioSource>();
}

// The clip is read only while the source plays, so silence needs no clip.
std::string Track() {
    return Source().IsPlaying() ? Source().clip->Name() : "silence";
}

TEST(Music, FollowsTheTitleTheFloorABattleAndTheWayBack) {
    test::GameDriver game;
    EXPECT_EQ(Track(), "silence");
    game.LoadScene("TitlePage", "[]");
    EXPECT_EQ(Track(), "Title");
    game.LoadScene("Floor2", "[]");
    EXPECT_EQ(Track(), "Office");

    // With the game clock stopped, the fade-in below can only finish if it runs on real time.
    engine::Clock::SetScale(0);
    MusicManager::PlayBattle();
    EXPECT_EQ(Track(), "Battle");
    // No frame has been stepped since the track began, so the fade is still at its start.
    EXPECT_LT(Source().volume, 0.1f);
    game.Wait(0.25f);
    EXPECT_EQ(Source().volume, 1);

    MusicManager::PlayBattle(engine::Assets::Load<engine::AudioClip>("Music/Boss"));
    EXPECT_EQ(Track(), "Boss");
    MusicManager::ResumeSceneMusic();
    EXPECT_EQ(Track(), "Office");

    // Lets the resumed track reach full volume first; a restart by the next load would then show
    // as a lower volume.
    game.Wait(0.25f);
    game.LoadScene("Floor2", "[]");
    EXPECT_EQ(Source().volume, 1) << "the same floor again does not restart its track";

    // The scene changes during the battle, so resuming has to give the title's track and not that
    // of the floor where the battle began.
    MusicManager::PlayBattle();
    game.LoadScene("TitlePage", "[]");
    MusicManager::ResumeSceneMusic();
    EXPECT_EQ(Track(), "Title");
}

TEST(Music, AScenesOwnTrackWinsUnlessItIsEmpty) {
    test::GameDriver game;
    game.LoadScene("Floor1", R"([{"components": [{"class": "SceneMusic", "music": "Music/Lab"}]}])");
    EXPECT_EQ(Track(), "Lab");
    // A SceneMusic that names no track falls back to the floor's own, the same as without the
    // component.
    game.LoadScene("Floor2", R"([{"components": [{"class": "SceneMusic"}]}])");
    EXPECT_EQ(Track(), "Office");
}

TEST(Music, ABattleWithoutATrackIsSilentAndWarnsOnce) {
    test::GameDriver game;
    // This library has a track for a floor but none for battles.
    game.WriteAsset("Music/MusicLibrary.json", R"({"class": "MusicLibrary", "floorMusic": [{"clip": "Music/Lobby"}]})");
    // The library may already be loaded, so a new engine is needed to read the changed file.
    game.Restart();
    game.LoadScene("Floor1", "[]");
    for (int battle = 0; battle < 2; ++battle) {
        MusicManager::PlayBattle();
        EXPECT_EQ(Track(), "silence");
        MusicManager::ResumeSceneMusic();
        EXPECT_EQ(Track(), "Lobby");
    }
    EXPECT_EQ(game.log.Count("没有配曲子 —— 这一路保持静音"), 1);
}

TEST(MusicState, ResumesOnlyASceneTrackAndForgetsItOnStop) {
    const engine::AudioClip clip;
    MusicState state;
    state.Play(MusicRequest::ForOther(&clip));
    state.Play(MusicRequest::ForBattle(&clip));
    // Neither of the two requests was for a scene, so nothing is left to go back to.
    EXPECT_EQ(state.ResumeSceneMusic().Describe(), "停旧的 → 静音（无来源）");

    state.Play(MusicRequest::ForFloor(1, &clip));
    // Both floors use the same clip, yet the second starts anew: the floor counts, not the clip
    // alone.
    EXPECT_TRUE(state.Play(MusicRequest::ForFloor(2, &clip)).playNew);
    // A battle without a clip still becomes the current request, and floor 2 is kept for
    // afterwards.
    state.Play(MusicRequest::ForBattle(nullptr));
    EXPECT_EQ(state.Describe(), "当前=战斗曲（没配曲子）｜待恢复=第 2 层场景曲（有曲子）");
    std::string broken;
    EXPECT_TRUE(state.CheckInvariants(broken)) << broken;
    state.Stop();
    // Stop has dropped floor 2 as well, so resuming changes nothing.
    EXPECT_FALSE(state.ResumeSceneMusic().Changed());
}

TEST(MusicRules, ReadTheFloorFromTheScenesName) {
    // The name must be "Floor" in this very case and then digits alone. 9999 is still read, 10000
    // is not, and 0 means no floor.
    const std::pair<const char*, int> cases[] = {{"Floor3", 3}, {"Floor007", 7}, {"Floor9999", 9999}, {"Floor10000", 0},
                                                 {"Floor", 0},  {"floor1", 0},   {"Floor1a", 0},      {"Floor-1", 0}};
    for (const auto& [name, floor] : cases) EXPECT_EQ(MusicSceneRules::ParseFloor(name), floor) << name;
}

}  // namespace
