/*
 * Finds the leaves by their picture and by their tag, which holds the row, and hops by tapping one
 * in row 1.
 */
#include "moves/HoppingMoves.h"

#include "engine/render/Sprite.h"
#include "layers/VisibleRect.h"

using namespace engine;

std::vector<Node*> leavesInRow(Harness& game, int row)
{
    std::vector<Node*> leaves;
    for (Sprite* sprite : game.allShown<Sprite>()) {
        // Each match goes in at the front, so the list runs against the order of allShown.
        if (sprite->getPictureName() == "heye.png" && sprite->getTag() == row)
            leaves.insert(leaves.begin(), sprite);
    }
    return leaves;
}

void hopOnto(Harness& game, const Node& leaf)
{
    game.tap(leaf);
    game.waitFor("frog");
}

void hop(Harness& game, int count)
{
    for (int done = 0; done < count; ++done)
        hopOnto(game, *leavesInRow(game, 1).at(0));
}

void tapWater(Harness& game)
{
    const Rect leaf = leavesInRow(game, 0).at(0)->getWorldBox();
    // Aims one leaf's width towards the middle of the window, so that the tap stays inside it.
    const float side = leaf.center().x > VisibleRect::center().x ? -1 : 1;
    game.tap(leaf.center() + Vec2{side * leaf.size.width, 0});
}

MiniGameResult playHoppingGame(Harness& game)
{
    passTips(game, "hopping");
    hop(game, 31);
    game.wait(1);
    // A bare tap instead of hopOnto, which would wait for the landing and miss the stage in
    // mid-hop.
    game.tap(*leavesInRow(game, 1).at(0));
    game.step(2);
    game.stage("hopping-hop");
    game.wait(1);
    game.stage("hopping-play");
    tapWater(game);
    game.wait(0.1f);
    game.stage("hopping-splash");
    return waitForGameOver(game, "hopping");
}
