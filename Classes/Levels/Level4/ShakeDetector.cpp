/*
 * Compares each acceleration sample with the last and lets a large enough change through once per
 * clock second.
 */
#include "Levels/Level4/ShakeDetector.h"

#include "libs/vrk_extends/KWUtility.h"

#include <utility>

using namespace engine;

namespace {

/// The squared change between two samples that a shake must exceed.
constexpr double kJolt = 0.2;

double squared(double value)
{
    return value * value;
}

} // namespace

bool ShakeDetector::accepts(const Acceleration& sample)
{
    // The very first sample is compared with itself, so it cannot count.
    const Acceleration last = std::exchange(lastAccelerationSample, sample).value_or(sample);
    // Changes of 0.4 and 0.3 on two axes give 0.16 + 0.09 = 0.25 and pass; 0.3 on both gives 0.18
    // and does not.
    if (squared(sample.x - last.x) + squared(sample.y - last.y) + squared(sample.z - last.z) <= kJolt)
        return false;

    const long second = namespaceKW::KWUtility::getCurrentTimeSeconds();
    if (second <= lastShakeSecond)
        return false;
    lastShakeSecond = second;
    return true;
}
