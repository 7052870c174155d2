#pragma once

#include "Levels/Common/MedicineCabinet.h"

/// The cabinet in which the magic fog is brewed. It loads its own armatures, and drops them when it goes.
class Level1_index : public MedicineCabinet {
public:
    ~Level1_index() override;

    static Level1_index* create() { return engine::create<Level1_index>(); }
    bool init();
};
