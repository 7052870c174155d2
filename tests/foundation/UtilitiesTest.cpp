/*
 * Checks the small helpers around the game: random numbers, dates, file lists, the node pool,
 * screen reports and adverts. The tests are independent of each other, and most work at the edges
 * of a range or list, where a wrong comparison would show. Time zone and current screen are shared
 * by the whole process, so the tests that change them put them back or clear them.
 */
#include "EventHelper.h"
#include "engine/scene/Node.h"
#include "libs/vrk_extends/KWUtility.h"
#include "libs/vrk_extends/RecyclableNode.h"
#include "services/AdsManager.h"
#include "services/Analytics.h"
#include "support/Harness.h"

#include <climits>
#include <filesystem>
#include <gmock/gmock.h>
#include <set>

using namespace engine;
using namespace namespaceKW;
using testing::ElementsAre;

namespace {

TEST(KWUtilityTest, RandomNumbersFillTheirRangeAndNoMore)
{
    Harness game;
    // With 2000 draws, missing one of five values is practically impossible, so the sets can be
    // compared exactly.
    constexpr int kDraws = 2000;
    std::set<int> upToTwo, sixToTen;
    double sum = 0, squares = 0;
    for (int i = 0; i < kDraws; ++i) {
        upToTwo.insert(KWUtility::getRandNum(2));
        sixToTen.insert(KWUtility::getRandNum(6, 10));
        ASSERT_EQ(KWUtility::getRandNum(0), 0);
        // The upper bound is the next double after 1.0 and is itself excluded, so 1.0 is the only
        // possible result.
        ASSERT_EQ(KWUtility::getRandNum(1.0, std::nextafter(1.0, 2.0)), 1.0);
        const double offset = KWUtility::getNormalDistribution(50, 4) - 50;
        sum += offset;
        squares += offset * offset;
    }
    EXPECT_THAT(upToTwo, ElementsAre(0, 1, 2));
    EXPECT_THAT(sixToTen, ElementsAre(6, 7, 8, 9, 10));
    // The mean of 2000 draws with deviation 4 strays by about 4 / sqrt(2000) = 0.09, so 0.4 leaves
    // ample room for chance.
    EXPECT_NEAR(sum / kDraws, 0, 0.4);
    EXPECT_NEAR(std::sqrt(squares / kDraws), 4, 0.3);
    // In C++ -3 % 2 is -1, so a test for a remainder of 1 would miss negative odd numbers.
    EXPECT_TRUE(KWUtility::isOddNumber(-3));
    EXPECT_FALSE(KWUtility::isOddNumber(0));
}

TEST(KWUtilityTest, DatesAreLocal)
{
    const char* zone = std::getenv("TZ");
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    const std::string earlierZone = zone ? zone : "";
    setenv("TZ", "UTC0", true);
    EXPECT_EQ(KWUtility::getYMD(0), "01/01/1970");
    // The year of this time does not fit in a calendar date, so the text is empty.
    EXPECT_EQ(KWUtility::getYMD(LONG_MAX), "");
    // In this notation a positive number lies west of UTC, so second 0 falls on 19:00 of the day
    // before.
    setenv("TZ", "WEST5", true);
    EXPECT_EQ(KWUtility::getYMD(0), "12/31/1969");
    // A variable that was not set is removed again, as an empty one is not the same.
    zone ? setenv("TZ", earlierZone.c_str(), true) : unsetenv("TZ");
}

TEST(KWUtilityTest, OnlyRegularFilesWithTheExtensionAreListed)
{
    Harness game;
    const TemporaryFolder folder;
    // The case of the extension does not matter, and a bare .jpg counts. The folder e.jpg is
    // neither listed nor searched, and xjpg lacks the dot.
    for (const char* name : {"a.JPG", "b.jpg", ".jpg", "c.jpeg", "d.jpg.txt", "e.jpg/inner.jpg", "xjpg", "g"})
        folder.write(name, "");
    // Leads to a regular file, yet a link is not listed.
    std::filesystem::create_symlink("b.jpg", folder.path() + "link.jpg");

    std::vector<std::string> names{"earlier"};
    KWUtility::getFiles(folder.path(), ".jpg", names);
    // A missing folder is logged and leaves the names found so far in place.
    KWUtility::getFiles(folder.path() + "missing", ".jpg", names);
    EXPECT_THAT(names, testing::UnorderedElementsAre("earlier", "a.JPG", "b.jpg", ".jpg"));
    EXPECT_THAT(game.takeErrors(), ElementsAre("Can't open " + folder.path() + "missing"));
}

TEST(RecyclableNodeTest, ThePoolKeepsNodesAliveAndHandsOutTheOldest)
{
    Harness game;
    RecyclableNode<Node*> pool;
    // Weak references do not keep the nodes alive, so after the step only the pool can be holding
    // them.
    const Weak<Node> first = Node::create(), second = Node::create();
    pool.push(first.get());
    pool.push(second.get());
    game.step();
    ASSERT_TRUE(first.get() && second.get());
    EXPECT_EQ(pool.get(), first.get());

    // get only looks at the oldest node; pop takes it out, and the second moves up.
    EXPECT_FALSE(pool.pop());
    EXPECT_EQ(pool.get(), second.get());
    pool.clear();
    EXPECT_FALSE(pool.pop());
    game.step();
    EXPECT_FALSE(pool.get() || first.get() || second.get());
}

TEST(EventHelperTest, OnlyAScreenWithALabelIsReported)
{
    Harness game;
    const struct {
        int type, index;
        std::string label;
    } cases[] = {
        {EVENT_TYPE_LEVEL, 1, "doctor1.0_core_faceplasticsurgery "},
        {EVENT_TYPE_LEVEL, 5, "doctor1.0_noncore_dressup2"},
        {EVENT_TYPE_MINIGAME, 3, "doctor1.0_minigame_hitmice"},
        {EVENT_TYPE_HOME, 77, "doctor1.0_home"},
        {EVENT_TYPE_LEVEL, 6, ""},
        {EVENT_TYPE_LEVEL, -1, ""},
        {EVENT_TYPE_MINIGAME, 4, ""},
        {6, 0, ""},
        {-1, 0, ""},
    };
    for (const auto& [type, index, label] : cases) {
        EventHelper::sendEvent(EventType(type), index);
        EXPECT_EQ(Analytics::getInstance()->currentScreen(), label) << type << ", " << index;
        // Clears the screen, so that a label from one case cannot be taken for the result of the
        // next.
        Analytics::getInstance()->endSession();
    }
    EXPECT_EQ(game.timesLogged("label: "), 4);
}

TEST(AdsManagerTest, OnlyTheBannerStaysUp)
{
    Harness game;
    AdsManager& ads = *AdsManager::getInstance();
    ads.showAds(ADS_TYPE_INTERSTITIAL);
    ads.showAds(ADS_TYPE_BANNER);
    EXPECT_FALSE(ads.isShowing(ADS_TYPE_INTERSTITIAL));

    ads.setVisiable(ADS_TYPE_BANNER, false);
    EXPECT_FALSE(ads.isShowing(ADS_TYPE_BANNER));
    ads.setVisiable(ADS_TYPE_BANNER, true);
    EXPECT_TRUE(ads.isShowing(ADS_TYPE_BANNER));

    // Once removed, a banner cannot be brought back by making it visible.
    ads.removeAds(ADS_TYPE_BANNER);
    ads.setVisiable(ADS_TYPE_BANNER, true);
    EXPECT_FALSE(ads.isShowing(ADS_TYPE_BANNER));
}

} // namespace
