/*
 * Runs a whack-a-mole round on nine holes and one hammer that is shared by all strikes. Once the
 * clock runs, a timer keeps filling a random free hole with a mole or a bomb, and the hole then
 * plays its own course of appearing, waiting and leaving. A touch is matched to a hole, whose type
 * and state decide what the strike does. A mole brings points, while a bomb ends the play and
 * opens the final popup after a delay.
 */
#include "MiniGames/Mole/Mouse.h"

#include "AdapterScreen.h"
#include "MiniGames/Mole/MouseHole.h"
#include "engine/armature/Armature.h"
#include "libs/vrk_extends/KWUtility.h"

using namespace engine;
using namespaceKW::KWUtility;

namespace {

constexpr auto kBackground = "MiniGames/Mouse/mouse_bg.png";
constexpr auto kArmatureFile = "MiniGames/Mouse/Whac_A_Mole/Whac_A_Mole.ExportJson";
constexpr auto kArmature = "Whac_A_Mole";
constexpr auto kBombSound = "MiniGames/Sounds/mouse/bomb.mp3";
constexpr auto kHitSound = "MiniGames/Sounds/mouse/drum_hit.mp3";
constexpr std::array CHARACTER_NAME_LIST{"A", "B", "C"};

constexpr Vec2 kFirstHole{120, 380};
constexpr int kColumns = 3;
constexpr float kHoleSpacing = 200;
constexpr float kHoleScale = 0.7f;
constexpr int kHoleZ = 50;

constexpr Vec2 kHammerOffset{50, 0};
constexpr float kHammerScale = 0.8f;
constexpr int kHammerZ = 200;

constexpr float kSpawnSeconds = 0.5f;
constexpr int kMolesInTen = 6;
constexpr int kPointsPerHit = 5;
constexpr float kExplosionSeconds = 2;

} // namespace

bool Mouse::init()
{
    // The armature file is the chooser's to drop, which shows a mole on a button.
    if (!initWithUI() || !ArmatureLibrary::get().load(kArmatureFile))
        return false;
    setBackground(kBackground);
    preloadSounds({kBombSound, kHitSound});
    // A hit's points are shown as a number.
    prepareGainLabel();
    setTouchEnable({.began = [this](const Touch& touch) { return onTouchBegan(touch.location); }});
    return initHoles() && initHammer();
}

bool Mouse::initHoles()
{
    int index = 0;
    for (MouseHole*& hole : holes) {
        hole = MouseHole::create(kArmature);
        if (!hole)
            return false;
        // Index 5 gives row 1 and column 2, so the hole stands at 120 + 2 * 200 = 520 and 380 +
        // 200 = 580 in design points.
        const auto [row, column] = std::div(index, kColumns);
        const Vec2 cell{static_cast<float>(column), static_cast<float>(row)};
        hole->setPosition(designPoint(kFirstHole + cell * kHoleSpacing));
        hole->setScale(kHoleScale);
        // The holes take the z orders 50 to 58, all below the hammer's 200.
        addToContentLayer(hole, kHoleZ + index++);
    }
    return true;
}

bool Mouse::initHammer()
{
    hammer = Armature::create(kArmature);
    if (!hammer)
        return false;
    hammer->setName("hammer");
    hammer->setScale(kHammerScale);
    hammer->setVisible(false);
    // The one hammer is hidden after its blow, and `showHammer` brings it back for the next.
    hammer->onComplete([this](const std::string&) { hammer->setVisible(false); });
    addToContentLayer(hammer, kHammerZ);
    return true;
}

void Mouse::gameStart()
{
    every(kSpawnSeconds, "generateGears", [this] { generateGears(); });
    // Brings the first mole or bomb out at once, without waiting for the timer.
    generateGears();
}

void Mouse::generateGears()
{
    MouseHole* hole = pickFreeHole();
    // With all nine holes busy, this turn is skipped.
    if (!hole)
        return;
    // Of the numbers 1 to 10, 1 to 6 bring a mole and 7 to 10 a bomb.
    if (KWUtility::getRandNum(1, 10) > kMolesInTen) {
        hole->setHole(MOUSE_HOLE_BOMB, "bomb_appear", "bomb_disappear", "bomb_boom");
    } else {
        const std::string name = CHARACTER_NAME_LIST[KWUtility::getRandNum(std::ssize(CHARACTER_NAME_LIST) - 1)];
        hole->setHole(MOUSE_HOLE_CHARACTER, name + "_appear", name + "_disappear", name + "_stun");
    }
    hole->appear();
}

MouseHole* Mouse::pickFreeHole() const
{
    const int count = static_cast<int>(holes.size());
    const int first = KWUtility::getRandNum(count - 1);
    // Starts at a random hole and wraps around, so that a free one is found if there is any: from
    // 7 the order is 7, 8, 0, 1 and on to 6.
    for (int i = 0; i < count; ++i) {
        MouseHole* hole = holes[(first + i) % count];
        if (hole->getHoleState() == HOLE_NORMAL)
            return hole;
    }
    return nullptr;
}

bool Mouse::onTouchBegan(Vec2 point)
{
    const auto hit = std::ranges::find_if(holes, [&](MouseHole* hole) { return hole->getHitBox().contains(point); });
    if (hit == holes.end())
        return false;
    strike(*hit);
    return true;
}

void Mouse::strike(MouseHole* hole)
{
    showHammer(hole);
    const HoleState state = hole->getHoleState();
    // A hole keeps its type after it has emptied, so the state must be checked too. A blow on an
    // emptied mole hole still sounds but scores nothing, and neither does a second blow on a
    // stunned mole. A bomb also goes off while it is leaving.
    const bool isUp = state == HOLE_APPEAR || state == HOLE_WAIT;
    if (hole->getHoleType() == MOUSE_HOLE_CHARACTER) {
        playSound(kHitSound);
        if (isUp)
            touchCharacter(hole);
    } else if (hole->getHoleType() == MOUSE_HOLE_BOMB && (isUp || state == HOLE_DISAPPEAR)) {
        touchBomb(hole);
    }
}

void Mouse::showHammer(const MouseHole* hole)
{
    hammer->setVisible(true);
    hammer->setPosition(hole->getPosition() + kHammerOffset);
    hammer->play("hammer", Loop::Once);
}

void Mouse::touchCharacter(MouseHole* hole)
{
    hole->onhit();
    addScore(kPointsPerHit);
    showLabel(kPointsPerHit, hole->getPosition());
}

void Mouse::touchBomb(MouseHole* hole)
{
    playSound(kBombSound);
    hole->onhit();
    gameOver();
    // The delay leaves the explosion on view before the popup covers it.
    runAfter(kExplosionSeconds, [this] { popupFinishLayer(); });
}
