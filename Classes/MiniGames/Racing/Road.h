#pragma once

#include <array>

/// The racing game's road: four lanes that fan out from a crest towards the player.
namespace racing {

enum Category : unsigned { MY_CAR_CATEGORY = 1, CAR_CATEGORY = 2, BLOCK_CATEGORY = 4 };

struct Lane {
    /// Where the player's car stands, and where the traffic appears: sideways from the middle of the window.
    float nearX;
    float farX;
    /// The sideways move for each point that a vehicle moves up.
    float drift;
    float rotation;
};

inline constexpr int kFirstRow = 1;
inline constexpr int kLastRow = 4;

/// The lane of that number, counted from the left. Beyond the road, things neither lean nor drift.
constexpr Lane laneOf(int row)
{
    constexpr std::array<Lane, kLastRow> kLanes{{
        {-270, -50, 0.55f, 8},
        {-90, -10, 0.2f, 4},
        {110, 30, -0.2f, -4},
        {290, 70, -0.55f, -8},
    }};
    return row < kFirstRow || row > kLastRow ? Lane{} : kLanes[static_cast<std::size_t>(row - kFirstRow)];
}

/// The road's speed counts in tenths, so that braking and recovering end exactly where they should.
inline constexpr int kFullSpeed = 10;

} // namespace racing
