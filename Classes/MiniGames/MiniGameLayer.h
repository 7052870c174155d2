#pragma once

#include "AudioHelper.h"
#include "MiniGames/MiniGameTable.h"
#include "engine/core/Value.h"
#include "libs/vrk_extends/BaseGameLayer.h"
#include "libs/vrk_extends/RecyclableNode.h"

#include <array>

namespace engine {
class BitmapLabel;
class Text;
} // namespace engine

/// Minutes and seconds, as in "02:05".
std::string TimeFormat(unsigned int seconds);

/// The shell of every mini-game: tips and countdown, the clock, the score, pausing, the payout and the way back to the
/// chooser. A game calls `initWithUI` first in its `init`, begins in `gameStart` and ends with `gameOver`, followed now
/// or later by `popupFinishLayer`. The shell does both itself when the time is up.
class MiniGameLayer : public namespaceKW::BaseGameLayer {
public:
    /// Makes one of the chooser's four games; any other index gives the nearest of them. Null on failure.
    static MiniGameLayer* getGameLayer(int index);
    /// A scene for `getGameLayer(index)`.
    static engine::Scene* createScene(int index);
    /// A scene for any game, also one that the chooser does not offer.
    static engine::Scene* createSceneOf(MiniGameIndex index);
    /// The index of the game made last.
    static int getCurrentGameIndex();
    /// Loads the pictures that a game shows in its first frame, without making it: one that comes without a fade has
    /// no time to decode them.
    static void loadFirstPictures(int index);

    /// Builds the top bar and opens the tips, with the game paused behind them. The layout is always the shell's.
    bool initWithUI(const std::string& file = {}, bool useTimer = true) override;

    bool needPhysicsScene() const { return needsPhysics; }
    /// The gems that the score is worth.
    virtual int getCurrency() const { return score / 25 * 10; }
    int getLevelScore() override { return score; }
    int getLevelEvaluation() override { return 0; }
    /// Whether there is time left.
    bool isGameSuccess() override { return gameTime > 0; }

    /// Replaces the scene with a new round of this game.
    void resetGame() override;
    /// Stops the clock and the player's input, pays the gems and keeps the record. Only the first call counts.
    void finishGame() override;
    /// Replaces the scene with the chooser, which counts the gems up.
    void leaveForChooser(int gemsWon, float fadeSeconds);

protected:
    /// The seconds that the three kinds of bell add to the clock.
    static constexpr std::array<int, 3> kBellSeconds{2, 3, 5};
    static constexpr auto kBellSound = "MiniGames/Sounds/Superman/clock.mp3";

    // What a game may override

    virtual int getGameTime() const { return 45; }
    /// The countdown is over and the clock runs.
    virtual void gameStart() {}
    /// The clock has lost a second; the shell looks afterwards whether it was the last.
    virtual void onSecondPlayed() {}
    /// Ends the play. The layer's timers, updates and listeners stand still from here on; its actions go on.
    virtual void gameOver() { finishGame(); }
    /// Holds the layer and the music while a splash screen shows: the payload tells whether one does.
    virtual void spashShow(const engine::Value& payload);

    // What a game calls

    /// Opens the game-over popup. Only the first call counts.
    void popupFinishLayer();
    /// Hands the game the touches that reach its content, but only while it is neither paused nor over. A touch that
    /// outlasts the play is cancelled.
    void setTouchEnable(engine::TouchListener listener);
    /// Loads effects ahead of their use, and unloads them when the player leaves for the chooser.
    void preloadSounds(std::initializer_list<const char*> sounds);
    /// Loads an armature file, and drops it when the player leaves for the chooser.
    bool loadArmatures(const std::string& file);

    void addScore(int points);
    /// Puts seconds on the clock or takes them off, and shows how many in the middle of the screen.
    void addTime(int seconds);
    /// Rings a bell of the kind 0 to 2 and adds its time.
    void collectBell(int kind);
    /// Lets a number such as "+5" or "-3" float up from a point and fade.
    void showLabel(int amount, engine::Vec2 position);
    /// Make the label that shows gains, or the one that shows losses, now, so that its letters are decoded before it
    /// first shows one.
    void prepareGainLabel() { labelFor(1); }
    void prepareLossLabel() { labelFor(-1); }
    /// Sends a trail of stars from a point to the score.
    void playScoreParticle(engine::Vec2 position);
    void refreshTimeText();
    void refreshScoreText();

    void onEnter() override;
    void onExit() override;
    void timeUpdate(float seconds) override;
    void uiButtonCallback(engine::Widget* sender, engine::TouchEvent event) override;

    int score = 0;
    /// Whether the game is between its countdown and its end.
    bool started = false;
    /// Set by the constructor of a game that has bodies.
    bool needsPhysics = false;

private:
    void onTipsLayerClosed();
    engine::Node* takeScoreParticle();
    void recycleScoreParticle(engine::Node* holder);
    void showTimeLable(int seconds);
    void releaseAssets();
    /// The label that shows amounts of this one's sign, made unseen on first use.
    engine::BitmapLabel* labelFor(int amount);

    engine::Text* timerText = nullptr;
    engine::Text* scoreText = nullptr;
    engine::BitmapLabel* bonusLabel = nullptr;
    engine::BitmapLabel* penaltyLabel = nullptr;
    namespaceKW::RecyclableNode<engine::Node*> scoreParticlePool;
    std::vector<std::string> ownSounds;
    std::vector<std::string> ownArmatureFiles;
    bool finishShown = false;
    bool exitToChooser = false;
};
