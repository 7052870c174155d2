#pragma once

#include "engine/scene/Node.h"

/// A place on a picture that may move. What is put into the seat keeps its place on the picture, and grows, shrinks,
/// fades and hides with it from then on: a cup set on a part of the patient goes where that part goes.
class Seat : public engine::Node {
public:
    /// A seat at that world point of the picture.
    static Seat* create(engine::Node* picture, engine::Vec2 world) { return engine::create<Seat>(picture, world); }
    bool init(engine::Node* picture, engine::Vec2 world);

protected:
    void onEnter() override;
    void update(float seconds) override;

private:
    engine::Weak<engine::Node> picture;
    engine::Vec2 place; // In the picture's own points.
    // What the picture had at the start, which the seat's contents were given at their own size and opacity.
    float scaleAtStart = 1;
    float opacityAtStart = 1;
};
