#pragma once

#include "LevelFramework/KWTool.h"
#include "support/Harness.h"

// The moves that every level step has in common.

/// Waits for a guide, marks the stage and taps the guide away.
void passGuide(Harness& game, const std::string& stage);

/// Waits until the tool of that name can be pressed: it is shown, enabled and at rest in the window.
KWTool& waitForTool(Harness& game, const std::string& name);
void tapTool(Harness& game, const std::string& name);
/// Presses the tool and pulls it a little, so that its use begins and its arrows show. The finger stays down.
KWTool& pickUpTool(Harness& game, const std::string& name);
/// Moves the finger until the tip of the held tool is on the point, or the step has taken the tool away. The finger
/// stays down.
void bringTipTo(Harness& game, const KWTool& tool, engine::Vec2 point);
/// Brings the tip of the held tool to the middle of its first target. The finger stays down.
void bringToTarget(Harness& game, const KWTool& tool);
/// Picks the tool up, brings it to its first target and lets go. With a stage, marks the moment before the journey.
void useTool(Harness& game, const std::string& name, const std::string& stage = {});
/// Picks the tool up and rubs its first target until that is treated.
void rubWithTool(Harness& game, const std::string& name, const std::string& stage = {});

/// Waits until the finish popup has ticked off its tools, marks the stage, and taps OK.
void acceptFinish(Harness& game, const std::string& stage = {});
/// Skips the step with its button, up to and including the finish popup's OK.
void skipStep(Harness& game);
/// Skips the steps that are left, up to and including the last one's OK.
void skipEveryStep(Harness& game);
/// Leaves with the map button and waits for the map.
void leaveForMap(Harness& game);
/// From the last step's finish popup on: OK, the closing guide, the fireworks and the map. Marks the stages
/// "<level>-finish", "<level>-praise" and "<level>-fireworks".
void watchLevelEnd(Harness& game, const std::string& level);

enum class Interruption { Skip, Leave };

/// Starts the level afresh for every two seconds that `play` takes to play it from its guide on, and breaks off at that
/// moment, whatever is going on: by skipping every step that is left, or with the map button. Each time the map must
/// come back, with nothing logged, nothing still sounding and no more progress stored than `progressAfterSkip`.
void expectCleanInterruptions(int level, Interruption how, const std::function<void(Harness&)>& play,
                              int progressAfterSkip = 0);
