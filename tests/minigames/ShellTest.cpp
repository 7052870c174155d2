/*
 * Tests what the mini games have in common: tips and countdown, clock, pause popup, finish popup,
 * pay and record, score stars, splash handling and analytics. The mole game stands in for a real
 * game, while HastyGame scores on any tap and lasts two seconds, which brings a test to the finish
 * quickly. Results are read from the popups and from SavedGame, and one test starts again on the
 * same data folder to see what reached the disk.
 */
#include "MiniGames/Flying/SuperMan.h"
#include "MiniGames/MiniFinishLayer.h"
#include "MiniGames/MiniPauseLayer.h"
#include "MiniGames/MiniTipsLayer.h"
#include "MiniGames/Mole/Mouse.h"
#include "SavedGame.h"
#include "Sounds.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/Text.h"
#include "layers/VisibleRect.h"
#include "moves/MoleMoves.h"
#include "services/Analytics.h"
#include "support/Game.h"
#include "support/TemporaryFolder.h"
#include "support/WriteLimit.h"

#include <filesystem>
#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A game in which every tap scores 25, and whose last second ends it twice over.
class HastyGame : public MiniGameLayer {
public:
    bool init() override
    {
        // Scores wherever the tap lands and sends a star from there; returning true claims the
        // touch.
        setTouchEnable({.began = [this](const Touch& touch) {
            addScore(25);
            playScoreParticle(touch.location);
            return true;
        }});
        return initWithUI();
    }

protected:
    int getGameTime() const override { return 2; }
    void onSecondPlayed() override
    {
        if (!isGameSuccess()) {
            // Both calls lead to the end of the game within one frame, which must still give one
            // popup and one payout.
            gameOver();
            popupFinishLayer();
        }
    }
};

class MiniGameShell : public testing::Test {
protected:
    void startMoles()
    {
        game.start("mole");
        passTips(game, "mole");
    }
    void startHastyGame()
    {
        game.show(create<HastyGame>());
        passTips(game, "hasty");
    }

    // Not started here, because tests choose between moles and the hasty game, and some store gems
    // or a record first.
    Game game;
};

TEST_F(MiniGameShell, IndexesOutsideTheChooserGiveItsNearestGame)
{
    // getGameLayer also sets the current index, so each layer is checked together with it. An
    // index below the range gives the first game, one beyond it the last.
    EXPECT_TRUE(dynamic_cast<SuperMan*>(MiniGameLayer::getGameLayer(-1)));
    EXPECT_EQ(MiniGameLayer::getCurrentGameIndex(), kFlyingGame);
    EXPECT_TRUE(dynamic_cast<Mouse*>(MiniGameLayer::getGameLayer(kRacingGame)));
    EXPECT_EQ(MiniGameLayer::getCurrentGameIndex(), kMoleGame);
}

TEST_F(MiniGameShell, TipsSpeakThenCountDownWhileTheClockStands)
{
    constexpr auto kVoice = "Levels/VoiceOver/mini_1.mp3";
    game.start("mole");
    game.tap(VisibleRect::center()); // Too early.
    game.wait(1);
    EXPECT_EQ(game.waitFor<Text>("text_tips").getString(), "Watch out! Hit the bad guy and be careful bombs!");
    EXPECT_TRUE(game.heard(kVoice));
    EXPECT_EQ(game.music(), sounds::kMiniGameMusic);

    // The countdown's pictures are children of this layer, the newest at the back.
    const Node* countdown = game.waitFor<MiniTipsLayer>().getUILayer();
    game.tap("sign_play");
    // Starting the countdown cuts the spoken tip short.
    EXPECT_TRUE(game.wasCutOff(kVoice));
    game.tap("btn_pause"); // Neither hurries the countdown nor pauses.
    std::vector<std::string> pictures;
    for (int second = 0; second < 5; ++second) {
        // A first wait of half a second puts the later looks in the middle of each picture's
        // second, away from the changes.
        game.wait(second == 0 ? 0.5f : 1);
        pictures.push_back(dynamic_cast<Sprite&>(*countdown->getChildren().back()).getPictureName());
    }
    EXPECT_THAT(pictures, ElementsAre("03.png", "02.png", "01.png", "ready.png", "go.png"));
    EXPECT_EQ(game.timesHeard("MiniGames/Sounds/countdown.mp3"), 3);

    game.waitForNo<MiniTipsLayer>({}, 0.5f);
    // The clock starts when the tips have gone: 59 steps leave it at 45 and the sixtieth takes off
    // a second.
    game.step(59);
    EXPECT_EQ(shownTime(game), "00:45");
    game.step();
    EXPECT_EQ(shownTime(game), "00:44");
}

TEST_F(MiniGameShell, ASecondTipFollowsAfterSevenSecondsUnlessThePlayerHasTapped)
{
    constexpr auto kSecondTip = "Levels/VoiceOver/mini_4_2.mp3";
    game.start("sorting");
    passTips(game, "sorting");
    // These three seconds must not count: the restart begins the seven afresh, so the tip is still
    // silent 6.9 seconds later.
    game.wait(3);
    pauseMiniGame(game);
    restartMiniGame(game);
    game.wait(6.9f);
    EXPECT_FALSE(game.heard(kSecondTip));
    game.wait(0.2f);
    EXPECT_TRUE(game.heard(kSecondTip));
}

TEST_F(MiniGameShell, PauseStopsThePlayAndRestartBeginsAfresh)
{
    startMoles();
    whackMoles(game, 2);
    const std::string time = shownTime(game);
    pauseMiniGame(game);
    game.wait(3);
    EXPECT_EQ(shownTime(game), time);
    // During a pause no mole or bomb may be up, however long it lasts.
    for (const MouseHole* hole : game.allShown<MouseHole>())
        EXPECT_EQ(hole->getHoleState(), HOLE_NORMAL);

    restartMiniGame(game);
    passTips(game, "mole");
    EXPECT_EQ(shownTime(game), "00:45");
    whackMoles(game, 1);
    EXPECT_EQ(shownScore(game), 5);
}

TEST_F(MiniGameShell, ExitPaysNothingAndWaitsForThePopupToLand)
{
    startMoles();
    whackMoles(game, 3);
    game.tap("btn_pause");
    game.wait(1.8f);
    // The popup is still landing at 1.8 seconds, so this tap must do nothing; exitMiniGame then
    // leaves properly.
    game.tap("btn_exit");
    game.wait(0.3f);
    ASSERT_TRUE(game.shown<MiniPauseLayer>());

    exitMiniGame(game);
    EXPECT_EQ(game.waitFor<Text>("text_gem").getString(), "0");
    EXPECT_EQ(SavedGame::gemBalance(), 0);
    EXPECT_EQ(SavedGame::highScore(kMoleGame), 0);
}

TEST_F(MiniGameShell, TwoEndingsInOneFramePayOnceAndKeepABetterRecord)
{
    // HastyGame has no index of its own, so its result goes to whichever game is current, and the
    // record is stored there too.
    SavedGame::recordScore(MiniGameLayer::getCurrentGameIndex(), 60);
    startHastyGame();
    game.tap(VisibleRect::center());
    game.tap(VisibleRect::center());
    // Two taps make 50 points, which neither replace the record of 60 nor keep the gems from being
    // paid.
    EXPECT_EQ(waitForGameOver(game, "hasty"), (MiniGameResult{.score = 50, .record = 60, .gems = 20}));
    EXPECT_EQ(game.allShown<MiniFinishLayer>().size(), 1u);
    EXPECT_EQ(SavedGame::gemBalance(), 20);
}

TEST(MiniGameEnd, IsOneSaveSoThatAWriteCutShortKeepsNeitherItsGemsNorItsRecord)
{
    const auto playTwoTaps = [](Game& game) {
        game.show(create<HastyGame>());
        passTips(game, "hasty");
        game.tap(VisibleRect::center());
        game.tap(VisibleRect::center());
    };
    const TemporaryFolder whole;
    const TemporaryFolder cut;
    {
        // The first run tells how large a complete save is. Its game is destroyed before the
        // second one begins.
        Game game({.dataFolder = whole.path()});
        playTwoTaps(game);
        waitForGameOver(game, "hasty");
    }
    {
        Game game({.dataFolder = cut.path()});
        playTwoTaps(game);
        // One byte less than the full file makes the final save fail. The limit comes after the
        // taps, so that earlier writes are not cut.
        const WriteLimit lastSaveCutShort(std::filesystem::file_size(whole.path() + "settings.json") - 1);
        waitForGameOver(game, "hasty");
        // The failure is reported, and taking the error marks it as expected.
        EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("settings.json: cannot be written")));
    }
    // Read anew from the disk, gems and record must both be missing, which shows that they are
    // written together or not at all.
    const Harness relaunched({.dataFolder = cut.path()});
    EXPECT_EQ(SavedGame::gemBalance(), 0);
    EXPECT_EQ(SavedGame::highScore(MiniGameLayer::getCurrentGameIndex()), 0);
}

TEST_F(MiniGameShell, AFullPurseDoesNotOverflow)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    // This leaves room for three gems, so the pay must fill the purse to the largest int and stop
    // there instead of wrapping round.
    SavedGame::addGems(kMost - 3);
    startHastyGame();
    game.tap(VisibleRect::center());
    waitForGameOver(game, "hasty");
    collectGems(game);
    EXPECT_EQ(SavedGame::gemBalance(), kMost);
}

TEST_F(MiniGameShell, ScoreStarsFlyToTheScoreAndAreUsedAgain)
{
    startHastyGame();
    game.tap(VisibleRect::center());
    game.tap(VisibleRect::center());
    // Looked at in mid-flight first; after another 0.3 seconds each star must be within one unit
    // of the score text.
    game.wait(0.3f);
    game.stage("minigame-stars");
    game.wait(0.3f);
    const Vec2 scoreText = game.waitFor("text_score").getWorldCenter();
    for (const Node* stars : game.allShown<ParticleSystem>())
        EXPECT_LT((stars->getParent()->getPosition() - scoreText).length(), 1);
    game.tap(VisibleRect::center());
    // The third tap adds no third particle system: one that has arrived is sent out again.
    EXPECT_EQ(game.allShown<ParticleSystem>().size(), 2u);
}

TEST_F(MiniGameShell, ASplashHoldsClockAndMusicAndLeavesAPausedGamePaused)
{
    startMoles();
    Notifications::get().post("SPLASH_SHOW", true);
    // An int 0 must not be taken for false, or it would end the splash early and the clock would
    // run.
    Notifications::get().post("SPLASH_SHOW", 0); // Not a boolean.
    game.wait(2);
    EXPECT_EQ(shownTime(game), "00:45");
    EXPECT_TRUE(Audio::get().isMusicPaused());
    Notifications::get().post("SPLASH_SHOW", false);
    game.wait(1);
    EXPECT_EQ(shownTime(game), "00:44");
    EXPECT_FALSE(Audio::get().isMusicPaused());

    pauseMiniGame(game);
    // The end of a splash resumes a running game but not one the player has paused, so the holes
    // stay empty.
    Notifications::get().post("SPLASH_SHOW", false);
    game.wait(2);
    for (const MouseHole* hole : game.allShown<MouseHole>())
        EXPECT_EQ(hole->getHoleState(), HOLE_NORMAL);
}

TEST(MiniGameAnalytics, ReturningToTheForegroundReportsOnlyTheChoosersGames)
{
    for (const auto& [name, reported] : {std::pair{"mole", true}, std::pair{"racing", false}}) {
        Game game;
        game.start(name);
        waitForTips(game);
        // With the session ended first, a screen found afterwards must come from the foreground
        // notification.
        Analytics::getInstance()->endSession();
        Notifications::get().post("APPLICATION_ENTER_FOREGROUND");
        EXPECT_EQ(Analytics::getInstance()->currentScreen() != "", reported) << name;
    }
}

TEST(MiniGameClock, ShowsMinutesAndSeconds)
{
    EXPECT_EQ(TimeFormat(0), "00:00");
    EXPECT_EQ(TimeFormat(60), "01:00");
    // 125 seconds are 2 * 60 + 5, with both parts padded to two digits.
    EXPECT_EQ(TimeFormat(125), "02:05");
}

} // namespace
