#pragma once

#include "LevelFramework/ToolsPopup.h"
#include "engine/render/Texture.h"

/// Ends a step: springs open, ticks off the tools that were used, and leads on with its OK button. After a skip it can
/// also be closed, to play on.
class FinishLayer : public ToolsPopup {
public:
    static FinishLayer* create(CustomLevelLayer* step, bool inOrder);
    /// Loads the popup's pictures ahead, so that they are decoded by the time it opens. They stay while they are kept.
    static std::vector<engine::Ref<engine::Texture>> preloadPictures();
    /// Before `init`: whether the marks follow the step's count of done tools, or its flag for each tool.
    void setInOrder(bool byCount) { inOrder = byCount; }
    bool init(CustomLevelLayer* step);

private:
    void onEnter() override;
    void uiButtonCallback(engine::Widget* sender, engine::TouchEvent event) override;

    void playEnterAnim();
    void playCoinAnim();
    /// Gives the buttons that answer the popup a look: that of waiting, or of waking once they work.
    void forEachAnswer(void (*look)(engine::Node&)) const;
    void saveAndSkip();

    CustomLevelLayer* level = nullptr;
    engine::Node* box = nullptr;
    std::vector<engine::Node*> pendingMarks;
    bool inOrder = true;
    bool enterAnimPlayed = false;
};
