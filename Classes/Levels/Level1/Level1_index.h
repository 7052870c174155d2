#pragma once

#include "Levels/Common/MedicineCabinet.h"

#include <string>
#include <vector>

/// The cabinet in which the magic fog is brewed. It loads its own armatures, and drops them when it goes.
class Level1_index : public MedicineCabinet {
public:
    ~Level1_index() override;

    static Level1_index* create() { return engine::create<Level1_index>(); }
    bool init();

    /// Its armature files, which the level loads with its own, so that their pictures are decoded before it opens.
    static std::vector<std::string> armatureFiles();
};
