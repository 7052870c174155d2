/*
 * Plays the dress-up level and checks the photo that ends it, both from the map and started
 * directly. The parameterised tests build a game for one window shape each and mostly compare
 * screenshots; the others share a fixture that is itself the running game, past its guide, and
 * read the outfit off the armature's bones. Choosing items changes the bones, the camera stores a
 * JPEG and shows a card, and once the card has gone the progress is recorded and the map follows.
 * Tests that need a known file name set the clock before they press the camera.
 */
#include "FrontEnd/MapScene.h"
#include "LevelFramework/GuideLayer.h"
#include "SavedGame.h"
#include "engine/armature/Armature.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/View.h"
#include "engine/ui/CheckBox.h"
#include "frontend/Screens.h"
#include "libs/vrk_extends/KWUtility.h"
#include "moves/ItemPanelMoves.h"
#include "moves/Level6Moves.h"
#include "moves/LevelMoves.h"
#include "moves/MapMoves.h"
#include "services/AdsManager.h"
#include "support/Pictures.h"

#include <filesystem>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The file name in kPhoto begins with this same second, so the two constants have to change
// together.
constexpr long kNow = 1'750'000'000;
constexpr auto kPhoto = "1750000000_Devov Udedozu.jpg";
constexpr float kTableTop = 150;

std::string photoPath()
{
    return files::writableFolder() + kPhoto;
}

void takePhotoAtNow(Harness& game)
{
    // The name of the photo counts whole seconds, so the time is set at the start of one: a
    // picture named a second later would not match kPhoto.
    game.waitUntil("a fresh second", [] { return Clock::get().step() % kStepsPerSecond == 0; });
    Clock::get().setNow(kNow);
    pressCamera(game);
    // The photo is written on another thread, and is there by the next frame.
    game.step();
}

/// The share of the pixels in a part of the world that differ by more than JPEG would make them.
float difference(const Image& a, const Image& b, const Rect& part)
{
    // Samples the middle of each pixel. The three channel differences are added up and alpha is
    // ignored: 30 in every channel makes 90 and still counts as equal, 31 in one of them tips it
    // over. The part must not be empty, as its area is the divisor.
    int different = 0;
    for (float y = part.minY() + 0.5f; y < part.maxY(); ++y) {
        for (float x = part.minX() + 0.5f; x < part.maxX(); ++x) {
            const Color p = colorAt(a, {x, y});
            const Color q = colorAt(b, {x, y});
            different += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 90;
        }
    }
    return static_cast<float>(different) / (part.size.width * part.size.height);
}

using DressUpAtEveryShape = AtEveryShape;
INSTANTIATE_TEST_SUITE_P(, DressUpAtEveryShape, everyShape(), shapeName);

TEST_P(DressUpAtEveryShape, IsPlayedFromTheMapAndFillsTheAlbum)
{
    Game game({.window = GetParam()});
    // Starts from progress 5, so the 6 expected after the play can only come from this run.
    SavedGame::recordFinishedLevel(5);
    game.start("map");
    enterLevel(game, 6);
    EXPECT_EQ(game.music(), "Sounds/Public/bgm_ingame3.mp3");
    playLevel6(game);
    EXPECT_EQ(SavedGame::progress(), 6);

    waitForMap(game);
    EXPECT_EQ(AdsManager::getInstance()->timesRequested(ADS_TYPE_INTERSTITIAL), 1);
    EXPECT_EQ(textOf(game, "text_number"), "1");
    EXPECT_TRUE(game.waitFor("icon_album").hasActions());
    openAlbum(game);
    game.stage("level6-album");
    EXPECT_TRUE(textOf(game, "text_name").ends_with(" Devov Udedozu"));
}

// Compares the photo with three screenshots: the first outfit, which it must not show, the sixth
// dress with the interface around it, and at the end the bare room.
TEST_P(DressUpAtEveryShape, ThePhotoIsAJpegOfHerOutfitWithoutTheInterface)
{
    Game game({.window = GetParam()});
    game.start("level6");
    passGuide(game, "level6-guide");
    game.step();
    const Image firstOutfit = game.screenshot();
    wear(game, "dress", 6);
    const Image withInterface = game.screenshot();
    EXPECT_LE(Renderer::get().getDrawCalls(), 50);
    // The boxes are taken while the widgets are on screen. Each is shrunk by 10 on every side, so
    // that the room around a widget does not water down its share of changed pixels.
    std::vector<Rect> widgets;
    for (const char* name : {"btn_map", "btn_ camera", "dress", "hair", "items_6"})
        widgets.push_back(game.waitFor(name).getWorldBox().grown(-10));
    const Size world = View::get().getSize();
    const Rect skirt{{world.width / 2 - 60, 280}, {120, 200}};

    // In the midst of the twinkles and of her hop.
    wear(game, "dress", 6);
    pressCamera(game);
    game.step();
    const std::string path = game.waitFor<ImageView>("pic").getPictureName();
    // These three bytes open every JPEG file, so another format under a .jpg name would fail here.
    EXPECT_TRUE(files::read(path).value().starts_with("\xFF\xD8\xFF"));
    const Image photo = Image::load(path).value();
    // The comparisons below read both pictures at the same coordinates, which means nothing unless
    // the sizes agree, hence an assertion that stops the test.
    ASSERT_EQ(photo.getSize(), withInterface.getSize());
    const Size onCard = game.waitFor("pic").getWorldBox().size;
    EXPECT_NEAR(onCard.width / onCard.height, world.width / world.height, 0.02) << "she is distorted";
    EXPECT_GT(onCard.height, 0.6 * world.height);
    // The skirt area is 120 by 200, or 24000 samples. More than 19200 must differ from the first
    // dress and fewer than 4800 from the sixth, which leaves room for the twinkles and the hop.
    EXPECT_GT(difference(photo, firstOutfit, skirt), 0.8);
    EXPECT_LT(difference(photo, withInterface, skirt), 0.2);
    for (const Rect& widget : widgets)
        EXPECT_GT(difference(photo, withInterface, widget), 0.2) << widget.midX() << ", " << widget.midY();

    // Clears away what the photo must not contain: the card is hidden and the twinkles get two
    // seconds to fade. The frame is reset last, because waiting after it would let her movement
    // play on.
    game.waitFor("box").setVisible(false);
    game.wait(2);
    game.waitFor<Armature>().goToFrame(0);
    EXPECT_LT(difference(photo, game.screenshot(), {{}, world}), 0.002) << "it is not the bare room";
}

TEST_P(DressUpAtEveryShape, EverythingSheCanWearIsClearOfThePanelTheTableAndTheTop)
{
    Game game({.window = GetParam()});
    game.start("level6");
    passGuide(game, "level6-guide");
    wear(game, "dress", 1);
    game.wait(1);
    // The free area runs from the left edge to the panel and from the table to the top of the
    // view. It starts at kTableTop, so a view 960 high leaves a height of 810.
    const Rect free{{0, kTableTop},
                    {game.waitFor("ScrollView").getWorldBox().minX(), View::get().getSize().height - kTableTop}};
    for (const char* name : {"dress", "top", "skirt", "shoes", "hair"}) {
        const Bone* bone = game.waitFor<Armature>().getBone(name);
        // Walks the displays until getDisplay() gives null, so items added to a bone are checked
        // without a change here.
        for (int index = 0; const Node* display = bone->getDisplay(index); ++index) {
            const Rect box = display->getWorldBox();
            EXPECT_TRUE(free.contains(box.at({0, 0})) && free.contains(box.at({1, 1}))) << name << " " << index;
        }
    }
}

// Each test starts with the guide passed and nothing chosen yet, and calls tap(), wait() and the
// like on itself, because the fixture is the game.
class DressUp : public testing::Test, public Game {
protected:
    DressUp()
    {
        start("level6");
        passGuide(*this, "level6-guide");
    }

    /// The bones that show clothes or hair, each with its display.
    std::string outfit()
    {
        // Hidden bones are left out and the order of names is fixed, so whole outfits compare as
        // strings. Indices count from zero: the eighth shoes read "shoes=7".
        std::string worn;
        for (const char* name : {"dress", "top", "skirt", "shoes", "hair", "hair01"}) {
            const Bone* bone = waitFor<Armature>().getBone(name);
            if (bone->getDisplay()->isVisible())
                worn += format("%s%s=%d", worn.empty() ? "" : " ", name, bone->getDisplayIndex());
        }
        return worn;
    }
    const std::string& firstIcon() { return waitFor<Button>("items_1").getPictureName(); }
};

TEST_F(DressUp, SheWearsADressOrATopWithASkirtButNeverBoth)
{
    EXPECT_EQ(outfit(), "dress=0 shoes=0 hair=0 hair01=0");
    // The rows form one sequence, each starting from the outfit the row above left. A top replaces
    // the dress and brings skirt 0 along; a skirt chosen over a dress brings back top 0, not the
    // top worn earlier. Of the hair chosen here, only number 1 shows hair01 too.
    const struct {
        const char* category;
        int number;
        const char* outfit;
    } choices[] = {
        {"shoes", 8, "dress=0 shoes=7 hair=0 hair01=0"},       {"top", 3, "top=2 skirt=0 shoes=7 hair=0 hair01=0"},
        {"skirt", 5, "top=2 skirt=4 shoes=7 hair=0 hair01=0"}, {"hair", 2, "top=2 skirt=4 shoes=7 hair=2"},
        {"hair", 8, "top=2 skirt=4 shoes=7 hair=8"},           {"dress", 4, "dress=3 shoes=7 hair=8"},
        {"skirt", 2, "top=0 skirt=1 shoes=7 hair=8"},          {"hair", 1, "top=0 skirt=1 shoes=7 hair=0 hair01=0"},
    };
    for (const auto& choice : choices) {
        wear(*this, choice.category, choice.number);
        wait(1);
        EXPECT_EQ(outfit(), choice.outfit);
    }
    EXPECT_EQ(timesHeard("Sounds/Level2/Magic zing.mp3"), std::ssize(choices));
    EXPECT_EQ(waitFor<Armature>().getMovement(), "pose");
}

TEST_F(DressUp, ThePanelSlidesOutBeforeItChangesAndEndsWhereTheLastTapWantsIt)
{
    tap("dress");
    wait(0.3f);
    EXPECT_TRUE(isItemPanelIn(*this));
    tap("top");
    EXPECT_FALSE(waitFor<CheckBox>("dress").isSelected());
    // After 0.2 seconds the old icons are still there, and after 0.65 the new ones are in place,
    // so the icons are swapped between those moments.
    wait(0.2f);
    EXPECT_EQ(firstIcon(), "Levels/Level6/icon/icon_dress1.png");
    wait(0.45f);
    EXPECT_EQ(firstIcon(), "Levels/Level6/icon/icon_top1.png");
    EXPECT_TRUE(isItemPanelIn(*this));

    // These taps come without a wait between them. The second tap on the same category closes the
    // panel, so it must end outside.
    for (const char* category : {"skirt", "shoes", "shoes"})
        tap(category);
    wait(1);
    EXPECT_FALSE(isItemPanelIn(*this));
    for (const char* category : {"top", "dress", "hair"})
        tap(category);
    wait(1);
    EXPECT_TRUE(isItemPanelIn(*this));
    EXPECT_EQ(firstIcon(), "Levels/Level6/icon/icon_hair1.png");
}

TEST_F(DressUp, TheCameraPulsesFromTheFirstItemOn)
{
    const Node& camera = waitFor("btn_ camera");
    EXPECT_FALSE(camera.hasActions());
    wear(*this, "dress", 2);
    // The second choice falls into the running pulse. If it started another from the enlarged
    // size, the widest box would exceed 1.1 times the content width, which does not grow with the
    // scale.
    wait(0.2f);
    wear(*this, "dress", 3);
    float widest = 0;
    const float rest = camera.getContentSize().width;
    for (int frame = 0; frame < 2 * kStepsPerSecond; ++frame, step())
        widest = std::max(widest, camera.getWorldBox().size.width);
    EXPECT_NEAR(widest / rest, 1.1, 0.005);
}

TEST_F(DressUp, TheCardShowsTheDayAndEndsTheLevelWhenItHasFlown)
{
    takePhotoAtNow(*this);
    EXPECT_EQ(waitFor<ImageView>("pic").getPictureName(), photoPath());
    EXPECT_EQ(textOf(*this, "text_name"), "Devov Udedozu");
    EXPECT_EQ(textOf(*this, "text_day"), namespaceKW::KWUtility::getYMD(kNow));
    EXPECT_FALSE(shown("btn_ camera"));

    // Brackets the end of the level: nothing is recorded 3.1 seconds after the photo, and all of
    // it is by 3.25.
    wait(3.1f);
    EXPECT_EQ(SavedGame::progress(), 0);
    wait(0.15f);
    EXPECT_EQ(SavedGame::progress(), 6);
    EXPECT_FALSE(shown("pic"));
    EXPECT_TRUE(heard("Sounds/guide/Lv6_finish.mp3"));
    wait(4.8f);
    EXPECT_TRUE(shown<GuideLayer>());
    waitFor<MapScene>({}, 1);
}

TEST_F(DressUp, FinishingNeverLowersTheProgress)
{
    SavedGame::recordFinishedLevel(7);
    pressCamera(*this);
    watchPhotoLeave(*this);
    EXPECT_EQ(SavedGame::progress(), 7);
}

TEST_F(DressUp, APhotoThatCannotBeSavedIsLoggedAndLeavesNothingAndTheLevelEnds)
{
    const auto entries = [] { return std::distance(fs::directory_iterator(files::writableFolder()), {}); };
    // A directory that already bears the photo's name makes writing the file fail. It is created
    // before the entries are counted, so any extra entry afterwards is a leftover of the failed
    // attempt.
    fs::create_directory(photoPath());
    const auto before = entries();
    takePhotoAtNow(*this);
    const auto errors = takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(kPhoto), std::string::npos);
    EXPECT_EQ(entries(), before);

    watchPhotoLeave(*this);
    EXPECT_EQ(SavedGame::progress(), 6);
}

TEST_F(DressUp, WithoutTheCardTheLevelEndsAtOnce)
{
    // Without its layout the card cannot fly, so the progress must be there without any wait,
    // while the photo is still stored.
    loseResource("UI/photoscreenshot.ExportJson");
    takePhotoAtNow(*this);

    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_TRUE(files::exists(photoPath()));
    EXPECT_EQ(SavedGame::progress(), 6);
    passGuide(*this, "level6-praise");
    waitFor<MapScene>();
}

TEST(DressUpInterrupted, LeavingAtAnyMomentIsCleanAndStoresNothing)
{
    expectCleanInterruptions(6, Interruption::Leave, playLevel6);
}

} // namespace
