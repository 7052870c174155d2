#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <vector>

/// What a tool is meant to treat, and what it gives off.
struct ToolBean {
    std::string boneName;
    int boneCount = 0;
    std::string particle;
};

/// The names of a tool's little animations, one for each moment; see ToolEffects.h.
struct ToolEffectNames {
    std::string atRest;
    std::string beforeUse;
    std::string inUse;
    std::string afterUse;
    std::string onClick;
};

/// One row of a tool table. docs/tools.md describes the columns.
struct ToolRow {
    std::string name;
    std::string defaultImage;
    std::string selectImage;
    std::string useImage;
    engine::Vec2 anchor;
    engine::Vec2 dragPoint;
    engine::Vec2 responsePoint;
    engine::Vec2 actionPoint;
    engine::Vec2 offset;
    ToolBean bean;
    ToolEffectNames effects;
    std::string logic;
    int page = 1;
    bool isTool = true;
};

/// Reads a tool table. An unreadable or malformed one is logged and gives nothing.
std::optional<std::vector<ToolRow>> readToolTable(const std::string& file);
