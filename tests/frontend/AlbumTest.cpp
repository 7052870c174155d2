#include "FrontEnd/AlbumScene.h"
#include "engine/render/Texture.h"
#include "engine/ui/ImageView.h"
#include "frontend/Screens.h"
#include "libs/vrk_extends/KWUtility.h"
#include "moves/MapMoves.h"

using namespace engine;
using namespaceKW::KWUtility;

namespace {

void showAlbumOf(Game& game, std::vector<std::string> photos)
{
    AlbumScene::s_Photo = std::move(photos);
    replaceScreen(game, AlbumScene::create(true));
}

using AlbumAtEveryShape = AtEveryShape;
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
    EXPECT_NEAR(shown.width / shown.height, GetParam().width / GetParam().height, 0.06);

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
        EXPECT_EQ(textOf(game, "text_day"), "  " + KWUtility::getYMD(photo.seconds));
        EXPECT_EQ(textOf(game, "text_name"), std::string("  ") + photo.title);
    }
}

TEST(Album, ADamagedPhotoIsLoggedAndThePagesStillTurn)
{
    Game game;
    files::writeAtomically(files::writableFolder() + "1_Torn.jpg", "\xff\xd8\xff not a picture");
    Image(8, 12).save(files::writableFolder() + "2_Whole.jpg");
    showAlbumOf(game, {"1_Torn.jpg", "2_Whole.jpg"});
    game.screenshot();
    EXPECT_EQ(game.takeErrors().size(), 1u);
    EXPECT_EQ(textOf(game, "text_name"), "  Torn");

    game.tap("btn_next");
    EXPECT_TRUE(game.waitFor<ImageView>("pic").getPictureName().ends_with("2_Whole.jpg"));
}

TEST(Album, PhotosThatWereTurnedOverDoNotPileUpInMemory)
{
    Game game;
    std::vector<std::string> photos;
    for (int number = 0; number < 8; ++number)
        Image(64, 96).save(files::writableFolder() + photos.emplace_back(std::to_string(number) + "_Photo.jpg"));
    showAlbumOf(game, photos);
    const auto bytesAfterTurning = [&](int pages) {
        for (; pages > 0; --pages) {
            game.wait(2);
            game.tap("btn_next");
            game.screenshot();
        }
        return Texture::getResidentBytes();
    };
    const std::size_t early = bytesAfterTurning(2);
    EXPECT_LT(bytesAfterTurning(5), early + 64 * 96 * sizeof(Color));
}

TEST(Album, WithoutPhotosThereIsOnlyTheWayBack)
{
    Game game;
    game.start("album");
    game.tap("btn_previous");
    EXPECT_EQ(textOf(game, "text_page"), "1/0");
    game.tap("btn_back");
    waitForMap(game);
}

} // namespace
