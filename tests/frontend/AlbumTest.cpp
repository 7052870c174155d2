/*
 * Opens the album on chosen photos and checks its pages, its texts and what becomes of files it
 * cannot show. The scene takes its list from the static s_Photo, so a helper fills that before it
 * creates the scene, and the order of the list is the order of the pages. Texts come from the file
 * name alone, the picture from the file's content, and so one can fail without the other.
 */
#include "FrontEnd/AlbumScene.h"
#include "engine/render/Texture.h"
#include "engine/ui/ImageView.h"
#include "frontend/Screens.h"
#include "libs/vrk_extends/KWUtility.h"
#include "moves/MapMoves.h"
#include "support/Pictures.h"

using namespace engine;
using namespaceKW::KWUtility;

namespace {

void showAlbumOf(Game& game, std::vector<std::string> photos)
{
    AlbumScene::s_Photo = std::move(photos);
    replaceScreen(game, AlbumScene::create(true));
}

using AlbumAtEveryShape = AtEveryShape;
// The alias gives these tests a suite name of their own, and the parameter is the window size.
INSTANTIATE_TEST_SUITE_P(, AlbumAtEveryShape, everyShape(), shapeName);

TEST_P(AlbumAtEveryShape, TurnsThroughThePhotosInACircleAndKeepsTheirShape)
{
    Game game({.window = GetParam()});
    game.start("map");
    waitForMap(game);
    const std::vector<std::string> photos{"1750000000_Devov Udedozu.jpg", "2_Two.jpg", "3_Three.jpg"};
    for (const std::string& photo : photos)
        savePhoto(game, photo);
    showAlbumOf(game, photos);
    game.stage("album");
    const auto& picture = game.waitFor<ImageView>("pic");
    const Size shown = picture.getWorldBox().size;
    // The saved photos have the window's proportions, and the view must not stretch them.
    EXPECT_NEAR(shown.width / shown.height, GetParam().width / GetParam().height, 0.06);

    // Going back from page 1 leads to 3, and forward from 3 to 1. Pages count from 1, hence the
    // page - 1 for the list.
    const std::pair<const char*, int> turns[] = {{"btn_previous", 3}, {"btn_next", 1}, {"btn_next", 2}};
    for (const auto& [button, page] : turns) {
        game.tap(button);
        EXPECT_EQ(textOf(game, "text_page"), std::to_string(page) + "/3");
        EXPECT_TRUE(picture.getPictureName().ends_with(photos[page - 1]));
    }
}

TEST(Album, ReadsTheDayAndTheTitleFromAnyName)
{
    const struct {
        const char* name;
        long seconds;
        const char* title;
    } cases[] = {
        {"1750000000_Devov Udedozu.jpg", 1'750'000'000, "Devov Udedozu"},
        {"4102488000_a_b.c.jpg", 4'102'488'000, "a_b.c"},
        {"holiday.jpg", 0, "holiday"},
        {"5_\xff\xf0\x9f.jpg", 5, "\xff\xf0\x9f"},
        {"99999999999999999999999_.jpg", std::numeric_limits<long>::max(), ""},
    };
    Game game;
    for (const auto& photo : cases) {
        Image(8, 12).save(files::writableFolder() + photo.name);
        showAlbumOf(game, {photo.name});
        // For the largest time getYMD returns an empty text, which leaves just the two leading
        // blanks.
        EXPECT_EQ(textOf(game, "text_day"), "  " + KWUtility::getYMD(photo.seconds));
        EXPECT_EQ(textOf(game, "text_name"), std::string("  ") + photo.title);
    }
}

TEST(Album, APhotoThatCannotBeShownLeavesItsPageEmptyAndThePagesStillTurn)
{
    using namespace std::string_literals;
    Game game;
    const std::string folder = files::writableFolder();
    Image(8, 12, kRed).save(folder + "1_Whole.jpg");
    Image(8193, 2, kRed).save(folder + "6_Huge.jpg");
    const std::string whole = *files::read(folder + "1_Whole.jpg");
    // No bytes at all, a JPEG start followed by text, half a JPEG, and the header of another
    // format. The s suffix keeps the zero bytes inside the last one. The huge photo saved above is
    // intact but still cannot be shown.
    const std::pair<std::string, std::string> damaged[] = {{"2_Empty.jpg", ""},
                                                           {"3_Torn.jpg", "\xff\xd8\xff not a picture"},
                                                           {"4_Short.jpg", whole.substr(0, whole.size() / 2)},
                                                           {"5_Other.jpg", "GIF89a\x08\x00\x0c\x00"s}};
    for (const auto& [name, bytes] : damaged)
        files::writeAtomically(folder + name, bytes);

    for (const std::string name : {"2_Empty.jpg", "3_Torn.jpg", "4_Short.jpg", "5_Other.jpg", "6_Huge.jpg"}) {
        showAlbumOf(game, {"1_Whole.jpg", name});
        const auto& picture = game.waitFor<ImageView>("pic");
        const auto shownColor = [&] { return colorAt(game.screenshot(), picture.getWorldCenter()); };
        // The red photo must be seen first, or its absence after the turn would prove nothing. The
        // tolerance allows for lossy JPEG colours.
        ASSERT_TRUE(looksLike(shownColor(), kRed, 16));

        game.tap("btn_next");
        EXPECT_EQ(game.takeErrors().size(), 1u) << name;
        // Drops the two characters in front and the four of .jpg: 2_Empty.jpg has 11, and the 5
        // from position 2 are Empty.
        EXPECT_EQ(textOf(game, "text_name"), "  " + name.substr(2, name.size() - 6));
        EXPECT_EQ(picture.getPictureName(), "") << name;
        EXPECT_FALSE(looksLike(shownColor(), kRed, 64)) << name << " shows the photo before it";

        // The next page after the last is the first, so the same view has to recover and show the
        // whole photo again.
        game.tap("btn_next");
        EXPECT_TRUE(picture.getPictureName().ends_with("1_Whole.jpg"));
    }
}

TEST(Album, PhotosThatWereTurnedOverDoNotPileUpInMemory)
{
    Game game;
    std::vector<std::string> photos;
    // emplace_back returns the name it has just added, so the same text goes into the list and the
    // path.
    for (int number = 0; number < 8; ++number)
        Image(64, 96).save(files::writableFolder() + photos.emplace_back(std::to_string(number) + "_Photo.jpg"));
    showAlbumOf(game, photos);
    const auto bytesAfterTurning = [&](int pages) {
        for (; pages > 0; --pages) {
            game.wait(2);
            game.tap("btn_next");
            // Has the page drawn, so that its photo counts in the bytes measured below.
            game.screenshot();
        }
        return Texture::getResidentBytes();
    };
    const std::size_t early = bytesAfterTurning(2);
    // Seven turns in all visit each of the eight photos. If old ones stayed loaded, the last five
    // turns would add five photos, but the growth must stay below the size of one.
    EXPECT_LT(bytesAfterTurning(5), early + 64 * 96 * sizeof(Color));
}

TEST(Album, WithoutPhotosThereIsOnlyTheWayBack)
{
    Game game;
    game.start("album");
    game.tap("btn_previous");
    // With an empty list the page number stays at 1 and the button does nothing.
    EXPECT_EQ(textOf(game, "text_page"), "1/0");
    game.tap("btn_back");
    waitForMap(game);
}

} // namespace
