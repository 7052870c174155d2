// The whole game on a data folder in bad shape. The stores' own tests go into the details.

#include "SavedGame.h"
#include "engine/ui/ImageView.h"
#include "frontend/Screens.h"
#include "moves/IntroMoves.h"
#include "moves/Level6Moves.h"
#include "moves/LevelMoves.h"
#include "moves/MapMoves.h"
#include "support/OrdinaryUser.h"
#include "support/Pictures.h"

#include <filesystem>
#include <gmock/gmock.h>

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

constexpr auto kSettings = "settings.json";
constexpr auto kVolumes = "KWUserDefault.xml";
constexpr auto kPhoto = "1000_One.jpg";
constexpr auto kOtherPhoto = "2000_Two.jpg";
// One short of the last level, so finishing level 6 visibly changes it.
constexpr int kProgress = 5;

struct DamagedData : testing::Test {
    const TemporaryFolder data;
    // Reads the path of `data`, which therefore has to be declared first.
    const Harness::Options options{.dataFolder = data.path()};
    std::map<std::string, std::string> good;

    DamagedData()
    {
        Game game(options);
        // Home gives its first gems here, once, so later visits have no reason to change the
        // settings.
        game.start("home");
        game.step();
        SavedGame::recordFinishedLevel(kProgress);
        savePhoto(game, kPhoto);
        savePhoto(game, kOtherPhoto);
        // Read while this game still runs, so all four files have to be on disk by now.
        for (const char* name : {kSettings, kVolumes, kPhoto, kOtherPhoto})
            good[name] = bytesOf(name);
    }

    std::string bytesOf(const std::string& name) const { return files::read(data.path() + name).value(); }

    static void lookThroughAlbum(Game& game)
    {
        game.start("home");
        tapPlay(game);
        skipStory(game);
        waitForMap(game);
        openAlbum(game);
        // The test does not count on an order of the photos: two turns pass both, and the one that
        // may be damaged is drawn when it comes up.
        for (int page = 0; page < 2; ++page) {
            game.tap("btn_next");
            if (game.waitFor<ImageView>("pic").getPictureName().ends_with(kPhoto))
                game.screenshot(); // A picture is decoded when it is drawn.
        }
        game.tap("btn_back");
        waitForMap(game);
    }
};

TEST_F(DamagedData, OneBadFileIsLoggedAndCostsNoOther)
{
    for (const std::string name : {kSettings, kVolumes, kPhoto}) {
        const std::string whole = good[name];
        // Cut in half, empty, and filled with a byte that never occurs in UTF-8 text.
        for (const std::string& bad : {whole.substr(0, whole.size() / 2), std::string(), std::string(300, '\xfe')}) {
            SCOPED_TRACE(name + " of " + std::to_string(bad.size()) + " bytes");
            data.write(name, bad);
            Game game(options);
            lookThroughAlbum(game);

            EXPECT_FALSE(game.takeErrors().empty());
            // Progress lives in the settings, so losing that file costs it, while damage to the
            // volumes or a photo must leave it at 5.
            EXPECT_EQ(SavedGame::progress(), name == kSettings ? 0 : kProgress);
            // The damaged file itself may be written anew, so it is left out of the comparison.
            for (const auto& [other, bytes] : good)
                EXPECT_TRUE(other == name || bytesOf(other) == bytes) << other << " has changed";
        }
        // Made whole again before the next file's turn, so that one file at a time is bad.
        data.write(name, whole);
    }
}

TEST_F(DamagedData, APhotoThatClaimsASecondSizeIsRefusedByNameAndTheAlbumGoesOn)
{
    const std::string png = data.path() + "photo.png";
    // The header is put into a PNG, so the photo is converted first and goes back under its old
    // name. The claimed 65536 by 65536 makes 4294967296 pixels, one more than 32 bits can count.
    // The helper file is removed before the game looks into the folder.
    ASSERT_TRUE(Image::load(data.path() + kPhoto)->save(png));
    data.write(kPhoto, withSecondHeader(bytesOf("photo.png"), {1 << 16, 1 << 16}));
    fs::remove(png);
    Game game(options);
    lookThroughAlbum(game);
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr(kPhoto)));
    EXPECT_EQ(SavedGame::progress(), kProgress);
}

TEST_F(DamagedData, AReadOnlyFolderIsLoggedAndTheGameGoesOn)
{
    // Reading and entering stay allowed, writing does not.
    fs::permissions(data.path(), fs::perms(0555));
    {
        Game game(options);
        game.start("level6");
        passGuide(game, "level6-guide");
        {
            // Folder permissions do not bind root, so the photo and the progress are saved while
            // an OrdinaryUser is in place.
            const OrdinaryUser user;
            pressCamera(game);
            // Progress must reach 6 in the running game although it cannot be written.
            game.waitUntil("the level's end", [] { return SavedGame::progress() == 6; });
        }
        waitForMap(game);
        EXPECT_THAT(game.takeErrors(), testing::AllOf(Contains(HasSubstr(".jpg")), Contains(HasSubstr(kSettings))));
    }
    // Given back after the game has ended, so that the temporary folder can be cleared away.
    fs::permissions(data.path(), fs::perms::owner_all);
    for (const auto& [name, bytes] : good)
        EXPECT_TRUE(bytesOf(name) == bytes) << name << " has changed";
    // As many entries as before: neither a new photo nor a half-written file may stay behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(data.path()), {}), std::ssize(good));
}

} // namespace
