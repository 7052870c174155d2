/*
 * Stores each earned number through one guarded write that lets it only rise, and reads each
 * through one floor at 0.
 */
#include "SavedGame.h"

#include "EncodedStorage.h"
#include "StoredKeys.h"
#include "engine/core/Format.h"
#include "engine/storage/Settings.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace SavedGame {
namespace {

int storedCount(const std::string& key)
{
    // A negative number in the store reads as 0.
    return std::max(0, leadingInt(getEncodedIntegerForKey(key, 0)));
}

void raiseTo(const std::string& key, int value)
{
    if (value > storedCount(key))
        setEncodedIntegerForKey(key, value);
}

} // namespace

int progress()
{
    return storedCount(storedKeys::kProgress);
}

void recordFinishedLevel(int number)
{
    raiseTo(storedKeys::kProgress, number);
}

int gemBalance()
{
    return storedCount(storedKeys::kGemBalance);
}

void addGems(int gems)
{
    const int balance = gemBalance();
    // The winnings are cut to the room left before the sum, which therefore cannot overflow: with
    // a balance 5 below the largest int, 8 gems add 5.
    raiseTo(storedKeys::kGemBalance, balance + std::min(gems, std::numeric_limits<int>::max() - balance));
}

int highScore(int gameIndex)
{
    return storedCount(storedKeys::highScore(gameIndex));
}

void recordScore(int gameIndex, int score)
{
    raiseTo(storedKeys::highScore(gameIndex), score);
}

void recordGame(int gameIndex, int gems, int score)
{
    // Named, so that it lives until the function returns and spans both writes.
    const Settings::Batch oneSave;
    addGems(gems);
    recordScore(gameIndex, score);
}

} // namespace SavedGame
