/*
 * Lays the tools of a table out on pages and slides between the pages by moving one parent node,
 * the reel. Building fills the pages through the tool manager, so that has to be registered first
 * for the tools to work. The first update then spreads the pages side by side. Swipes and direct
 * calls both end in `scrollToPage`, which sets the current page, the dots and the callbacks. Page
 * numbers count from 1 there and in the table, but from 0 in `currentPage_` and the scroll
 * callbacks.
 */
#include "tools/ToolPageControl.h"

#include "engine/actions/Actions.h"
#include "layers/VisibleRect.h"
#include "tools/ToolManager.h"

using namespace engine;

namespace {

constexpr float kSwipeStart = 10;
constexpr float kSwipeToTurn = 60;
constexpr float kSettleSeconds = 0.3f;
/// How far the first and last page can be pulled beyond their place.
constexpr float kOverscroll = 80;
constexpr float kDotSpacing = 36;
constexpr float kDotY = -30;

} // namespace

ToolPageControl* ToolPageControl::create(const std::string& csvPath, float height, Vec2 startPos, float xSpan)
{
    return engine::create<ToolPageControl>(csvPath, height, startPos, xSpan);
}

bool ToolPageControl::init(const std::string& csvPath, float height, Vec2 startPos, float xSpan)
{
    const auto rows = readToolTable(csvPath);
    if (!rows)
        return false;

    setContentSize({VisibleRect::visibleSize().width, height});
    reel_ = Node::create();
    addChild(reel_);

    std::vector<Vec2> nextSlots;
    for (const ToolRow& row : *rows) {
        Tool* tool = ToolManager::getInstance()->addTool(row);
        if (!tool)
            return false;
        // A row opens at most one page, however high its number. With two pages, a row for page 5
        // opens the third, and the clamp below then puts the tool on it; a row for page 0 goes to
        // the first.
        if (pages_.empty() || row.page > getPageCount()) {
            addPage();
            nextSlots.push_back(startPos);
        }
        const int page = std::clamp(row.page, 1, getPageCount()) - 1;
        const float width = tool->getContentSize().width;
        // The anchor share of the width puts the left edge on the slot. At slot 20, with width 100
        // and anchor 0.5, the tool stands at 70, and with a span of 10 the next slot is 130. The
        // row's offset moves this tool alone.
        tool->setPosition(nextSlots[page] + Vec2{width * row.anchor.x, 0} + row.offset);
        nextSlots[page].x += width + xSpan;
        // The list is still empty for the first row, so this has to come before the tool is added
        // to it.
        tool->setEnable(tools.empty());
        pages_[page]->addChild(tool);
        tools.emplace_back(tool);
    }

    listenForSwipes();
    setUpdating(true);
    return true;
}

void ToolPageControl::addPage()
{
    Node* page = Node::create();
    page->setContentSize(getContentSize());
    page->setVisible(pages_.empty());
    reel_->addChild(page);
    pages_.push_back(page);
}

// Runs once, then switches itself off. It ends the layout in which the pages lie on top of each
// other and just the first is visible.
void ToolPageControl::update(float)
{
    for (int index = 0; index < getPageCount(); ++index) {
        pages_[index]->setPositionX(-reelPositionOf(index));
        pages_[index]->setVisible(true);
    }
    setUpdating(false);
}

// The reel moves opposite to the pages: at a width of 800, page index 2 lies at 1600 and comes
// into view with the reel at -1600.
float ToolPageControl::reelPositionOf(int index) const
{
    return -getContentSize().width * static_cast<float>(index);
}

void ToolPageControl::scrollToPage(int page, float seconds, std::function<void(int)> arrived)
{
    if (page < 1 || page > getPageCount() || seconds < 0)
        return;
    // Set before the slide starts, so a swipe that interrupts it counts from the page it was
    // heading for.
    currentPage_ = page - 1;
    refreshDots();

    const Vec2 place{reelPositionOf(currentPage_), 0};
    const auto settle = [=, this] {
        scrollEndCallback(currentPage_);
        if (arrived)
            arrived(page);
    };
    // This also drops the final call of a slide under way, so its `arrived` is not called.
    reel_->stopAllActions();
    if (seconds > 0)
        return reel_->run(sequence(moveTo(seconds, place, ease::sineOut), call(settle)));
    reel_->setPosition(place);
    settle();
}

void ToolPageControl::listenForSwipes()
{
    // The tool manager lies beneath the strip and must hear the touch too. The dots below the strip count as its own.
    addTouchListener({
        .began =
            [this](const Touch& touch) { return canDrag_ && isShown() && touch.location.y <= getWorldBox().maxY(); },
        .moved = [this](const Touch& touch) { swipe(touch); },
        .ended = [this](const Touch& touch) { endSwipe(touch.location.x - touch.start.x); },
        .cancelled = [this](const Touch&) { endSwipe(0); },
        .swallows = false,
    });
}

void ToolPageControl::swipe(const Touch& touch)
{
    if (!swiping_) {
        const Vec2 travel = touch.location - touch.start;
        // The finger must have gone at least 10 sideways and no less sideways than up or down: 15
        // by 12 begins a swipe, 12 by 15 does not. A touch that began on a movable tool belongs to
        // that tool.
        if (ToolManager::getInstance()->holdsTouch() || std::abs(travel.x) < std::max(kSwipeStart, std::abs(travel.y)))
            return;
        swiping_ = true;
        reel_->stopAllActions();
        scrollBeganCallback(currentPage_);
    }
    const float last = reelPositionOf(getPageCount() - 1);
    // With three pages of width 800 the reel stays between -1680 and 80.
    reel_->setPositionX(std::clamp(reel_->getPosition().x + touch.delta().x, last - kOverscroll, kOverscroll));
}

void ToolPageControl::endSwipe(float travel)
{
    if (!std::exchange(swiping_, false))
        return;
    // Gives 1 for the next page, -1 for the one before and 0 to stay. A travel of -75 gives 1;
    // exactly 60 either way gives 0.
    const int turn = (travel < -kSwipeToTurn) - (travel > kSwipeToTurn);
    // Runs even when the page stays the same, since the reel has to slide back into place and the
    // end of the scroll has to be reported.
    scrollToPage(std::clamp(currentPage_ + 1 + turn, 1, getPageCount()), kSettleSeconds);
}

void ToolPageControl::setIndicate(const std::string& normalImage, const std::string& selectedImage)
{
    // Centres the row of dots: three pages at a width of 800 give 364, 400 and 436.
    const float firstX = (getContentSize().width - kDotSpacing * static_cast<float>(getPageCount() - 1)) / 2;
    for (int index = 0; index < getPageCount(); ++index) {
        Sprite* normal = Sprite::create(normalImage);
        Sprite* selected = Sprite::create(selectedImage);
        if (!normal || !selected)
            return;
        for (Sprite* dot : {normal, selected})
            dot->setPosition({firstX + kDotSpacing * static_cast<float>(index), kDotY});
        addChild(normal);
        addChild(selected, 1);
        selectedDots_.push_back(selected);
    }
    refreshDots();
}

void ToolPageControl::refreshDots()
{
    for (int index = 0; Node * dot : selectedDots_)
        dot->setVisible(index++ == currentPage_);
}
