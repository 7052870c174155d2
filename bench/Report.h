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
};

/// Prints every figure against its limit. False when one is missed.
bool printReport(const std::vector<Screen>& screens, const Totals& totals);
