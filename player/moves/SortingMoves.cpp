/*
 * Plays the sorting game by swiping the lowest toy towards the sprite that shares its name, one
 * toy after another. Each swipe is worked out afresh from what is on screen, so the column has to
 * settle between swipes.
 */
#include "moves/SortingMoves.h"

#include "engine/render/Sprite.h"
#include "layers/VisibleRect.h"

using namespace engine;

std::vector<Armature*> toysInColumn(Harness& game)
{
    auto toys = game.allShown<Armature>();
    std::erase_if(toys, [](const Armature* toy) { return toy->getScaleX() < 1; });
    std::ranges::sort(toys, {}, [](const Armature* toy) { return toy->getPosition().y; });
    return toys;
}

std::vector<Node*> openBoxes(Harness& game)
{
    std::vector<Node*> boxes;
    for (Sprite* sprite : game.allShown<Sprite>()) {
        if (sprite->getPictureName().starts_with("Box_"))
            boxes.push_back(sprite);
    }
    return boxes;
}

Vec2 swipeToBox(Harness& game)
{
    constexpr float kLowestToyY = 297;
    const Node& box = game.waitFor<Sprite>(toysInColumn(game).at(0)->getName());
    // Only the offset counts, as the swipe itself starts elsewhere: a box 200 left of the centre
    // line at height 497 gives (-200, 200).
    return box.getWorldCenter() - Vec2{VisibleRect::center().x, kLowestToyY};
}

void swipe(Harness& game, Vec2 by)
{
    game.press(VisibleRect::center());
    game.moveFinger(game.finger() + by);
    game.release();
}

void sortToys(Harness& game, int count)
{
    for (int sorted = 0; sorted < count; ++sorted) {
        swipe(game, swipeToBox(game));
        game.wait(0.3f);
    }
}

MiniGameResult playSortingGame(Harness& game)
{
    passTips(game, "sorting");
    game.stage("sorting-start");
    sortToys(game, 19);
    game.wait(0.5f);
    game.stage("sorting-play");
    // The twentieth toy is not waited for, so the next stage shows it a few frames after its
    // swipe.
    swipe(game, swipeToBox(game));
    game.step(4);
    game.stage("sorting-flight");
    return waitForGameOver(game, "sorting");
}
