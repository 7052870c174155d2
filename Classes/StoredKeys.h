#pragma once

#include <string>

/// Every key under which the game stores a value. Players' saved games depend on these texts.
namespace storedKeys {

// In the stored settings, as Base64 text (see EncodedStorage.h).

/// The number of the highest level finished, 1 to 6.
inline constexpr auto kProgress = "916f080ece4c287bcdd7296ad5bd347bad1e0fd5";
inline constexpr auto kGemBalance = "55c1ed52666432ee2bd26d56b393e5cb2a48a6ae";
/// The second number that the levels show; it stays 0.
inline constexpr auto kSecondCounter = "b6999c9130885a9532e5be16ae2a09be6ae38666";
/// Holds `kMarker` once the first run has written its defaults.
inline constexpr auto kFirstRun = "bc287d3f869ae523b1363bff62ad668c127ddaaf";
/// Holds `kMarker` once the player has entered a level from the map.
inline constexpr auto kFirstMapVisit = "83218d08213a162e5a3cdef857c503f77db2aca3";
/// The value of a marker key; only its presence counts.
inline constexpr auto kMarker = "63bff62ad668c127";

/// The key of a mini-game's best score.
inline std::string highScore(int gameIndex)
{
    return "fae1fa5b660" + std::to_string(gameIndex);
}

// In the XML store, as plain text (see DataHelper.h).

inline constexpr auto kMusicVolume = "KWKMOLUME";
inline constexpr auto kSoundVolume = "KWKSOLUME";

} // namespace storedKeys
