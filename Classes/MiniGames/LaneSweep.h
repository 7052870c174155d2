#pragma once

/// Deals out lanes to and fro between `kFirst` and `kLast`, beginning with lane 1. A game keeps its sweep in
/// `engine::service`, so that a new round goes on where the last one stopped.
template <int kFirst, int kLast>
class LaneSweep {
public:
    /// Moves on by one lane and returns it.
    int next()
    {
        if (gearLane >= kLast)
            gearLaneStep = -1;
        else if (gearLane <= kFirst)
            gearLaneStep = 1;
        return gearLane += gearLaneStep;
    }

private:
    int gearLane = 0;
    int gearLaneStep = 1;
};
