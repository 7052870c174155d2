#pragma once

#include <string>

class CustomLevelLayer;
class KWTool;
namespace engine {
class Armature;
class Node;
} // namespace engine

/// Cleaning the skin before a needle: "alcoholBottle" is tapped open, "swab" is dipped into it and comes back as
/// "swab_cotton", and that is rubbed over the skin until the wet patch shows.
///
/// The step loads the armature "AlcoholBottle", has the two tools next to each other in its table, and passes on its
/// tool hooks, which ignore every other tool.
class AlcoholSwab {
public:
    /// The place to clean.
    struct Skin {
        /// The wet swab's target, and its name.
        const engine::Node* target = nullptr;
        std::string targetName;
        /// What the rubbing brings out, from transparent.
        engine::Node* patch = nullptr;
    };

    explicit AlcoholSwab(CustomLevelLayer& owner) : step(owner) {}

    /// For the step's `init`, once the strip is built: its pages have not been spread out by then.
    void prepare(Skin place);

    /// Follows the step's base handling.
    void onToolDown(KWTool* tool);
    void onToolEnterRect(KWTool* tool);
    /// True on the move that completes the patch. The swab is then counted, the bottle is gone and the next tool has
    /// its turn; the caller scrolls the strip.
    bool onToolMoveInRect(KWTool* tool);

private:
    void changeBottlelToArmature(KWTool* bottle);
    void updateSwabTool(KWTool* swab);

    CustomLevelLayer& step;
    Skin skin;
    engine::Armature* bottleArmature = nullptr;
};
