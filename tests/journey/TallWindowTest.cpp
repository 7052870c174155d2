#include "AdapterScreen.h"
#include "engine/armature/Armature.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/View.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/tilemap/TileMap.h"
#include "moves/ClimbingMoves.h"
#include "moves/Journey.h"
#include "moves/RacingMoves.h"
#include "moves/TilesMoves.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <typeinfo>

using namespace engine;

namespace {

constexpr Size kDesignWindow{640, 960};
constexpr Size kTallWindow{640, 1422};

/// Where in the scene a picture lies, and what it shows: the same in every window.
std::string keyOf(const Node& node)
{
    std::string key;
    for (const Node* each = &node; each; each = each->getParent())
        key = typeid(*each).name() + (':' + each->getName()) + '/' + key;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        key += sprite->getPictureName();
    if (const auto* particles = dynamic_cast<const ParticleSystem*>(&node))
        key += particles->getFile();
    return key;
}

bool isSeen(const Node& node)
{
    for (const Node* each = &node; each; each = each->getParent()) {
        if (!each->isVisible() || each->getOpacity() == 0)
            return false;
    }
    return true;
}

/// What the node paints, in the world; empty for one that paints nothing of its own. Particles are taken where they
/// are let out.
Rect paintedBox(const Node& node)
{
    if (const auto* particles = dynamic_cast<const ParticleSystem*>(&node))
        return particles->getParticleCount() > 0 ? Rect{node.toWorld({}), {1, 1}} : Rect{};
    const bool paints = dynamic_cast<const Sprite*>(&node) || dynamic_cast<const NineSlice*>(&node) ||
                        dynamic_cast<const Label*>(&node) || dynamic_cast<const BitmapLabel*>(&node) ||
                        dynamic_cast<const ColorLayer*>(&node) || dynamic_cast<const TileMap*>(&node) ||
                        dynamic_cast<const Armature*>(&node);
    return paints ? node.getWorldBox() : Rect{};
}

/// Whether the node is a piece of a larger picture that reaches into the design box, as the tiles of a map or the
/// parts of a figure are.
bool isPieceOfPictureIn(const Node& node, const Rect& designBox)
{
    for (const Node* each = node.getParent(); each; each = each->getParent()) {
        if (paintedBox(*each).intersects(designBox))
            return true;
    }
    return false;
}

struct Painted {
    std::string key;
    Rect box;
    bool scenery = false;
};

/// What the player sees now; scenery is marked as such in the design box, and needs to spread from there.
std::vector<Painted> seenPictures(Harness& game, const Rect& designBox)
{
    std::vector<Painted> seen;
    for (const Node* node : game.allShown()) {
        const Rect box = paintedBox(*node);
        if (box.size.area() > 0 && isSeen(*node))
            seen.push_back({keyOf(*node), box, box.intersects(designBox) || isPieceOfPictureIn(*node, designBox)});
    }
    return seen;
}

/// Scenery fills whatever window it is in: the pictures that reach into the design box, their pieces, and the runs of
/// like pictures that continue them beyond its edge, as the lengths of a tree trunk do.
void spreadScenery(std::vector<Painted>& pictures)
{
    for (bool spread = true; std::exchange(spread, false);) {
        for (Painted& picture : pictures) {
            if (picture.scenery)
                continue;
            picture.scenery = std::ranges::any_of(pictures, [&](const Painted& other) {
                return other.scenery && other.key == picture.key && other.box.intersects(picture.box);
            });
            spread |= picture.scenery;
        }
    }
}

using Pictures = std::map<std::string, int>;

/// The pictures that the player would see if the window reached further up or down than it does.
Pictures waitingAboveOrBelow(Harness& game)
{
    const Rect window = View::get().getBounds();
    Pictures waiting;
    for (const Painted& picture : seenPictures(game, window)) {
        if (picture.box.minY() >= window.maxY() || picture.box.maxY() <= window.minY())
            ++waiting[picture.key];
    }
    return waiting;
}

/// The pictures seen wholly outside the design box, but for scenery.
Pictures seenOffTheDesignBox(Harness& game)
{
    const Rect window = View::get().getBounds();
    std::vector<Painted> pictures = seenPictures(game, {AdapterScreen::getInstance()->designOffset, kDesignSize});
    spreadScenery(pictures);
    Pictures seen;
    for (const Painted& picture : pictures) {
        if (!picture.scenery && picture.box.intersects(window))
            ++seen[picture.key];
    }
    return seen;
}

/// The games that only a start screen leads to.
constexpr std::pair<const char*, MiniGameResult (*)(Harness&)> kFurtherGames[] = {
    {"racing", playRacingGame}, {"climbing", playClimbingGame}, {"tiles", playTilesGame}};

/// Plays the whole game in that window, and the further games, and notes at each stage what the look finds.
std::map<std::string, Pictures> lookAtEveryStage(Size window, Pictures (*look)(Harness&))
{
    std::map<std::string, Pictures> found;
    const auto watch = [&](Game& game) {
        game.onStage = [&found, &game, look](const std::string& stage) { found[stage] = look(game); };
    };
    {
        Game game({.window = window});
        watch(game);
        for (const Leg& leg : journey())
            leg.play(game);
    }
    for (const auto& [screen, play] : kFurtherGames) {
        Game game({.window = window});
        watch(game);
        game.start(screen);
        play(game);
    }
    return found;
}

// What the design box's own window keeps out of sight by leaving it beyond its edges, a taller window must keep out
// of sight too: the player would see it waiting there. Edge-anchored pictures are in sight in both.
TEST(TallWindow, ShowsNothingThatTheDesignBoxKeepsOutOfSight)
{
    const auto waiting = lookAtEveryStage(kDesignWindow, waitingAboveOrBelow);
    const auto seen = lookAtEveryStage(kTallWindow, seenOffTheDesignBox);
    ASSERT_EQ(waiting.size(), seen.size()) << "the two journeys went through different stages";
    for (const auto& [stage, pictures] : seen) {
        for (const auto& [key, count] : pictures)
            EXPECT_FALSE(waiting.at(stage).contains(key)) << key << " at " << stage;
    }
}

} // namespace
