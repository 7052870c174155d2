#pragma once

#include "engine/scene/Node.h"
#include "services/AdsManager.h"

#include <optional>

/// What a screen needs before it can be built.
struct ScreenLoads {
    std::vector<std::string> sheets;
    std::vector<std::string> armatureFiles;
    /// Shown while the player waits.
    std::optional<ADS_TYPE> advertisement;
};

/// Covers the screen with the loading overlay, and calls `build` once everything has arrived. False when the overlay
/// cannot be made.
bool loadBehindOverlay(engine::Node& screen, const ScreenLoads& loads, std::function<void()> build);
