#pragma once

#include "FrameMeter.h"

#include <optional>
#include <string>
#include <vector>

/// All that was measured on one screen.
struct Screen {
    std::string name;
    std::vector<FrameCost> frames;
    /// For a level: from the frame that begins its fade until it can be played.
    std::optional<double> loadingSeconds;
};

/// The figures that belong to no one screen.
struct Totals {
    double launchSeconds = 0;
    std::size_t memoryAfterFirstJourney = 0;
    std::size_t memoryAfterThirdJourney = 0;
    std::size_t resourceBytes = 0;
    /// Pictures that the first journey decoded and let go again without drawing them.
    std::size_t undrawnBytes = 0;
};

/// Prints every figure against its limit. Without a rasteriser a frame costs only what the game and the driver's
/// bookkeeping take, as on a phone with a graphics chip, and single frames are held to a tighter limit. False when a
/// figure is missed.
bool printReport(const std::vector<Screen>& screens, const Totals& totals, bool rasterised);
