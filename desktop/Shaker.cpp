#include "Shaker.h"

using namespace engine;

namespace {

/// A swing of a shake is at least this many points long and takes at most this many steps.
constexpr float kSwingLength = 40;
constexpr int kSwingSteps = 18;
constexpr int kSwingsOfAShake = 3;
constexpr float kJolt = 1.5f;

} // namespace

std::optional<Acceleration> Shaker::step()
{
    followPointer();
    if (!keyHeld_ && quickSwings_ < kSwingsOfAShake)
        return std::nullopt;
    direction_ = -direction_;
    return Acceleration{kJolt * direction_, -1, 0};
}

void Shaker::followPointer()
{
    const Vec2 move = lastPointer_ ? *pointer_ - *lastPointer_ : Vec2{};
    lastPointer_ = pointer_;

    const bool turned = move.x * swing_.x + move.y * swing_.y < 0;
    const bool tooSlow = ++swingSteps_ > kSwingSteps;
    if (tooSlow)
        quickSwings_ = 0;
    else if (turned && swing_.length() >= kSwingLength)
        ++quickSwings_;

    if (turned || tooSlow) {
        swing_ = {};
        swingSteps_ = 0;
    }
    swing_ += move;
}
