/*
 * Lets the player use three tools on the patient, then hands the level to Level3_3. The strip's
 * tools are bound to her bones. onToolEnterRect starts the thermometer or the stethoscope, while
 * the ice bag works through repeated moves in onToolMoveInRect. The first two are swapped for
 * pictures on the tools layer, go on by timers and animation callbacks, and reset that layer
 * before their tool is finished. skip() leaves through goTo1_3, which tidies the patient's bones
 * because Level3_3 goes on using her.
 */
#include "Levels/Level3/Level3_2.h"

#include "AdapterScreen.h"
#include "AudioHelper.h"
#include "Levels/Common/RubSound.h"
#include "Levels/Level3/Level3_3.h"
#include "Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "libs/vrk_extends/KWUtility.h"

using namespace engine;

namespace {

constexpr auto kToolTable = "Levels/Level3/level1_2_tools.csv";
constexpr auto kWeatherglass = "weatherglass";
constexpr auto kIcebag = "icebag";
constexpr auto kEchometer = "echometer";

constexpr Vec2 kThermometerPlace{450, 700};
constexpr auto kBeepSound = "Sounds/Level2/thermometer.mp3";
constexpr auto kReadingFont = "Levels/Level3/fonts/Dimbo.ttf";
constexpr float kReadingSize = 42;
constexpr Color kReadingColor{255, 100, 24};
constexpr Vec2 kReadingPlace{60, 38};
constexpr auto kFirstReading = "96.8";
// In tenths of a degree: 975 is shown as 97.5 and 985 as 98.5. The opening 96.8 stands until the
// first reading replaces it.
constexpr int kLowestTenths = 975;
constexpr int kHighestTenths = 985;
// Twenty readings 0.1 seconds apart take 2 seconds. With kResultSeconds added, endReading comes
// after about 3.
constexpr int kReadings = 20;
constexpr float kReadingSeconds = 0.1f;

constexpr auto kFever = "fever";
constexpr auto kFlushedCheeks = "flush";
constexpr float kCoolingPerRub = 2;
constexpr float kIcebagArrowInset = 30;

constexpr auto kHeartbeat = "heartbeat";
constexpr auto kHeartSound = "Sounds/Level1/heart.mp3";
// An anchor, in shares of the picture's width and height: this point of the picture lies on the
// middle of the target.
constexpr Vec2 kChestPiece{0.6f, 0.95f};
constexpr Vec2 kBesideChest{150, 0};
constexpr float kFirstBeatDelay = 0.2f;

/// How long the thermometer and the monitor show their result.
constexpr float kResultSeconds = 1;

} // namespace

bool Level3_2::init(Level3* owner)
{
    Level3_3::preload();
    if (!initStep(owner, {kHeartbeat}))
        return false;
    initToolPage();
    return true;
}

void Level3_2::initToolPage()
{
    initToolStrip({.table = kToolTable, .y = kStripY});
    bindTools(patient());
}

void Level3_2::onExit()
{
    // The step can be left in the middle of a reading, before endReading has silenced the beep. If
    // the thermometer was never used, the id is still kNoSound.
    AudioHelper::getInstance()->stopSound(beeping);
    Level3Step::onExit();
}

// The tools

void Level3_2::onToolDown(KWTool* tool, Vec2 point)
{
    Level3Step::onToolDown(tool, point);
    if (tool->getName() == kEchometer) {
        dismissIndicator();
        setBoneVisible(patient(), kHeartMark, 0, true);
    } else if (tool->getName() == kIcebag) {
        dismissIndicator();
        const Rect fever = tool->getBoneRect(tool->getBoneName());
        // The arrow is measured from the target's left edge: with that edge at 200 it stands at x
        // 230, half way up.
        showIndicator({fever.minX() + kIcebagArrowInset, fever.midY()}, DIRECTION_RIGHT);
    }
}

void Level3_2::onToolUp(KWTool* tool, Vec2 point)
{
    Level3Step::onToolUp(tool, point);
    // Runs for whichever tool is let go, so the mark doesn't outlast the drag that showed it.
    setBoneVisible(patient(), kHeartMark, 0, false);
}

void Level3_2::onToolEnterRect(KWTool* tool, const std::string&, Vec2)
{
    if (tool->getName() == kWeatherglass)
        setupThermometer(tool);
    else if (tool->getName() == kEchometer)
        listenToHeart(tool);
}

void Level3_2::onToolMoveInRect(KWTool* tool, const std::string& target, Vec2 point)
{
    if (tool->getName() != kIcebag)
        return;
    playRubSound();
    // Both bones fade with each move, but the target alone decides when the work is done; the
    // result for the cheeks is ignored.
    fadeBone(patient()->getBone(kFlushedCheeks), kCoolingPerRub);
    if (fadeBone(patient()->getBone(target), kCoolingPerRub) > 0)
        return;

    react(patient(), "relieved");
    // The finger is still down at this point, so the target is removed and the release is carried
    // out by hand before the tool is finished.
    tool->removeBoneRect(target);
    onToolUp(tool, point);
    finishTool(tool);
}

/// Swaps the tool for a picture of it on its target, and returns the middle of that.
Vec2 Level3_2::placeOnPatient(KWTool* tool, const char* frame, Vec2 anchor)
{
    const Vec2 place = spendTool(tool);
    Sprite* picture = Sprite::createWithFrame(frame);
    picture->setAnchor(anchor);
    picture->setPosition(place);
    add2ToolsLayer(picture);
    playSound(sounds::kPlace);
    return place;
}

// The temperature

void Level3_2::setupThermometer(KWTool* weatherglass)
{
    placeOnPatient(weatherglass, "weatherglass_U.png", anchor::kRight);
    react(patient(), "measured");
    beeping = AudioHelper::getInstance()->playSound(kBeepSound, true);

    Label* temperatureLabel =
        Label::create(kFirstReading, {.font = kReadingFont, .size = kReadingSize, .color = kReadingColor});
    temperatureLabel->setName("temperature");
    temperatureLabel->setPosition(kReadingPlace);
    const auto read = [temperatureLabel] {
        const int tenths = namespaceKW::KWUtility::getRandNum(kLowestTenths, kHighestTenths);
        temperatureLabel->setText(format("%.1f", tenths / 10.0));
    };
    // The label carries the timer as well as the text: it waits and reads twenty times, rests on
    // the last value, then calls endReading.
    temperatureLabel->run(sequence(repeat(kReadings, sequence(delay(kReadingSeconds), call(read))),
                                   delay(kResultSeconds), call([=, this] { endReading(weatherglass); })));

    Sprite* thermometer = Sprite::createWithFrame("thermometer.png");
    thermometer->setPosition(designPoint(kThermometerPlace));
    thermometer->addChild(temperatureLabel);
    add2ToolsLayer(thermometer);
}

void Level3_2::endReading(KWTool* weatherglass)
{
    weatherglass->setVisible(true);
    resetToolsLayer();
    AudioHelper::getInstance()->stopAllSound();
    finishTool(weatherglass);
}

// The heart

void Level3_2::listenToHeart(KWTool* echometer)
{
    const Vec2 chest = placeOnPatient(echometer, "echometer_U.png", kChestPiece);
    react(patient(), "listened");

    Armature* heartbeat = Armature::create(kHeartbeat);
    heartbeat->setName(kHeartbeat);
    heartbeat->setPosition(chest + kBesideChest);
    add2ToolsLayer(heartbeat);
    heartbeat->play("Animation1", Loop::Once);
    // Paused in the same call that started it, so it stands still for 0.2 seconds and then moves
    // off together with the sound.
    heartbeat->pause();
    heartbeat->runAfter(kFirstBeatDelay, [heartbeat] {
        heartbeat->resume();
        playSound(kHeartSound);
    });
    heartbeat->onComplete([=, this](const std::string&) {
        runAfter(kResultSeconds, [=, this] {
            echometer->setVisible(true);
            resetToolsLayer();
            // The other two tools end in finishTool. This ending relies on the stethoscope being
            // the last one.
            finishLastTool(echometer);
        });
    });
}

// Leaving

void Level3_2::skip()
{
    Level3Step::skip();
    goTo1_3();
}

void Level3_2::goTo1_3()
{
    // A skipped step leaves her as well as a finished one.
    for (const char* bone : {kFever, kFlushedCheeks, kHeartMark})
        setBoneVisible(patient(), bone, 0, false);
    // Level3_3 stays visible beneath its successor, but this step hides itself before it hands
    // over.
    setVisible(false);
    handOverTo(Level3_3::create(ownerLevel));
}
