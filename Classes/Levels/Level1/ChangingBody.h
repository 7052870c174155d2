#pragma once

#include "engine/scene/Layer.h"

#include <array>

class ClipLayer;
namespace engine {
class ParticleSystem;
}

/// The princess's three shapes (tail, enchanted tail, legs), each in a window of its own. The windows are stacked one
/// above the other and slide down together, so that a band of glitter wipes each shape over the one before.
class ChangingBody : public engine::Layer {
public:
    static constexpr std::array kPictures{"Levels/Level1/body_1.png", "Levels/Level1/body_2.png",
                                          "Levels/Level1/body_3.png"};

    bool init();

    /// Readies the glitter at the top, to appear as the border comes into the design box.
    void beginChange();
    /// Moves the border between this shape and the next down by that many points.
    void sweep(float distance);
    /// Shows the next shape whole.
    void endChange();

private:
    void stackWindows();
    /// The windows in the order of the shapes.
    std::array<ClipLayer*, kPictures.size()> windows() const { return {body1Window, body2Window, body3Window}; }
    void showGlitterInDesignBox();

    ClipLayer* body1Window = nullptr;
    ClipLayer* body2Window = nullptr;
    ClipLayer* body3Window = nullptr;
    /// The lower-left corner of the pictures in the world.
    engine::Vec2 bodyOrigin;
    engine::ParticleSystem* tailParticle = nullptr;
    int shape = 0;
    bool glittering = false;
};
