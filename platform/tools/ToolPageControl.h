#pragma once

#include "engine/core/Callback.h"
#include "tools/Tool.h"

/// The strip of tools: pages as wide as the window, side by side, of which one is in view.
class ToolPageControl : public engine::Node {
public:
    /// Builds the strip from a tool table, through the tool manager. Each page lays its tools out from
    /// `startPos`, `xSpan` apart. Only the first tool is enabled. Null when the table or an image cannot be read.
    static ToolPageControl* create(const std::string& csvPath, float height, engine::Vec2 startPos, float xSpan);
    bool init(const std::string& csvPath, float height, engine::Vec2 startPos, float xSpan);

    /// Whether the player can swipe from page to page; on at first.
    void setCanDrag(bool canDrag) { canDrag_ = canDrag; }
    /// Shows a dot for each page under the strip, from two picture files.
    void setIndicate(const std::string& normalImage, const std::string& selectedImage);

    /// Until the strip's first frame in the scene every page lies where the first does, so a box taken from a tool
    /// then is where that tool will be when its page is in view.
    const std::vector<engine::Node*>& getPages() const { return pages_; }
    /// The page in view or being scrolled to, from 0.
    int getCurPageIndex() const { return currentPage_; }
    /// Slides to a page counted from 1, then calls `arrived` with that number. Does nothing for a page that is not
    /// there.
    void scrollToPage(int page, float seconds, std::function<void(int)> arrived = nullptr);

    /// In row order.
    std::vector<engine::Ref<Tool>> tools;
    /// A swipe has begun on this page index.
    engine::Callback<void(int)> scrollBeganCallback;
    /// The strip has settled on this page index.
    engine::Callback<void(int)> scrollEndCallback;

private:
    void update(float seconds) override;

    int getPageCount() const { return static_cast<int>(pages_.size()); }
    float reelPositionOf(int index) const;
    void addPage();
    void listenForSwipes();
    void swipe(const engine::Touch& touch);
    void endSwipe(float travel);
    void refreshDots();

    engine::Node* reel_ = nullptr;
    std::vector<engine::Node*> pages_;
    std::vector<engine::Node*> selectedDots_;
    int currentPage_ = 0;
    bool canDrag_ = true;
    bool swiping_ = false;
};
