#pragma once

#include "moves/ItemPanelMoves.h"
#include "moves/LevelMoves.h"

/// Swipes the strip by that many pages, onwards or, below 0, back, and lets it settle.
void swipeStrip(Harness& game, int pages);
/// The lipstick of that number, counted from 1, whichever page it is on.
KWTool& lipstick(Harness& game, int number);
/// Takes up a tool that is in view and scribbles to and fro over that share of its target, from the left. The finger
/// stays down.
void scribbleWith(Harness& game, const KWTool& tool, float share = 1);

/// Which of each kind of make-up to put on, counted from 1.
struct Look {
    int lens = 2;
    int eyeliner = 6;
    int eyeshadow = 4;
    int lashes = 2;
    int blush = 1;
    int lipstick = 2;
};

/// From the first page of the strip, puts on all six kinds.
void makeUp(Harness& game, const Look& look = {});
/// Plays the make-up from its guide to the map.
void playLevel5(Harness& game);
