/*
 * Checks raised voices, mixed recipes and baked sound files by measuring the samples, bytes and
 * errors that come out. In the fixture, mix reads a recipe and mixes it directly, while bake goes
 * the whole way through a Bakery to files in an output folder. Both write to the same recipe file
 * beside a short tune. The pitch test needs none of this, as it synthesises its own vowel.
 */
#include "sound/Mixing.h"
#include "sound/Sounds.h"
#include "sound/Speech.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <cmath>
#include <numbers>

namespace baker::sound {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// One bar that lasts two seconds.
const std::string kTune = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 11\nC E G c|\n";

class Sound : public testing::Test {
protected:
    Sound() { writeFile(root / "sounds/tune.abc", kTune); }
    ~Sound() override { fs::remove_all(root); }

    Clip mix(const std::string& recipe) const
    {
        writeFile(recipes, recipe);
        return mixDown(readRecipes(recipes).at(0), Studio(root / "studio"));
    }

    /// Bakes the recipes and returns the errors.
    std::set<std::string> bake(const std::string& text) const
    {
        writeFile(recipes, text);
        // The bakery is new each time but its cache folder stays, so a second call in one test
        // starts with what the first left there.
        Bakery bakery(root / "cache");
        addSounds(root / "sounds", bakery);
        bakery.run(root / "out");
        return bakery.errors();
    }

    // The process id keeps test programs that run at once apart. Tests within one process share
    // the name, so the destructor has to clear the folder for the next.
    const fs::path root = fs::temp_directory_path() / ("coral-sound-" + std::to_string(getpid()));
    const fs::path recipes = root / "sounds/test.sounds";
};

/// The power of `samples` at `frequency`.
double powerAt(const std::vector<float>& samples, double frequency)
{
    // This is one term of a Fourier transform. The sum is not divided by the length, so only
    // results from equally long samples can be compared.
    double real = 0, imaginary = 0;
    for (size_t n = 0; n < samples.size(); ++n) {
        const double phase = 2 * std::numbers::pi * frequency * n / Clip::kRate;
        real += samples[n] * std::cos(phase);
        imaginary += samples[n] * std::sin(phase);
    }
    return real * real + imaginary * imaginary;
}

/// A throat that buzzes at 150 Hz through a mouth that rings at 900 Hz: a vowel.
std::vector<float> vowel()
{
    constexpr double kPitch = 150, kVowel = 900;
    std::vector<float> vowel(Clip::kRate);
    // With the pole below 1 each pulse rings and dies away; above 1 the ringing would grow without
    // end.
    const double pole = 0.985, angle = 2 * std::numbers::pi * kVowel / Clip::kRate;
    for (size_t n = 0; n < vowel.size(); ++n) {
        const bool pulse = n % static_cast<size_t>(Clip::kRate / kPitch) == 0;
        vowel[n] =
            (pulse ? 0.1f : 0.f) +
            (n > 1 ? static_cast<float>(2 * pole * std::cos(angle) * vowel[n - 1] - pole * pole * vowel[n - 2]) : 0.f);
    }
    return vowel;
}

TEST(Speech, ARaisedVoiceIsHigherAndAsLongAndItsVowelRisesOnlyAsFarAsAsked)
{
    // The pitch rises to 225 Hz, whose fourth harmonic is the vowel at 900 Hz, and whose fifth is that vowel 1.25 times
    // as high.
    constexpr double kFactor = 1.5, kPitch = 150 * kFactor;
    for (const auto& [formants, loudest, next] : {std::tuple{1.0, 4, 5}, {1.25, 5, 4}}) {
        const std::vector<float> raised = raisePitch(Clip::fromMono(vowel()), kFactor, formants).mono();
        EXPECT_NEAR(raised.size(), Clip::kRate / kFactor, 2);

        // Its harmonics are those of the higher pitch, and the loudest of them lies by the vowel asked for.
        const std::vector<float> middle(raised.begin() + raised.size() / 4, raised.end() - raised.size() / 4);
        // At 4.5 x 225 = 1012.5 Hz, halfway between two harmonics, a voice at the new pitch has
        // little power.
        EXPECT_GT(powerAt(middle, loudest * kPitch), 30 * powerAt(middle, (loudest + 0.5) * kPitch))
            << "the pitch did not rise";
        // A vowel that rose with the pitch, to 1350 Hz, would make 1125 Hz louder than 900 Hz and
        // fail the first case. One that ignored the formants would stay at 900 Hz and fail the
        // second.
        EXPECT_GT(powerAt(middle, loudest * kPitch), 3 * powerAt(middle, next * kPitch))
            << "the vowel is not where it should be, at formants " << formants;
    }
}

TEST_F(Sound, LayersStartAtTheirTimes)
{
    // The last start, 0.6, plus 0.2 of sound gives 0.8: the 1 after within is a limit, not a
    // length.
    EXPECT_NEAR(mix("effect a.mp3 within 1\n 0 0 hold 0.1 sine 440\n 0.2,0.6 -6 hold 0.2 sine 660").duration(), 0.8,
                0.03);
}

TEST_F(Sound, ALoopIsExactRingsIntoItsStartAndLiesWellBelowSpeech)
{
    // The tune starts at 0.5 and has four notes of half a second, so its last note falls at 2.0 to
    // 2.5 and wraps round to the start of the loop. The first note begins only at 0.5, after the
    // 0.4 seconds that are kept below.
    Clip music = mix("music a.mp3 loop 2\n 0.5 0 tune tune.abc");
    EXPECT_DOUBLE_EQ(music.duration(), 2);
    EXPECT_GT(mix("voice a.mp3 within 2\n 0 0 say Hello, doctor!").loudness(1), music.loudness(1) + 6);

    music.resize(0.4);
    EXPECT_GT(music.peak(), -30) << "the last note is heard before the first";
}

TEST_F(Sound, ALineSoundsTheSameWhateverWasSpokenBeforeIt)
{
    const Studio studio(root / "studio");
    const std::vector<float> first = studio.speak("Well done, doctor!").mono();
    const std::vector<float> slow = studio.speak("Open wide.", 0.7).mono();
    // At 0.7 of the pace a line should take about 1.4 times as long, so 1.2 leaves some room.
    EXPECT_GT(slow.size(), studio.speak("Open wide.").mono().size() * 1.2) << "a slower pace speaks more slowly";
    EXPECT_TRUE(studio.speak("Well done, doctor!").mono() == first);
}

TEST_F(Sound, BakesTheSameBytesUntilATuneChanges)
{
    const std::string recipe = "effect \"Sounds/a b.mp3\" within 5\n 0 0 tune tune.abc\n 0 -9 swell 1 pinknoise\n"
                               "voice \"Sounds/hi.mp3\" within 2\n 0 0 hold 0.5 sine 220";
    const auto baked = [&] {
        EXPECT_THAT(bake(recipe), IsEmpty());
        return readFile(root / "out/Sounds/a b.mp3");
    };
    const std::string first = baked();
    EXPECT_THAT(listFiles(root / "out"), ElementsAre("Sounds/a b.mp3", "Sounds/hi.mp3", "Sounds/spoken.txt"));
    EXPECT_EQ(readFile(root / "out/Sounds/spoken.txt"), "Sounds/hi.mp3\n") << "the game ducks all else under speech";
    EXPECT_THAT(first.substr(0, 200), HasSubstr("LAME")) << "without this header a loop has a gap";

    // With the cache gone the sounds are made afresh, and even the noise must come out the same.
    fs::remove_all(root / "cache");
    EXPECT_TRUE(baked() == first);
    // The recipe and the cache stay as they are, so the tune's content alone must cause a new
    // bake. The added bar makes the tune 4 seconds long, still within 5.
    writeFile(root / "sounds/tune.abc", kTune + "c z3|\n");
    EXPECT_FALSE(baked() == first);
}

TEST_F(Sound, RefusesFaultsNamingLineAndReason)
{
    // The second bar has three beats where the metre asks for four.
    writeFile(root / "sounds/limping.abc", kTune + "C E G|C E G c|C4|\n");
    const struct {
        const char* recipe;
        const char* line;
        const char* reason;
    } faults[] = {
        {"effect a.mp3 within 1", ":1:", "is silent"},
        {"effect a.mp3 within 1\n 0 0 hold 0.2 sine 440 -> vol 0", ":1:", "is silent"},
        {"effect a.mp3 within 1 level 20\n 0 0 hold 0.2 sine 440", ":1:", "clips"},
        {"effect a.mp3 within 1\n 0 0 hold 0.2 sine 440 -> gain 30", ":1:", "clipped"},
        {"effect a.mp3 within 1\n 0.9 0 hold 0.2 sine 440", ":1:", "must end within 1.00"},
        {"music a.mp3 loop 30\n 0 0 tune tune.abc", ":1:", "does not fit a loop"},
        {"music a.mp3 loop 7\n 0 0 tune limping.abc", ":1:", "abc2midi says"},
        {"effect a.mp3 within 1\n 0 0 hum 0.2", ":1:", "unknown source"},
        {"effect a.mp3 within 1\n 0 0 play kazoo 120 C", ":1:", "unknown instrument"},
        {"# No limit.\neffect a.mp3", ":2:", "either"},
        {"effect a.mp3 within 1\n 0,soon 0 hold 0.2 sine 440", ":2:", "start times"},
        {"music a.mp3 loop 2\n 0 0 tune lost.abc", ":2:", "lost.abc"},
    };
    // A single matcher in ElementsAre demands exactly one error, which must hold both the line and
    // the reason.
    for (const auto& [recipe, line, reason] : faults)
        EXPECT_THAT(bake(recipe), ElementsAre(AllOf(HasSubstr(line), HasSubstr(reason)))) << recipe;
}

} // namespace
} // namespace baker::sound
