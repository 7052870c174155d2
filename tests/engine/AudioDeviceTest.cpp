/*
 * Plays constant-level WAV files through the audio engine and reads the levels that come out.
 * Since each file holds one value, a sum such as 12000 tells which files sound and how loud. Most
 * tests open SDL's dummy driver and pull the samples themselves with mix(), so time passes in the
 * sound just as far as they ask; one test lets the disk driver do the mixing and reads its
 * recording. Clicks are looked for as jumps between neighbouring samples of one side.
 */
#include "Sounds.h"
#include "engine/audio/EffectCache.h"
#include "support/Harness.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <map>
#include <optional>
#include <thread>

using namespace engine;

namespace {

using Sample = std::int16_t;
// Both sides are counted, since left and right alternate in the buffers. A length in samples must
// therefore be even to hold whole frames.
constexpr std::size_t kSamplesPerSecond = 2 * 44100;
/// -50 dBFS: a step below it is no click.
constexpr int kInaudibleStep = 103;

// Joins the raw bytes of the numbers in the order given. The type of each argument sets its width,
// so a two-byte field of the WAV header has to be passed as a Sample and a four-byte one as an
// int.
template <class... Numbers>
std::string bytesOf(Numbers... numbers)
{
    return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

/// What each sound gave the mix: its first frame and its last, as loud as the louder side.
struct Edges : MixListener {
    struct Sound {
        float first = -1;
        float last = 0;
    };
    // Needs at least one whole frame, as it reads the first two samples and the last two. The last
    // level is overwritten by each call, so in the end it is that of the sound's final piece.
    void sounded(SoundId id, SoundKind, std::span<const float> frames) override
    {
        Sound& sound = sounds[id];
        // Levels are absolute values, so the initial -1 can only mean that nothing has been heard
        // yet.
        if (sound.first < 0)
            sound.first = std::max(std::abs(frames[0]), std::abs(frames[1]));
        sound.last = std::max(std::abs(frames[frames.size() - 2]), std::abs(frames.back()));
    }
    std::map<SoundId, Sound> sounds;
};

/// Plays on a device, and listens to what comes out.
class AudioDeviceTest : public testing::Test {
protected:
    static constexpr std::size_t kToneSamples = kSamplesPerSecond / 10;

    bool openDevice(const char* driver = "dummy")
    {
        // The driver and its file have to be in the environment before the device is opened. With
        // "disk" the device does the mixing and writes to the recording; with other drivers
        // nothing is mixed until the test calls render.
        setenv("SDL_AUDIODRIVER", driver, true);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "1", true);
        return audio.openDevice(std::string_view(driver) == "disk" ? Audio::Mixing::byDevice : Audio::Mixing::byCaller);
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    /// A WAV file that holds one level throughout, so that the sum in the output tells which files sound.
    std::string tone(Sample level, std::size_t samples = kToneSamples) const
    {
        const int size = samples * sizeof level;
        // The 36 counts the header's bytes after this field: 4 for "WAVE", 24 for the format and 8
        // for the data's heading.
        std::string wave = "RIFF" + bytesOf(size + 36) + "WAVEfmt " +
                           bytesOf(16, Sample{1}, Sample{2}, 44100, 44100 * 4, Sample{4}, Sample{16}) + "data" +
                           bytesOf(size);
        for (std::size_t i = 0; i < samples; ++i)
            wave += bytesOf(level);
        // The name is made of level and length, so the same tone gives the same path again and
        // counts as the same effect, while different tones do not overwrite each other.
        return game.fixture(std::to_string(level) + "-" + std::to_string(samples) + ".wav", wave);
    }

    /// Mixes the next samples, for the test's own clock.
    std::vector<Sample> mix(std::size_t samples, MixListener* listener = nullptr)
    {
        std::vector<Sample> out(samples);
        audio.render(out, listener);
        return out;
    }
    /// The output once every change has settled.
    Sample steadyLevel() { return mix(kSamplesPerSecond / 2).back(); }

    static int largestStep(const std::vector<Sample>& samples)
    {
        int largest = 0;
        // A sample is compared with the one two places back, which is the previous one of the same
        // side.
        for (std::size_t i = 2; i < samples.size(); ++i)
            largest = std::max(largest, std::abs(samples[i] - samples[i - 2]));
        return largest;
    }

    Harness game;
    Audio& audio = Audio::get();
    const std::string recording = game.fixture("recording", "");
};

TEST_F(AudioDeviceTest, TheDeviceMixesEffectsAndMusic)
{
    ASSERT_TRUE(openDevice("disk"));
    audio.playEffect(tone(1000), true);
    audio.playEffect(tone(200), true);
    audio.playMusic(sounds::kHomeMusic, true);
    audio.pauseMusic();
    const std::size_t start = std::filesystem::file_size(recording) / sizeof(Sample);

    // Half a second is left for the changes to settle. The loop then waits until the sample at
    // that place is wholly in the file.
    const std::size_t from = start + kSamplesPerSecond / 2;
    while (std::filesystem::file_size(recording) / sizeof(Sample) < from + 1)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Sample heard = 0;
    std::ifstream(recording, std::ios::binary).seekg(from * sizeof(Sample)).read(reinterpret_cast<char*>(&heard), 2);
    // 1000 + 200, with nothing from the paused music.
    EXPECT_EQ(heard, 1200);
}

TEST_F(AudioDeviceTest, EffectsMixAndStopOneByOneOrAllAtOnceWithoutAClick)
{
    ASSERT_TRUE(openDevice());
    const SoundId first = audio.playEffect(tone(10000), true);
    audio.playEffect(tone(2000), true);
    // Unloading an effect that is playing must not cut it off: the sum is still 12000.
    audio.unloadEffect(tone(2000));
    EXPECT_EQ(steadyLevel(), 12000);

    audio.stopEffect(first);
    // A second stop, while the sound is already fading, must neither restart the fade nor make a
    // jump.
    audio.stopEffect(first);
    const auto stopping = mix(kSamplesPerSecond / 50);
    // To drop by 10000 in steps of 103 or less, the fade has to spread over at least 98 frames. It
    // must also be over within these 20 ms, as the last sample is the other tone's alone.
    EXPECT_LE(largestStep(stopping), kInaudibleStep);
    EXPECT_EQ(stopping.back(), 2000);
    audio.playEffect(tone(6000), true);
    EXPECT_EQ(steadyLevel(), 8000);

    audio.setEffectsVolume(0.5f);
    EXPECT_LE(largestStep(mix(kSamplesPerSecond / 20)), kInaudibleStep);
    // 2000 + 6000, halved by the volume.
    EXPECT_EQ(steadyLevel(), 4000);
    audio.stopAllEffects();
    const auto silencing = mix(kSamplesPerSecond / 50);
    EXPECT_LE(largestStep(silencing), kInaudibleStep);
    EXPECT_EQ(silencing.back(), 0);
}

TEST_F(AudioDeviceTest, ACrowdOfEffectsNeverPushesOutALoopingOne)
{
    ASSERT_TRUE(openDevice());
    const std::string click = tone(1);
    audio.playEffect(tone(1000), true);
    for (int i = 0; i < 200; ++i) {
        ASSERT_NE(audio.playEffect(click), kNoSound);
        // The step makes every click a new sound, since the same effect started twice in one step
        // counts as one. Far more are started than the test stops, and the looping tone has to
        // survive them.
        game.step();
    }
    EXPECT_EQ(steadyLevel(), 1000);
}

TEST_F(AudioDeviceTest, TheSameEffectStartedTwiceInOneStepPlaysOnce)
{
    ASSERT_TRUE(openDevice());
    const SoundId once = audio.playEffect(tone(1000, kSamplesPerSecond));
    EXPECT_EQ(audio.playEffect(tone(1000, kSamplesPerSecond)), once);
    // Two sounds of this level would give 2000, as they do after the step below.
    EXPECT_EQ(mix(kSamplesPerSecond / 10).back(), 1000);
    EXPECT_EQ(game.timesHeard(tone(1000, kSamplesPerSecond)), 1);

    game.step();
    EXPECT_NE(audio.playEffect(tone(1000, kSamplesPerSecond)), once);
    EXPECT_EQ(mix(kSamplesPerSecond / 10).back(), 2000);
}

TEST_F(AudioDeviceTest, SpeechDucksEverythingElseBy10Decibels)
{
    ASSERT_TRUE(openDevice());
    const std::string line = tone(3000, kSamplesPerSecond);
    audio.setSpokenFiles({line});
    // Lasts two seconds, so that it still sounds at the final check: the mixes come to 1.7 s, and
    // the line, begun after 0.1 s, ends at 1.1 s.
    audio.playEffect(tone(10000, 2 * kSamplesPerSecond));
    EXPECT_EQ(mix(kSamplesPerSecond / 10).back(), 10000);
    game.step();
    audio.playEffect(line);
    const auto speaking = mix(kSamplesPerSecond / 10);
    // The line itself may set in with a jump of 3000. The effect falls by 6840, which over 441
    // frames, or 10 ms, is about 15 a frame; twice that is allowed, 31 in whole numbers.
    EXPECT_LE(largestStep(speaking), 3000 + 2 * 6840 / 441);
    // Ten decibels down is a factor of about 0.316, so 10000 becomes some 3160 beside the line's
    // 3000.
    EXPECT_NEAR(speaking.back(), 3000 + 3160, 2);
    // Once the line has ended, the effect comes back slowly.
    EXPECT_EQ(mix(3 * kSamplesPerSecond / 2).back(), 10000);
}

TEST_F(AudioDeviceTest, NothingReachesFullScale)
{
    ASSERT_TRUE(openDevice());
    for (int i = 0; i < 5; ++i) {
        // The levels differ by one to make five different files. Together they come to 100010,
        // about three times what a sample can hold, so the mix has to be held down to its limit
        // near 29200.
        audio.playEffect(tone(static_cast<Sample>(20000 + i), kSamplesPerSecond));
        game.step();
    }
    const auto loud = mix(kSamplesPerSecond);
    EXPECT_LE(*std::ranges::max_element(loud), 29200);
    EXPECT_NEAR(loud.back(), 29195, 5);
}

TEST_F(AudioDeviceTest, MusicGlidesInAndOutAtEveryStartStopPauseAndChange)
{
    ASSERT_TRUE(openDevice());
    Edges edges;
    audio.playMusic(sounds::kHomeMusic, true);
    mix(kSamplesPerSecond, &edges);
    audio.pauseMusic();
    // No listener is passed here, so the end of this fade is not noted in edges; the silence shows
    // that the pause took effect.
    EXPECT_EQ(steadyLevel(), 0);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.resumeMusic();
    mix(kSamplesPerSecond, &edges);
    audio.playMusic(sounds::kSurgeryMusic, true);
    mix(kSamplesPerSecond, &edges);
    audio.stopMusic();
    mix(kSamplesPerSecond, &edges);

    // Pausing and resuming keep the music's id, so there are two entries: one for each piece.
    ASSERT_EQ(edges.sounds.size(), 2u);
    for (const auto& [id, sound] : edges.sounds) {
        // The listener gets fractions of full scale; times 32768 they are in the units of the
        // limit.
        EXPECT_LE(sound.first * 32768, kInaudibleStep);
        EXPECT_LE(sound.last * 32768, kInaudibleStep);
    }
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(AudioDeviceTest, MusicThatDoesNotLoopEnds)
{
    ASSERT_TRUE(openDevice());
    audio.playMusic(sounds::kHomeMusic, false);
    // The check rests on these 45 seconds being longer than the piece.
    mix(45 * kSamplesPerSecond);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(steadyLevel(), 0);
}

TEST_F(AudioDeviceTest, TheGamesMusicLoopsWithoutAGap)
{
    constexpr std::size_t kGapSamples = kSamplesPerSecond / 500;
    constexpr int kFaint = 30;
    ASSERT_TRUE(openDevice());
    // A decoder of its own tells how long the music is: bytes() counts the sound just loaded, even
    // with a limit of 0.
    EffectCache decoder(0);
    ASSERT_TRUE(decoder.load(sounds::kHomeMusic));
    const std::size_t length = decoder.bytes() / sizeof(Sample);

    audio.playMusic(sounds::kHomeMusic, true);
    // Stops one second before the end of the piece, so the seam lies one second into the next
    // four.
    mix(length - kSamplesPerSecond);
    const auto aroundSeam = mix(4 * kSamplesPerSecond);
    const auto isFaint = [](Sample sample, int faint) { return std::abs(sample) < faint; };
    // A gap is 176 samples in a row, or 2 ms, that are all fainter than 30. A few quiet samples,
    // as at a zero crossing, do not count.
    const auto gap = std::ranges::search_n(aroundSeam, kGapSamples, kFaint, isFaint);
    EXPECT_TRUE(gap.empty()) << "at " << (gap.begin() - aroundSeam.begin()) << " of " << length;
}

TEST_F(AudioDeviceTest, TheCacheKeepsWhatWasUsedLastWithinItsLimit)
{
    ASSERT_TRUE(openDevice());
    constexpr std::size_t kTwoTones = 2 * kToneSamples * sizeof(Sample);
    EffectCache cache(kTwoTones);
    // Held weakly, so that it does not keep the sound alive itself. Were the sound dropped and
    // loaded again, this would still expire, which a look at the cache's size would not show.
    const std::weak_ptr favourite = cache.load(tone(1));
    for (Sample level = 2; level < 6; ++level) {
        cache.load(tone(level));
        // Using tone 1 after each new tone makes the other one the oldest: with 1 and 2 held,
        // loading 3 drops 2.
        cache.load(tone(1));
    }
    EXPECT_FALSE(favourite.expired());
    EXPECT_EQ(cache.bytes(), kTwoTones);
}

TEST_F(AudioDeviceTest, AnEffectDecodedInTheBackgroundArrivesInALaterFrame)
{
    ASSERT_TRUE(openDevice());
    constexpr std::size_t kToneBytes = kToneSamples * sizeof(Sample);
    EffectCache cache(2 * kToneBytes);
    const std::string noise = game.fixture("noise.mp3", "not a sound at all");
    // Written once: a second writing could cut the file short while the first decoding reads it.
    const std::string one = tone(1);
    cache.loadInBackground(one);
    // Asking twice for the same file must give one entry, hence one tone's bytes after the wait.
    cache.loadInBackground(one);
    cache.loadInBackground(noise);
    // Neither a sound nor an error may turn up within the calls themselves; both wait for a later
    // frame.
    EXPECT_EQ(cache.bytes(), 0u);
    EXPECT_TRUE(game.takeErrors().empty());

    game.wait(0.1f);
    EXPECT_EQ(cache.bytes(), kToneBytes);
    EXPECT_THAT(game.takeErrors(), testing::ElementsAre(testing::HasSubstr(noise)));

    // A decoding that ends after its cache has gone is dropped.
    std::optional<EffectCache> gone(std::in_place, kToneBytes);
    gone->loadInBackground(tone(2));
    // The cache goes before a frame has passed, so the decoding's result has no place left to
    // arrive at.
    gone.reset();
    game.wait(0.1f);
    EXPECT_TRUE(game.takeErrors().empty());
}

TEST_F(AudioDeviceTest, AFileThatIsNoSoundIsLogged)
{
    ASSERT_TRUE(openDevice());
    const std::string noise = game.fixture("noise.mp3", "not a sound at all");
    EXPECT_EQ(audio.playEffect(noise), kNoSound);
    audio.playMusic(noise, true);
    EXPECT_FALSE(audio.isMusicPlaying());
    // The file is named twice: once for the effect and once for the music.
    EXPECT_THAT(game.takeErrors(), testing::ElementsAre(testing::HasSubstr(noise), testing::HasSubstr(noise)));
}

TEST_F(AudioDeviceTest, WithoutADeviceTheGamePlaysOnSilently)
{
    EXPECT_FALSE(openDevice("none such"));
    audio.playMusic(tone(1), true);
    // Music counts as playing and effects get real ids although no device was opened, so game code
    // that asks for them sees no difference; just the mix stays at zero.
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_NE(audio.playEffect(tone(1)), kNoSound);
    EXPECT_EQ(steadyLevel(), 0);
}

} // namespace
