#pragma once

#include "Levels/Common/AlcoholSwab.h"
#include "Levels/Level3/Level3Step.h"

namespace namespaceKW {
class KWTouchableSprite;
}

/// The third step of the blood test, on her arm from close by: the tourniquet brings out the vein, the skin is
/// cleaned, and the needle fills a tube. The close-up stays beneath the next step.
class Level3_3 : public Level3Step {
public:
    static Level3_3* create(Level3* owner) { return engine::create<Level3_3>(owner); }
    /// Starts decoding the pictures that this step shows at once, while the one before is played.
    static void preload();
    bool init(Level3* owner);

    int getSceneIndex() const override { return 2; }

    void onToolDown(KWTool* tool, engine::Vec2 point) override;
    void onToolEnterRect(KWTool* tool, const std::string& target, engine::Vec2 point) override;
    void onToolMoveInRect(KWTool* tool, const std::string& target, engine::Vec2 point) override;
    void skip() override;

    /// The middle of the vein, in the world.
    engine::Vec2 getVeinCenter() const;
    /// She smiles in the mirror and wiggles her hand.
    void cheerUp();

private:
    bool initModel();
    bool initToolPage();
    void initSpecialTools();
    void showCloseUp();

    void setupTape(KWTool* tourniquet);
    void fastenTape(KWTool* tourniquet);
    void showHand(KWTool* tourniquet);
    void rubVein(KWTool* tourniquet);
    void insertNeedle(KWTool* needle);
    void fillTube(KWTool* tube);
    void showShelf(KWTool* tube);
    void goTo1_4();

    engine::Sprite* bodySprite = nullptr;
    /// What moves in the close-up: her hand, her face in the mirror, and the crab.
    engine::Armature* closeUpArmature = nullptr;
    namespaceKW::KWTouchableSprite* tourniquetSprite = nullptr;
    namespaceKW::KWTouchableSprite* arterySprite = nullptr;
    engine::Sprite* alcoholPatch = nullptr;
    engine::Sprite* handSprite = nullptr;
    engine::Armature* needleArmature = nullptr;
    engine::Armature* shelfArmature = nullptr;
    AlcoholSwab alcohol{*this};
};
