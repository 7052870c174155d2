/*
 * Plays the dress-up by opening one category after another, putting on an item from each, and
 * taking the photo that ends the level.
 */
#include "moves/Level6Moves.h"

#include "FrontEnd/MapScene.h"
#include "engine/ui/CheckBox.h"
#include "moves/ItemPanelMoves.h"
#include "moves/LevelMoves.h"

using namespace engine;

void wear(Harness& game, const std::string& category, int number)
{
    // A category that is already open is not tapped again; its items are there for chooseItem.
    if (const auto& box = game.waitFor<CheckBox>(category); !box.isSelected())
        game.tap(box);
    chooseItem(game, number);
}

void pressCamera(Harness& game)
{
    game.tap("btn_ camera");
}

void watchPhotoLeave(Harness& game)
{
    // Lets the photo card fly for a second before the stage is marked.
    game.wait(1);
    game.stage("level6-photo");
    passGuide(game, "level6-praise");
    game.waitFor<MapScene>();
}

void playLevel6(Harness& game)
{
    passGuide(game, "level6-guide");
    const std::pair<std::string, int> choices[] = {{"top", 2}, {"skirt", 3}, {"shoes", 8}, {"hair", 3}, {"dress", 2}};
    for (const auto& [category, number] : choices) {
        wear(game, category, number);
        game.wait(0.3f);
        game.stage("level6-" + category);
    }
    pressCamera(game);
    watchPhotoLeave(game);
}
