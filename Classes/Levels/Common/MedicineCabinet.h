#pragma once

#include "engine/armature/Armature.h"
#include "engine/render/ColorLayer.h"
#include "libs/vrk_extends/MoveSprite.h"

/// A popup in which a potion is brewed: of eight bottles, the orange, the purple and the red one are dragged onto the
/// big vial, in that order. The level has loaded the big vial's armature and the pours "vial_1" to "vial_3".
class MedicineCabinet : public engine::ColorLayer, public onTouchListener {
public:
    using Result = engine::Callback<void(bool potionMade)>;

    MedicineCabinet();
    /// Starts decoding the picture that shows as soon as a cabinet opens.
    static void preload();

    /// Heard once, just before the cabinet removes itself.
    void setFunc(Result function) { func = std::move(function); }

protected:
    /// Shows the cabinet; its bottles follow when their sheet has loaded.
    bool open(const std::string& bigVialArmature);

private:
    void touchBegan(MoveSprite* bottle, int tag) override;
    void touchMoved(MoveSprite* bottle, int tag) override;
    void touchEnded(MoveSprite* bottle, int tag) override;

    void loadEnd();
    void initSprite();
    void addBottles();
    void addCloseButton();
    /// Sets the bottle that is wanted next pulsing.
    void changeBottole();
    void setOtherBottlesEnabled(bool enabled);
    void refuse(MoveSprite* bottle);
    void doPourAnimation(int number);
    void fillBigVial(int number, engine::Armature* pour);
    void endPour(engine::Armature* pour);
    void close(bool potionMade);

    engine::Sprite* cabinet = nullptr;
    engine::Armature* bigVial = nullptr;
    std::vector<MoveSprite*> bottles;
    /// The bottles still to pour, the next one first.
    std::vector<MoveSprite*> recipeBottles;
    bool takesBottles = true;
    Result func;
};
