#pragma once

#include <memory>

/// One way of drawing sprites that move and turn, in a window and a context of its own. Every contender moves the same
/// sprites alike, in a screen of 640x960 points.
class Contender {
public:
    virtual ~Contender() = default;
    /// In milliseconds, from the start of the first frame until the last pixel of the last is drawn.
    virtual double timeFrames(int count) = 0;
};

/// The floor that the others are held to: the least that GL can be asked to do, the way our fastest code does it.
std::unique_ptr<Contender> drawByHand(int sprites);
/// As the engine's sprite nodes in a scene.
std::unique_ptr<Contender> drawAsNodes(int sprites);
/// By SDL's own renderer.
std::unique_ptr<Contender> drawBySdl(int sprites);
