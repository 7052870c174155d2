#pragma once

#include "engine/core/Callback.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"

#include <map>

namespace namespaceKW {

/// Shows a picture only through a movable lens, and reports the targets that come to lie under the lens. It belongs at
/// the origin of a layer that covers the window.
class KWFilter : public engine::Node {
public:
    /// Takes the target's name and the lens's box in the world.
    using OverlapListener = std::function<void(const std::string& name, const engine::Rect& lens)>;

    /// `stencil` is the shape of the lens. Each of these gives null when a picture is missing.
    static KWFilter* create(engine::Sprite* stencil, engine::Sprite* content);
    static KWFilter* createWithFrameName(const std::string& stencilFrame, const std::string& contentFrame);
    static KWFilter* createWithPath(const std::string& stencilFile, const std::string& contentFile);
    bool init(engine::Sprite* lens, engine::Sprite* picture);
    bool initWithFrameName(const std::string& stencilFrame, const std::string& contentFrame);
    bool initWithPath(const std::string& stencilFile, const std::string& contentFile);

    /// Adds a decoration that travels with the lens from wherever the caller places it.
    void addFilterEffect(engine::Sprite* effect);
    void setAlphaThreshold(float threshold) { clippingNode->setAlphaThreshold(threshold); }
    void setInverted(bool inverted) { clippingNode->setInverted(inverted); }

    /// Moves the lens, keeping it in the window, and reports the first target by name that is then found.
    void move(engine::Vec2 delta);

    /// Adds a target, in world points. A name that is already there keeps its rectangle.
    void addCheckRect(const std::string& name, const engine::Rect& rect);
    /// Adds a target where the node is now.
    void addCheckObject(const std::string& name, const engine::Node* node);
    void removeCheckRect(const std::string& name) { checkRects.erase(name); }
    int getCheckCount() const { return static_cast<int>(checkRects.size()); }
    bool isCheckListEmpty() const { return checkRects.empty(); }

    /// Also turns the search on. A target is reported on every move until it is removed, which the listener may do.
    void setOverlapListener(OverlapListener listener);
    bool getOverlapEnable() const { return overlapEnable; }
    void setOverlapEnable(bool on) { overlapEnable = on; }

    engine::ClippingNode* getClippingNode() const { return clippingNode; }
    /// Its position is that of the lens, from the middle of the window.
    engine::Sprite* getStencil() const { return stencil; }
    engine::Sprite* getContent() const { return content; }
    engine::Sprite* getFilterEffect() const { return filterEffect; }

private:
    void reportFoundTarget();

    engine::ClippingNode* clippingNode = nullptr;
    engine::Sprite* stencil = nullptr;
    engine::Sprite* content = nullptr;
    engine::Ref<engine::Sprite> filterEffect;
    engine::Vec2 lensMin, lensMax; // The bounds of the lens's position.
    std::map<std::string, engine::Rect> checkRects;
    float maxArea = 0; // Of the lens and all targets ever added.
    engine::Callback<void(const std::string&, const engine::Rect&)> overlapCallback;
    bool overlapEnable = false;
};

} // namespace namespaceKW
