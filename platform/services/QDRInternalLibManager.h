#pragma once

/// Opens the app store's pages. The game has no store behind it, so each shows the `NoStoreNotice`.
class QDRInternalLibManager {
public:
    static QDRInternalLibManager* getInstance();

    /// The page for rating the game.
    void rateUs();
    /// The page of the maker's other games.
    void showMoreGames();
};
