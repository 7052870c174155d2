/*
 * Names sound files by their role, so that a screen which plays one need not spell out its path.
 * The paths are C string literals that last for the whole run, so a pointer to one may be kept.
 * The folder in a path does not limit where the sound is used.
 */
#pragma once

/// The sounds that several screens play.
namespace sounds {

inline constexpr auto kButton = "Sounds/Public/button.mp3";
inline constexpr auto kPopupOpen = "Sounds/Public/pop_up_open.mp3";
inline constexpr auto kPopupClose = "Sounds/Public/pop_up_close.mp3";
inline constexpr auto kHomeMusic = "Sounds/StartPage/bgm_home.mp3";
// One of three numbered in-game tracks; `kSalonMusic` and `kLabMusic` are the others.
inline constexpr auto kSurgeryMusic = "Sounds/Public/bgm_ingame1.mp3";
inline constexpr auto kSalonMusic = "Sounds/Public/bgm_ingame3.mp3";
inline constexpr auto kPlace = "Sounds/Level1/place.mp3";
inline constexpr auto kRub = "Sounds/Level2/swab.mp3";
inline constexpr auto kPop = "Sounds/Level2/plunger-pop-1.mp3";
inline constexpr auto kBuzz = "Sounds/Level1/Buzz.mp3";
// The spaces belong to the file's name, here and in other paths below.
inline constexpr auto kSquelch = "Sounds/Level2/blood squirt wet.mp3";
inline constexpr auto kOuch = "Sounds/voice/ouch.mp3";
inline constexpr auto kPickUp = "Sounds/Level1/mouse-click.mp3";
inline constexpr auto kMagic = "Sounds/Level2/Magic zing.mp3";
// Lies under the mini-games' own folder, as `kMiniGameMusic` does, not under the top-level one.
inline constexpr auto kJump = "MiniGames/Sounds/Frog/jump.mp3";
inline constexpr auto kMiniGameMusic = "MiniGames/Sounds/if_only.mp3";
inline constexpr auto kGlassClick = "Sounds/Level1/glass bottle click.mp3";
inline constexpr auto kDone = "Sounds/Public/done.mp3";
inline constexpr auto kLevelDone = "Sounds/Public/leveldone.mp3";
/// With the fireworks at the end of a level.
inline constexpr auto kFanfare = "Sounds/Public/levelup.mp3";
inline constexpr auto kSquirt = "Sounds/Level1/Blood Squirt.mp3";
inline constexpr auto kPrick = "Sounds/Level1/stab.mp3";
inline constexpr auto kLabMusic = "Sounds/Public/bgm_ingame2.mp3";

/// The baked list of the sounds that are speech, one a line.
inline constexpr auto kSpokenFiles = "Sounds/spoken.txt";

} // namespace sounds
