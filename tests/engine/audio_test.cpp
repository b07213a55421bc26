/*
 * Plays clips through an audio source and asks SDL_mixer directly what its channels are doing. The
 * failure tests check that a missing device or a damaged clip costs one warning and does not stop
 * the game.
 */
#include "engine/audio/audio.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Ref<AudioSource> PlayOn(const char* driver, std::string_view clip) {
    // SDL reads this variable when the device is opened, so it has to be set first.
    setenv("SDL_AUDIODRIVER", driver, 1);
    Audio::OpenDevice();
    const Ref<AudioSource> source = Node::Create("Music")->Add<AudioSource>();
    source->clip = Assets::Load<AudioClip>(clip);
    source->loop = true;
    source->Play();
    return source;
}

TEST(Audio, ALoopFollowsVolumeMuteAndTheGlobalPause) {
    test::TestEngine game;
    const Ref<AudioSource> source = PlayOn("dummy", "Music/Title");
    // Playing again must not take a second channel; the count below stays at 1.
    source->Play();
    source->volume = 0.5f;
    game.Step();
    EXPECT_EQ(Mix_Playing(-1), 1);
    // A volume of -1 only asks. Full volume is 128, so 0.5 gives 64.
    EXPECT_EQ(Mix_Volume(0, -1), 64);
    source->mute = true;
    Audio::SetPaused(true);
    game.Step();
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    EXPECT_TRUE(Mix_Paused(0));
    source->Owner().SetActive(false);
    // Deactivating the node ends the sound without another frame.
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(Audio, NoDeviceIsOneWarning) {
    test::TestEngine game;
    // The source counts as playing even without a device, so code that waits on it behaves the
    // same.
    EXPECT_TRUE(PlayOn("no-such-driver", "Music/Title")->IsPlaying());
    game.Step();
    EXPECT_THAT(game.log.Problems(), ElementsAre(HasSubstr("声音设备")));
}

TEST(Audio, ACorruptClipIsOneWarning) {
    test::TestEngine game;
    game.WriteAsset("Noise.wav", "RIFF????");
    PlayOn("dummy", "Noise")->Play();
    EXPECT_THAT(game.log.Problems(), ElementsAre(HasSubstr("Noise")));
}

}  // namespace
}  // namespace engine
