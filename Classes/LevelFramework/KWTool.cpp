/*
 * Keeps a tool's remaining targets as a map from name to world rectangle. Binding clears the map
 * and fills it again from an armature or a node. The rectangles are snapshots, so a target that
 * moves needs updateBoneRect. CustomLevelLayer counts a tool as done when the map is empty.
 */
#include "LevelFramework/KWTool.h"

#include "engine/armature/Armature.h"
#include "engine/core/Log.h"

using namespace engine;

Rect targetBoxOf(const Node& node)
{
    return {node.toWorld({}), node.getContentSize()};
}

std::string numberedBone(const std::string& base, int number)
{
    return base + '_' + std::to_string(number);
}

KWTool* KWTool::create(const std::string& defaultImage, const std::string& selectImage, const std::string& useImage)
{
    return createWith<KWTool>(&KWTool::initTool, defaultImage, selectImage, useImage);
}

void KWTool::bindArmature(const Armature* armature)
{
    if (!armature || logicData.boneCount < 1)
        return;
    targetRects.clear();
    if (logicData.boneCount == 1)
        addBoneRect(armature, logicData.boneName);
    else
        addBoneRects(armature, logicData.boneName, logicData.boneCount);
}

// The node must not be null, as its box is read at once.
void KWTool::bindNode(const Node* node)
{
    targetRects.clear();
    addNodeRect(node, logicData.boneName);
}

void KWTool::addBoneRect(const Armature* armature, const std::string& name)
{
    // A bone without a display gets no rectangle, so the tool has one target fewer to treat.
    if (const Node* display = armature->display(name))
        addNodeRect(display, name);
    else
        logError("没有找到对应的骨骼! (%s)", name.c_str());
}

void KWTool::addBoneRects(const Armature* armature, const std::string& base, int count)
{
    for (int number = 1; number <= count; ++number)
        addBoneRect(armature, numberedBone(base, number));
}

void KWTool::addNodeRect(const Node* node, const std::string& name)
{
    logInfo("nodeName = %s", name.c_str());
    addRect(name, targetBoxOf(*node));
}

void KWTool::addRect(const std::string& name, const Rect& rect)
{
    if (!targetRects.emplace(name, rect).second)
        logInfo("此骨骼下已保存一个矩形区域,重复添加失败!");
}

void KWTool::removeBoneRect(const std::string& name)
{
    if (targetRects.erase(name) == 0)
        logInfo("没有在%s下找到要删除的区域", name.c_str());
}

void KWTool::updateBoneRect(const std::string& name, const Rect& rect)
{
    // Removal comes first because addRect refuses a name that is there. An unknown name is logged
    // and then added.
    removeBoneRect(name);
    addRect(name, rect);
}

Rect KWTool::getBoneRect(const std::string& name) const
{
    const auto found = targetRects.find(name);
    return found == targetRects.end() ? Rect{} : found->second;
}
