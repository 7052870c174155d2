#pragma once

#include "engine/render/Image.h"

namespace engine {

/// What the player sees at this moment, at the view's frame size. It needs no window.
Image takeScreenshot();

} // namespace engine
