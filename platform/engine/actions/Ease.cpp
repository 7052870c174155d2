#include "engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

} // namespace

float linear(float t)
{
    return t;
}
float sineIn(float t)
{
    return 1 - std::cos(t * kPi / 2);
}
float sineOut(float t)
{
    return std::sin(t * kPi / 2);
}
float sineInOut(float t)
{
    return (1 - std::cos(t * kPi)) / 2;
}

float backIn(float t)
{
    constexpr float kPull = 1.7f;
    return t * t * ((kPull + 1) * t - kPull);
}

float backOut(float t)
{
    return 1 - backIn(1 - t);
}

float bounceOut(float t)
{
    // A ball that falls for one unit of time and then bounces three times, each half as long as the one before.
    constexpr float kTotalTime = 2.75f;
    float time = t * kTotalTime;
    if (time < 1)
        return time * time;

    time -= 1;
    float flight = 1;
    for (; time > flight && flight > 0.25f; flight /= 2)
        time -= flight;
    return 1 - time * (flight - time);
}

float elasticOut(float t)
{
    constexpr float kSwings = 3;
    return 1 - (1 - t) * std::exp2(-7 * t) * std::cos(t * kSwings * 2 * kPi);
}

} // namespace engine::ease
