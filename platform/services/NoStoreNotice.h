#pragma once

#include "layers/RZLayer.h"

/// Tells the player that this build has no app store to open. A tap anywhere or the back key closes it.
class NoStoreNotice : public RZLayer {
public:
    /// Shows the notice over the running scene, unless it is there already.
    static void show();

    bool init() override;
    bool onBackKeyDown() override;

private:
    bool backKeyHeld_ = false;
};
