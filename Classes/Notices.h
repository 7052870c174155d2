#pragma once

/// The names of the notifications that screens post and observe.
namespace notices {

/// The stored counters may have changed. The chooser posts it when it closes.
inline constexpr auto kRefreshUi = "REFREASH_UI";
/// A host may post this; the game itself does not.
inline constexpr auto kEnteredForeground = "APPLICATION_ENTER_FOREGROUND";
/// A host may post this, with whether a splash screen covers the game.
inline constexpr auto kSplashShown = "SPLASH_SHOW";

} // namespace notices
