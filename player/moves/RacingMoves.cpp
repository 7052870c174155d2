/*
 * Plays the racing game by looking at the traffic at every check and swiping towards a better
 * lane. steerUntil is the loop, and the function passed to it chooses the lane: clearestRow to
 * stay out of trouble, rowOfNextCar to run into it. A whole game uses the first until there are
 * points enough, then the second to bring about the crash that ends it.
 */
#include "moves/RacingMoves.h"

#include "MiniGames/Racing/Road.h"
#include "layers/VisibleRect.h"

using namespace racing;

namespace {

using Traffic = std::vector<Car*>;

constexpr float kLongestDrive = 60;
constexpr int kScoreToReach = 100;
constexpr float kSwipe = 80;
constexpr float kRoomAhead = 100;
constexpr float kRoomBehind = 42;
/// A lane is crossed only when it stays clear for this many frames.
constexpr float kCrossingFrames = 24;
/// An outer lane has only one way out, so it is taken only when a bump is nearer than this.
constexpr float kLastMomentFrames = 14;

float framesClear(const Traffic& traffic, const Car& ambulance, int row)
{
    // A lane with nothing coming keeps this highest value and so beats any other.
    float frames = std::numeric_limits<float>::max();
    for (const Car* vehicle : traffic) {
        const float ahead = vehicle->getPosition().y - ambulance.getPosition().y;
        // Only vehicles that come towards the ambulance count, and they count until they are 42
        // points behind it, as one alongside still blocks the lane.
        if (vehicle->getRowIndex() == row && ahead > -kRoomBehind && vehicle->getSpeed() < 0)
            frames = std::min(frames, (ahead - kRoomAhead) / -vehicle->getSpeed());
    }
    return frames;
}

/// Of the lanes that can be reached, the inner one that stays clear longest.
int clearestRow(const Traffic& traffic, const Car& ambulance)
{
    const auto worth = [&](int row) {
        const float frames = framesClear(traffic, ambulance, row);
        // An outer lane is worth 14 frames at most. With 20 clear frames in its own inner lane the
        // ambulance stays, even beside an empty outer one; at 13 it moves over.
        return row == kFirstRow || row == kLastRow ? std::min(frames, kLastMomentFrames) : frames;
    };
    int best = ambulance.getRowIndex();
    for (const int side : {-1, 1}) {
        for (int row = ambulance.getRowIndex() + side; row >= kFirstRow && row <= kLastRow; row += side) {
            // A lane that cannot be crossed also shuts off those behind it, so the search on this
            // side ends. A car 340 points ahead at speed -10 leaves (340 - 100) / 10 = 24 frames,
            // which is just enough.
            if (framesClear(traffic, ambulance, row) < kCrossingFrames)
                break;
            // Equal worth is not enough to leave the present lane, which spares needless swipes.
            if (worth(row) > worth(best))
                best = row;
        }
    }
    return best;
}

int rowOfNextCar(const Traffic& traffic, const Car& ambulance)
{
    // The frontmost come first, and of the cars those are the latest.
    int row = ambulance.getRowIndex();
    // Later entries overwrite earlier ones, so the last match in the list decides. With no car
    // ahead the ambulance keeps its lane.
    for (const Car* vehicle : traffic) {
        if (vehicle->getName() != "block" && vehicle->getPosition().y > ambulance.getPosition().y)
            row = vehicle->getRowIndex();
    }
    return row;
}

void steerUntil(Harness& game, const std::string& what, const std::function<bool()>& condition,
                int (*chooseRow)(const Traffic&, const Car&))
{
    game.waitUntil(
        what,
        [&] {
            // The condition is asked before steering, so no swipe is made once it holds, and none
            // while there is no ambulance.
            if (const Car* ambulance = game.shown<Car>("ambulance"); ambulance && !condition()) {
                // Only the direction matters: two lanes to the left still give one swipe, and the
                // next check chooses afresh.
                if (const int lanes = chooseRow(trafficOf(game), *ambulance) - ambulance->getRowIndex())
                    swipeSideways(game, lanes > 0 ? kSwipe : -kSwipe);
            }
            return condition();
        },
        kLongestDrive);
}

} // namespace

std::vector<Car*> trafficOf(Harness& game)
{
    std::vector<Car*> vehicles = game.allShown<Car>();
    // The ambulance is a Car too and would otherwise count as an obstacle to itself.
    std::erase_if(vehicles, std::mem_fn(&Car::getIsMyCar));
    return vehicles;
}

void swipeSideways(Harness& game, float distance)
{
    game.drag(VisibleRect::center(), VisibleRect::center() + engine::Vec2{distance, 0}, 1);
}

void driveUntil(Harness& game, const std::string& what, const std::function<bool()>& condition)
{
    steerUntil(game, what, condition, clearestRow);
}

MiniGameResult playRacingGame(Harness& game)
{
    passTips(game, "racing");
    driveUntil(game, "some points or a crash", [&] { return shownScore(game) >= kScoreToReach || isGameOver(game); });
    game.stage("racing-play");
    // An early crash may already have ended the drive above, so a game that is over ends this wait
    // as well.
    steerUntil(
        game, "a crash", [&] { return game.heard("MiniGames/Sounds/Racing/crash.mp3") || isGameOver(game); },
        rowOfNextCar);
    game.wait(0.15f);
    game.stage("racing-crash");
    return waitForGameOver(game, "racing");
}
