#include "Sounds.h"
#include "engine/audio/EffectCache.h"
#include "support/Harness.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <optional>
#include <thread>

using namespace engine;

namespace {

using Sample = std::int16_t;
constexpr std::size_t kSamplesPerSecond = 2 * 44100;

template <class... Numbers>
std::string bytesOf(Numbers... numbers)
{
    return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

/// Plays on a device that records to a file, faster than life, and listens to what comes out.
class AudioDeviceTest : public testing::Test {
protected:
    static constexpr std::size_t kToneSamples = kSamplesPerSecond / 10;

    bool openDevice(const char* driver = "disk")
    {
        setenv("SDL_AUDIODRIVER", driver, true);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "1", true);
        return audio.openDevice();
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    /// A WAV file that holds one level throughout, so that the sum in the output tells which files sound.
    std::string tone(Sample level) const
    {
        const int size = kToneSamples * sizeof level;
        std::string wave = "RIFF" + bytesOf(size + 36) + "WAVEfmt " +
                           bytesOf(16, Sample{1}, Sample{2}, 44100, 44100 * 4, Sample{4}, Sample{16}) + "data" +
                           bytesOf(size);
        for (std::size_t i = 0; i < kToneSamples; ++i)
            wave += bytesOf(level);
        return game.fixture(std::to_string(level) + ".wav", wave);
    }

    std::size_t samplesRecorded() const { return std::filesystem::file_size(recording) / sizeof(Sample); }

    std::vector<Sample> listen(std::size_t from, std::size_t count) const
    {
        while (samplesRecorded() < from + count)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::vector<Sample> samples(count);
        std::ifstream(recording, std::ios::binary)
            .seekg(from * sizeof(Sample))
            .read(reinterpret_cast<char*>(samples.data()), count * sizeof(Sample));
        return samples;
    }

    /// The output once every tone that does not loop has ended.
    int steadyLevel() const { return listen(samplesRecorded() + 3 * kToneSamples, 1).front(); }

    Harness game;
    Audio& audio = Audio::get();
    const std::string recording = game.fixture("recording", "");
};

TEST_F(AudioDeviceTest, EffectsMixAndStopOneByOneOrAllAtOnce)
{
    ASSERT_TRUE(openDevice());
    const SoundId first = audio.playEffect(tone(1000), true);
    audio.playEffect(tone(200), true);
    audio.unloadEffect(tone(200));
    audio.playMusic(tone(40), true);
    EXPECT_EQ(steadyLevel(), 1240);

    audio.stopEffect(first);
    audio.playEffect(tone(600), true);
    audio.stopEffect(first);
    EXPECT_EQ(steadyLevel(), 840);

    audio.setEffectsVolume(0.5f);
    EXPECT_EQ(steadyLevel(), 440);
    audio.stopAllEffects();
    EXPECT_EQ(steadyLevel(), 40);
}

TEST_F(AudioDeviceTest, ACrowdOfEffectsNeverPushesOutALoopingOne)
{
    ASSERT_TRUE(openDevice());
    const std::string click = tone(1);
    audio.playEffect(tone(1000), true);
    for (int i = 0; i < 200; ++i)
        ASSERT_NE(audio.playEffect(click), kNoSound);
    EXPECT_EQ(steadyLevel(), 1000);
}

TEST_F(AudioDeviceTest, MusicPausesResumesAndEnds)
{
    audio.setMusicVolume(0.5f);
    ASSERT_TRUE(openDevice());
    audio.playMusic(tone(400), true);
    audio.pauseMusic();
    EXPECT_EQ(steadyLevel(), 0);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_EQ(steadyLevel(), 200);

    audio.pauseMusic();
    audio.playMusic(tone(800), true);
    EXPECT_EQ(steadyLevel(), 400);

    audio.playMusic(tone(400), false);
    EXPECT_EQ(steadyLevel(), 0);
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(AudioDeviceTest, TheGamesMusicLoopsWithoutAGap)
{
    constexpr std::size_t kGapSamples = kSamplesPerSecond / 500;
    constexpr int kFaint = 30;
    ASSERT_TRUE(openDevice());
    EffectCache decoder(0);
    ASSERT_TRUE(decoder.load(sounds::kHomeMusic));
    const std::size_t length = decoder.bytes() / sizeof(Sample);

    const std::size_t seam = samplesRecorded() + length;
    audio.playMusic(sounds::kHomeMusic, true);
    const auto aroundSeam = listen(seam - kSamplesPerSecond, 4 * kSamplesPerSecond);
    const auto isFaint = [](Sample sample, int faint) { return std::abs(sample) < faint; };
    EXPECT_TRUE(std::ranges::search_n(aroundSeam, kGapSamples, kFaint, isFaint).empty());
}

TEST_F(AudioDeviceTest, TheCacheKeepsWhatWasUsedLastWithinItsLimit)
{
    ASSERT_TRUE(openDevice());
    constexpr std::size_t kTwoTones = 2 * kToneSamples * sizeof(Sample);
    EffectCache cache(kTwoTones);
    const std::weak_ptr favourite = cache.load(tone(1));
    for (Sample level = 2; level < 6; ++level) {
        cache.load(tone(level));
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
    cache.loadInBackground(tone(1));
    cache.loadInBackground(tone(1));
    cache.loadInBackground(noise);
    EXPECT_EQ(cache.bytes(), 0u);
    EXPECT_TRUE(game.takeErrors().empty());

    game.wait(0.1f);
    EXPECT_EQ(cache.bytes(), kToneBytes);
    EXPECT_THAT(game.takeErrors(), testing::ElementsAre(testing::HasSubstr(noise)));

    // A decoding that ends after its cache has gone is dropped.
    std::optional<EffectCache> gone(std::in_place, kToneBytes);
    gone->loadInBackground(tone(2));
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
    EXPECT_THAT(game.takeErrors(), testing::ElementsAre(testing::HasSubstr(noise), testing::HasSubstr(noise)));
}

TEST_F(AudioDeviceTest, WithoutADeviceTheGamePlaysOnSilently)
{
    EXPECT_FALSE(openDevice("none such"));
    audio.playMusic(tone(1), true);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_NE(audio.playEffect(tone(1)), kNoSound);
}

} // namespace
