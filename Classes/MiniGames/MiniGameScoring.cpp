// The part of MiniGameLayer that shows the score and the time, and what is won or lost of them.

#include "MiniGames/MiniGameLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/Text.h"
#include "layers/VisibleRect.h"

using namespace engine;

namespace {

constexpr auto kBonusFont = "fonts/mininumber_1.fnt";
constexpr auto kPenaltyFont = "fonts/mininumber_2.fnt";
constexpr Vec2 kAmountRise{0, 100};
constexpr float kAmountSeconds = 0.5f;

constexpr auto kStarsFile = "MiniGames/particles/starBlink.plist";
constexpr auto kStarsName = "MiniGameLayer::playScoreParticle";
constexpr int kStarsZ = 101;
constexpr float kStarsFlight = 0.5f;
constexpr Vec2 kShimmer{40, 0};
constexpr float kShimmerSeconds = 0.05f;

} // namespace

std::string TimeFormat(unsigned int seconds)
{
    // Minutes are not split into hours: 125 seconds give "02:05" and 3600 give "60:00".
    return format("%02u:%02u", seconds / 60, seconds % 60);
}

void MiniGameLayer::refreshTimeText()
{
    // `addTime` may take off more than is left. Without the clamp, a `gameTime` of -1 would become
    // a huge unsigned number below.
    gameTime = std::max(gameTime, 0);
    timerText->setString(TimeFormat(static_cast<unsigned>(gameTime)));
}

void MiniGameLayer::refreshScoreText()
{
    scoreText->setString(std::to_string(score));
}

void MiniGameLayer::addScore(int points)
{
    score += points;
    refreshScoreText();
}

void MiniGameLayer::addTime(int seconds)
{
    gameTime += seconds;
    refreshTimeText();
    showTimeLable(seconds);
}

void MiniGameLayer::showTimeLable(int seconds)
{
    showLabel(seconds, VisibleRect::center());
}

void MiniGameLayer::collectBell(int kind)
{
    playSound(kBellSound);
    // A negative kind becomes a huge index in the cast, so `at` throws for anything outside 0 to
    // 2. Kind 2 puts 5 seconds on the clock and shows "+5".
    addTime(kBellSeconds.at(static_cast<std::size_t>(kind)));
}

void MiniGameLayer::showLabel(int amount, Vec2 position)
{
    BitmapLabel* label = labelFor(amount);
    if (!label)
        return;
    // What is left of the last number's fade would hide this one.
    label->stopAllActions();
    label->setText(format("%+d", amount));
    // An earlier fade, or `labelFor` for a new label, has left the opacity at 0.
    label->setOpacity(kOpaque);
    label->setPosition(position);
    label->run(together(moveBy(kAmountSeconds, kAmountRise), fadeOut(kAmountSeconds)));
}

BitmapLabel* MiniGameLayer::labelFor(int amount)
{
    // A reference to the member, so that a label made below is kept for the next call. Zero counts
    // as a gain. After a failure the member stays null and the next call tries again.
    BitmapLabel*& label = amount < 0 ? penaltyLabel : bonusLabel;
    if (!label) {
        label = BitmapLabel::create("", amount < 0 ? kPenaltyFont : kBonusFont);
        if (!label)
            return nullptr;
        // Unseen until it shows its first amount.
        label->setOpacity(0);
        addToUILayer(label);
    }
    return label;
}

void MiniGameLayer::playScoreParticle(Vec2 position)
{
    Node* holder = takeScoreParticle();
    if (!holder)
        return;
    holder->setPosition(position);
    holder->find<ParticleSystem>(kStarsName)->restart();
    // The holder returns to the pool only after its flight, so points scored in quick succession
    // get separate trails.
    holder->run(
        sequence(moveTo(kStarsFlight, scoreText->getWorldCenter()), call([=, this] { recycleScoreParticle(holder); })));
}

void MiniGameLayer::recycleScoreParticle(Node* holder)
{
    holder->find<ParticleSystem>(kStarsName)->stop();
    scoreParticlePool.push(holder);
}

Node* MiniGameLayer::takeScoreParticle()
{
    if (Node* waiting = scoreParticlePool.take())
        return waiting;

    ParticleSystem* stars = ParticleSystem::create(kStarsFile);
    if (!stars)
        return nullptr;
    stars->setName(kStarsName);
    // The shimmer moves the stars within their holder, so it adds to the holder's flight instead
    // of competing with it. It is started once and goes on when the holder is reused.
    stars->run(forever(sequence(moveAndBack(kShimmerSeconds, kShimmer), moveAndBack(kShimmerSeconds, -kShimmer))));
    Node* holder = Node::create();
    holder->addChild(stars);
    addChild(holder, kStarsZ);
    return holder;
}
