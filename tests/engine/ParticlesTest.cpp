/*
 * Writes small effect files, runs them for a set time and checks particle counts, pixels or
 * errors. The harness advances time in steps, so the expected counts follow from rate, life and
 * elapsed time. The fixture's constructor provides the dot picture that the effects refer to.
 */
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Screenshot.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

struct ParticlesTest : testing::Test {
    Harness harness;
    int files = 0;

    ParticlesTest() { Image(8, 8, kWhite).save(harness.fixture("dot.png", "")); }

    ParticleSystem* show(const std::string& attributes)
    {
        // The counter gives every effect a file of its own. An effect that cannot be read comes
        // back as null through the harness, which the last test relies on.
        const std::string name = "effect" + std::to_string(++files) + ".plist";
        return harness.show(
            ParticleSystem::create(harness.fixture(name, "<particles picture='dot.png' " + attributes + "/>")));
    }
};

TEST_F(ParticlesTest, AnEffectRunsOutAndRemovesItselfWithoutDrawingOnTheGamesLuck)
{
    const std::mt19937 luckBefore = Random::get().generator();
    ParticleSystem* system = show("burst='5' rate='60' duration='0.5' life='1' speed='10..90'");
    system->setRemoveWhenFinished(true);
    const Weak<Node> watched(system);

    harness.wait(0.9f);
    // The burst of 5 and 60 * 0.5 = 30 more make 35, and at 0.9 seconds none has reached its life
    // of 1.
    EXPECT_EQ(system->getParticleCount(), 35);
    harness.wait(0.7f);
    // The last particle is born by 0.5 and gone by 1.5, so at 1.6 the system has removed itself
    // and the plain pointer must not be used any more.
    EXPECT_FALSE(watched.get());
    EXPECT_TRUE(Random::get().generator() == luckBefore);
}

TEST_F(ParticlesTest, StoppingLetsTheLivingDieAndRestartingBeginsAfresh)
{
    ParticleSystem* system = show("rate='30' life='1' prewarm='true'");
    for (int round = 0; round < 2; ++round) {
        harness.step();
        // Prewarming fills the effect to its steady count of 30 * 1 by the first frame, and again
        // after a restart.
        EXPECT_NEAR(system->getParticleCount(), 30, 1);
        system->stop();
        harness.wait(0.5f);
        EXPECT_NEAR(system->getParticleCount(), 15, 1);
        harness.wait(0.6f);
        EXPECT_TRUE(system->isFinished());
        system->restart();
    }
}

TEST_F(ParticlesTest, ParticlesFlyAlongTheirCurvesAndStayBehindUnlessTheyFollow)
{
    for (const auto& [follow, x] : {std::pair{"false", 150}, {"true", 350}}) {
        ParticleSystem* system =
            show("burst='1' speed='100' direction='90' size='0 40' color='#ff0000 #0000ff' follow='" +
                 std::string(follow) + "'");
        system->setPosition({100, 480});
        // Half a life passes: the particle has flown 50 points, is 20 wide and is midway between
        // red and blue. So 8 from its middle is inside and 12 is outside.
        harness.step(31);
        system->setPosition({300, 480});

        const Image picture = takeScreenshot();
        EXPECT_NEAR(picture.at(x + 8, 480).r, 128, 3) << follow;
        EXPECT_NEAR(picture.at(x - 8, 480).b, 128, 3) << follow;
        EXPECT_EQ(picture.at(x + 12, 480), kBlack) << follow;
        system->removeFromParent();
    }
}

TEST_F(ParticlesTest, AMalformedFileIsNamedAndYieldsNothing)
{
    // These are, in turn: nothing to emit, an unknown attribute, trailing letters, an open range,
    // a lone area value, a short colour, an empty size and a negative burst.
    for (const char* attributes : {"", "rate='5' sped='1'", "rate='5x'", "rate='5' life='1..'", "rate='5' area='3'",
                                   "rate='5' color='#fff'", "rate='5' size=''", "burst='-1'"}) {
        EXPECT_FALSE(show(attributes)) << attributes;
        EXPECT_THAT(harness.takeErrors(), testing::ElementsAre(testing::HasSubstr("effect"))) << attributes;
    }
}

} // namespace
