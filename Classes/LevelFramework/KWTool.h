#pragma once

#include "tools/Tool.h"

#include <map>

namespace engine {
class Armature;
}

/// A level's tool: it knows the named world rectangles that it has still to treat.
class KWTool : public Tool {
public:
    static KWTool* create(const std::string& defaultImage, const std::string& selectImage, const std::string& useImage);

    /// Takes the bones that its row names as the only targets: the bone itself for a count of 1, and the bones
    /// "name_1", "name_2"... for more. With no count, or no armature, nothing changes.
    void bindArmature(const engine::Armature* armature);
    /// Takes the node as the only target, under the row's bone name.
    void bindNode(const engine::Node* node);

    void addBoneRect(const engine::Armature* armature, const std::string& name);
    void addBoneRects(const engine::Armature* armature, const std::string& base, int count);
    /// The target is the node's box as it stands now, without its scale and rotation.
    void addNodeRect(const engine::Node* node, const std::string& name);
    /// A name that is there already keeps its rectangle.
    void addRect(const std::string& name, const engine::Rect& rect);
    void removeBoneRect(const std::string& name);
    void updateBoneRect(const std::string& name, const engine::Rect& rect);

    /// Empty for an unknown name.
    engine::Rect getBoneRect(const std::string& name) const;
    std::size_t getBoneRectCount() const { return targetRects.size(); }
    /// In the order of their names.
    const std::map<std::string, engine::Rect>& getTargetRects() const { return targetRects; }

    /// The tool's number among the step's real tools; -1 for a thing that only lies on the strip.
    int getToolTypeIdx() const { return toolTypeIdx; }
    void setToolTypeIdx(int index) { toolTypeIdx = index; }

private:
    std::map<std::string, engine::Rect> targetRects;
    int toolTypeIdx = 0;
};

/// Where a node is as a target: its content size from its lower-left corner in the world, unscaled and upright.
engine::Rect targetBoxOf(const engine::Node& node);

/// The name of a numbered bone: "line" and 3 give "line_3".
std::string numberedBone(const std::string& base, int number);
