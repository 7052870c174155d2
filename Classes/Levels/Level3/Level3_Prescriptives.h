#pragma once

#include "Levels/Common/MedicineCabinet.h"

/// The cabinet in which the mana stone is brewed.
class Level3_Prescriptives : public MedicineCabinet {
public:
    static constexpr auto kBigVial = "big_vial_lv3";

    static Level3_Prescriptives* create() { return engine::create<Level3_Prescriptives>(); }
    bool init() { return open(kBigVial); }
};
