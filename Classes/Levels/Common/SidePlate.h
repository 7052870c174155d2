#pragma once

#include "engine/render/Sprite.h"

class CustomLevelLayer;
class KWTool;

/// The plate that waits beyond the window's right edge, and slides in for whatever is lifted off the patient.
class SidePlate : public engine::Sprite {
public:
    /// Each is a cached frame or a file.
    struct Pictures {
        std::string plate;
        /// The tweezers with a scale in their grip.
        std::string holding;
        /// The scale by itself.
        std::string scale;
    };

    SidePlate(CustomLevelLayer& owner, Pictures names);

    /// Puts a plate into the step's tools layer, which it leaves when the step ends.
    static SidePlate* addTo(CustomLevelLayer& step, Pictures pictures);

    /// The tweezers' whole treatment of one target, 2.4 seconds: they leave the hand, wiggle the mark loose, and carry
    /// it to the plate. By `done` the target is gone and they are back on the strip, ready.
    void pluck(KWTool* tweezers, const std::string& target, engine::Node* mark, std::function<void()> done);
    /// Slides in, waits for `carried` to fly over and leave the picture `left` behind, shows the tool again and slides
    /// out: 1.6 seconds.
    void receive(KWTool* tool, engine::Node* carried, const std::string& left, std::function<void()> done);

private:
    void putDown(const std::string& picture);

    CustomLevelLayer& step;
    Pictures pictures;
};
