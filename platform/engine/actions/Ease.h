#pragma once

namespace engine {

/// Shapes the progress of a movement: takes 0 to 0 and 1 to 1.
using Ease = float (*)(float);

namespace ease {
float linear(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
/// Draws back a little before it sets off.
float backIn(float t);
/// Overshoots a little and settles.
float backOut(float t);
float bounceOut(float t);
float elasticOut(float t);
} // namespace ease

} // namespace engine
