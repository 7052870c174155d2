#pragma once

#include "engine/armature/Armature.h"

namespace namespaceKW {

/// An armature that can be given a swallowing touch listener.
class KWArmature : public engine::Armature {
public:
    /// Null when no loaded file holds that name.
    static KWArmature* create(const std::string& name) { return engine::create<KWArmature>(name); }

    /// Adds a listener. The armature tests nothing itself: `began` decides whether the touch is on it.
    void setTouchEnable(engine::TouchListener listener) { touchListener = addTouchListener(std::move(listener)); }
    /// Removes the listener that `setTouchEnable` added last.
    void disableTouch() { removeListener(touchListener); }

private:
    engine::ListenerId touchListener = engine::ListenerId::None;
};

} // namespace namespaceKW
