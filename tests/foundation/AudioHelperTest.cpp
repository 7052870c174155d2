/*
 * Tests music, repeated sounds, queued sequences and stored volumes by counting what the harness
 * hears as frames go by. Starts are timed in frames, 60 to the second, so a delay of 1.5 seconds
 * is expected at frame 90. The player is a shared instance, whereas one test constructs a second
 * helper to read the stored volumes afresh.
 */
#include "AudioHelper.h"
#include "DataHelper.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class AudioHelperTest : public testing::Test {
protected:
    /// The frames, counted from now, in which the sound starts during the next seconds.
    std::vector<int> framesHeard(const std::string& sound, int seconds)
    {
        std::vector<int> frames;
        for (int frame = 1; frame <= seconds * kStepsPerSecond; ++frame) {
            const int before = game.timesHeard(sound);
            game.step();
            // Adds the frame number once for each start within that frame, so two starts in one
            // frame would show up as a repeated number.
            frames.insert(frames.end(), game.timesHeard(sound) - before, frame);
        }
        return frames;
    }

    // Has to stay the first member: the player is fetched and the fixture files are written while
    // the harness is already running.
    Harness game;
    AudioHelper& player = *AudioHelper::getInstance();
    const std::string bell = game.fixture("bell.mp3", "");
    const std::string drum = game.fixture("drum.mp3", "");
};

TEST_F(AudioHelperTest, MusicRestartsOnlyForAnotherTrackOrAfterItStopped)
{
    player.playMusic(bell, true);
    player.playMusic(bell, false);
    EXPECT_EQ(game.musicStarts(), 1);

    player.playMusic(drum, true);
    Audio::get().stopMusic();
    player.playMusic(drum, true);
    EXPECT_EQ(game.music(), drum);
    // One start for bell, one for drum and one for drum after the stop.
    EXPECT_EQ(game.musicStarts(), 3);
}

TEST_F(AudioHelperTest, TheLoopSoundPlaysOncePlusItsCountAndTheSamePathOnlyRenewsTheCount)
{
    player.playLoopSound(bell, 1.5f, 2);
    EXPECT_EQ(game.timesHeard(bell), 1);
    EXPECT_THAT(framesHeard(bell, 5), ElementsAre(90, 180));

    // The same path keeps its old interval and beat; the 0.1 is ignored and nothing plays at once.
    // 300 frames have passed, so the next beats of 90 fall at 360 and 450, which is 60 and 150
    // from here.
    player.playLoopSound(bell, 0.1f, 2);
    EXPECT_EQ(game.timesHeard(bell), 3);
    EXPECT_THAT(framesHeard(bell, 5), ElementsAre(60, 150));
}

TEST_F(AudioHelperTest, AnotherLoopSoundTakesOverAtOnceAndStoppingCutsNothingOff)
{
    player.playLoopSound(bell, 0.3f, AudioHelper::kUntilStopped);
    player.playLoopSound(drum, 0.5f, 5);
    EXPECT_THAT(framesHeard(drum, 1), ElementsAre(30, 60));
    EXPECT_EQ(game.timesHeard(bell), 1);

    player.stopLoopSound();
    EXPECT_THAT(framesHeard(drum, 1), IsEmpty());
    EXPECT_FALSE(game.wasCutOff(drum));

    player.playLoopSound(drum, 0.5f, 0);
    game.wait(2);
    // One start at the takeover, two on the beat, and one from this call, whose count of 0 means
    // no repeats.
    EXPECT_EQ(game.timesHeard(drum), 4);
}

TEST_F(AudioHelperTest, ASequenceKeepsItsWaitsAndReportsItsEndOnce)
{
    player.onQueueFinished = [&] { playSound(bell); };
    player.playSounds({{bell, 0.5f}, {"", 0.25f}, {bell, 0}});
    // Joins the end of the running sequence instead of replacing it.
    player.playSounds({{bell, 1}});
    EXPECT_EQ(game.timesHeard(bell), 1);
    // The waits of 0.5 and 0.25 put the third entry at frame 45. Its own wait of 0 lets the
    // appended bell follow one frame later, and 60 frames after that the callback rings the last
    // one.
    EXPECT_THAT(framesHeard(bell, 3), ElementsAre(45, 46, 106));

    player.playSounds({{drum, 0}});
    // The callback was used up by the first ending, so this sequence ends without a bell.
    EXPECT_THAT(framesHeard(bell, 1), IsEmpty());
}

TEST_F(AudioHelperTest, AStoppedSequenceLeavesItsCallbackToTheNext)
{
    int ends = 0;
    player.onQueueFinished = [&] { ++ends; };
    player.playSounds({{bell, 1}, {bell, 1}});
    player.stopSounds();
    EXPECT_TRUE(game.wasCutOff(bell));
    game.wait(3);
    EXPECT_EQ(ends, 0);

    player.playSounds({{drum, 1}});
    game.wait(1);
    EXPECT_EQ(ends, 1);
    // The entry that was still waiting when the sequence was stopped is dropped, not played ahead
    // of the drum.
    EXPECT_EQ(game.timesHeard(bell), 1);
}

TEST_F(AudioHelperTest, StoppingAllSoundLeavesOnlyTheMusic)
{
    player.playMusic(drum, true);
    // The same file serves as music and as a looping effect, so the test can tell that only the
    // effect is stopped.
    player.playSound(drum, true);
    player.playLoopSound(bell, 0.1f, 9);
    player.playSounds({{bell, 0.1f}, {bell, 0.1f}});
    EXPECT_THAT(game.loopingSounds(), ElementsAre(drum));

    player.stopAllSound();
    EXPECT_THAT(framesHeard(bell, 1), IsEmpty());
    EXPECT_THAT(game.loopingSounds(), IsEmpty());
    EXPECT_EQ(game.music(), drum);
}

TEST_F(AudioHelperTest, AtVolumeZeroNothingStartsButASequenceStillEnds)
{
    bool ended = false;
    player.playMusic(drum, true);
    player.changeMusicVolume(0);
    player.changeSoundVolume(0);
    player.playMusic(drum, true);
    player.onQueueFinished = [&] { ended = true; };
    player.playSounds({{bell, 1}});
    EXPECT_EQ(player.playSound(bell, false), 0u);
    // A silent sequence still keeps its waits, so code that relies on the callback goes on even
    // when the sound is off.
    game.wait(1);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(game.heard(bell));

    player.changeMusicVolume(0.5f);
    // Turning the volume up does not bring the music back by itself; it has to be played again.
    EXPECT_EQ(game.music(), "");
    player.playMusic(drum, true);
    EXPECT_EQ(game.music(), drum);
}

TEST_F(AudioHelperTest, TheNextLaunchFindsTheVolumes)
{
    player.changeMusicVolume(0.5f);
    player.changeSoundVolume(0);
    EXPECT_EQ(DataHelper::getInstance()->getString("KWKMOLUME", ""), "0.500000");
    EXPECT_EQ(DataHelper::getInstance()->getString("KWKSOLUME", ""), "0.000000");

    // A stored value that is not a usable number must not break the start: the new helper then
    // plays no music.
    DataHelper::getInstance()->setString("KWKMOLUME", "nan");
    AudioHelper next;
    next.playSound(bell);
    next.playMusic(drum);
    EXPECT_FALSE(game.heard(bell));
    EXPECT_EQ(game.music(), "");
}

TEST_F(AudioHelperTest, AMissingFileIsLoggedEvenWithoutADevice)
{
    player.playMusic(drum, true);
    EXPECT_EQ(player.playSound("no-effect.mp3", false), 0u);
    player.preloadSound("no-preload.mp3");
    player.playMusic("no-music.mp3", true);
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("no-effect"), HasSubstr("no-preload"), HasSubstr("no-music")));
    EXPECT_FALSE(game.heard("no-effect.mp3"));
    // The request for a missing track still ends the track that was playing.
    EXPECT_EQ(game.music(), "");
}

} // namespace
