#pragma once

#include "LevelFramework/KWTool.h"
#include "engine/armature/Armature.h"
#include "libs/vrk_extends/BaseGameLayer.h"

#include <limits>
#include <optional>

class ToolPageControl;
namespace namespaceKW {
class KWPopups;
}

/// One step of a level: a treatment screen with its layout, tool strip and arrows.
///
/// A level's first step loads in the background (`initAsync`), is built by `init` once everything has arrived, and
/// shows the level's guide. Each later step is built at once by the one before it and laid over it; the earlier steps
/// stay beneath with their background and patient. Points and rectangles are in the world.
class CustomLevelLayer : public namespaceKW::BaseGameLayer {
public:
    /// The way an arrow points.
    enum Direction {
        DIRECTION_UP = 1,
        DIRECTION_DOWN,
        DIRECTION_LEFT,
        DIRECTION_RIGHT,
        DIRECTION_RIGHT_UP,
        DIRECTION_RIGHT_DOWN,
        DIRECTION_LEFT_DOWN,
        DIRECTION_LEFT_UP,
    };

    /// How a step lays its tools out; see docs/tools.md.
    struct StripLayout {
        std::string table;
        /// The strip's base line, above the window's bottom.
        float y = 0;
        float spacing = 0;
        /// Where each page starts, from the middle of the base line.
        engine::Vec2 start;
        /// How many rows put their anchor, rather than their left edge, at the start of their place.
        int anchoredRows = std::numeric_limits<int>::max();
        float height = 200;
        /// Whether only the rows that are tools are numbered, from 0, and the others get -1. Otherwise every row's
        /// number is its index.
        bool numbersOnlyTools = false;
    };

    /// The last step of a level posts it for the first, which then ends the level.
    static constexpr auto kLevelEnded = "ALL_GAME_END";
    static constexpr auto kCommonLayout = "UI/level_common.ExportJson";

    ~CustomLevelLayer() override;

    /// The first step of a level, with its loading begun. The index, from 0, is brought into range.
    static CustomLevelLayer* getLevelLayer(int levelIndex, int modelIndex = 0);
    static int getCurrentLevelIndex();

    /// Begins to load, and to swallow the touches that nothing on the step takes.
    bool initAsync() override;

    // What the step is

    /// Its place in its level, from 0.
    virtual int getSceneIndex() const = 0;
    virtual bool isLastScene() const { return false; }
    /// Whether every step of the level, up to this one, was completed.
    virtual bool isAllSceneFinish() const { return false; }
    /// How many tools the popups list.
    virtual int getToolsNumber() const { return static_cast<int>(toolList.size()); }
    /// Whether the step was completed, not skipped.
    bool isGameFinish() const { return finished; }
    /// False for a step that keeps a flag for each tool in `toolDone`.
    bool finishesToolsInOrder() const { return toolDone.empty(); }
    bool isToolDone(int index, bool inOrder) const;

    int getLevelScore() override { return 0; }
    int getLevelEvaluation() override { return 0; }
    bool isGameSuccess() override { return true; }
    /// A step has no clock: treatments go on beneath a popup.
    bool pauseGame() override { return true; }
    bool resumeGame() override { return true; }
    void finishGame() override;

    // The tool hooks. Points are those of the tool's tip.

    /// Stops the tool's pulse and points an arrow at each of its targets.
    virtual void onToolDown(KWTool* tool, engine::Vec2 point);
    /// Stops the tool's actions and the repeating sound, and takes the arrows away.
    virtual void onToolUp(KWTool* tool, engine::Vec2 point);
    virtual void onToolMove(KWTool* /*tool*/, engine::Vec2 /*previous*/, engine::Vec2 /*current*/) {}
    virtual void onToolEnterRect(KWTool* /*tool*/, const std::string& /*target*/, engine::Vec2 /*point*/) {}
    virtual void onToolMoveInRect(KWTool* /*tool*/, const std::string& /*target*/, engine::Vec2 /*point*/) {}
    virtual void onToolLeaveRect(KWTool* /*tool*/, const std::string& /*target*/, engine::Vec2 /*point*/) {}

    // Tools (CustomLevelLayerTools.cpp)

    /// The first tool of that name, or null.
    KWTool* getToolByName(std::string_view name) const;
    /// Takes the tool out of the player's hand and out of sight, for a treatment that plays by itself.
    void endToolUse(KWTool* tool);
    /// Counts a tool that has no target left as done and disables it; otherwise does nothing and returns false.
    virtual bool setToolDone(KWTool* tool);
    /// As `setToolDone`; also wobbles the list icon and, with `next`, gives the next tool its turn.
    bool setToolDoneWithoutImage(KWTool* tool, bool next);
    /// As above, for the usual case: the next tool gets its turn and the strip scrolls on to it.
    bool finishTool(KWTool* tool);
    /// As above, for the step's last tool: the finish popup follows after `delay` seconds.
    bool finishLastTool(KWTool* tool, float delay = kFinishDelay);
    /// Disables the current tool without counting it, and gives the next its turn.
    virtual void skipCurrentTool();
    /// A burst of stars on the node, as on a tool whose turn has come.
    static void addTurnSparkle(engine::Node* node);
    /// Scrolls the strip one page on. On the last page nothing happens, and `arrived` is not called.
    void showNextPage(std::function<void(int page)> arrived = nullptr);

    // Arrows and hints (CustomLevelLayerHints.cpp)

    /// A bobbing arrow. Null when its picture is missing.
    engine::Sprite* showIndicator(engine::Vec2 position, Direction direction, const std::string& name = {});
    /// An arrow beside the rectangle, on the side of the nearer screen edge.
    void showIndicator(const engine::Rect& rect, const std::string& name = {});
    /// An arrow over the tool, named after it.
    void showIndicator(const KWTool* tool);
    void showIndicator(const std::string& toolName);
    /// Takes away the first arrow of that name or, without a name, all.
    void dismissIndicator(const std::string& name = {});
    /// A hand in the tools layer that shows where to rub. The caller removes it.
    engine::Sprite* showRubHint(engine::Vec2 position);
    /// A burst of sparkles in front of everything, where something has healed.
    void sparkleAt(engine::Vec2 position);

    // Opacity (CustomLevelLayerFades.cpp). A missing bone, display or node is passed over.

    // One step at a time, for rubbing. They return the new opacity, or -1 when there is nothing to change.
    static int fadeBone(const engine::Bone* bone, float step);
    static int showBone(const engine::Bone* bone, float step);
    static int showNode(engine::Node* node, float step);
    // One step every tenth of a second, and then `done`.
    void fadeNodeTo(engine::Node* node, int target, float step, std::function<void()> done = nullptr);
    void fadeBoneTo(const engine::Bone* bone, int target, float step, std::function<void()> done = nullptr);
    void fadeBoneAuto(const engine::Bone* bone, float step, std::function<void()> done = nullptr);
    void showBoneTo(const engine::Bone* bone, int target, float step, std::function<void()> done = nullptr);
    /// For the bone `name` or, with a count, the bones "name_1" to "name_<count>".
    static void setBoneVisible(const engine::Armature* armature, const std::string& name, int count, bool visible);

    // Layers

    /// For the pictures of a treatment, which go when the step ends.
    void add2ToolsLayer(engine::Node* node, int z = 0, int tag = engine::kNoTag);
    /// Removes the tools layer's first child of that name or, without a name, all.
    void resetToolsLayer(const std::string& name = {});
    /// Lays a view over the whole step.
    void addNewScene(engine::Node* node);

    // The end of the step (CustomLevelLayerFinish.cpp)

    /// Opens the finish popup after `delay` seconds. A completion that comes while the popup of a skip is on its way
    /// or open is kept for when that closes; any other repeated call is ignored.
    void setGameFinish(bool skipped, float delay = kFinishDelay, bool inOrder = true);
    /// Leaves the step, completed or not. Overrides call this first, which stops play, and then go on.
    virtual void skip();
    /// Silences the step for good: its buttons stop answering (and go, unless this is the level's last step), its
    /// popups, arrows, tools layer and sounds go, its actions, timers and listeners end, and no armature of the level
    /// reports any more. What is started afterwards runs as usual.
    void stopPlay();
    /// Speaks and shows the level's closing words.
    void showFinishGuide(float seconds, std::function<void()> then);

protected:
    static constexpr float kFinishDelay = 0.5f;

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
    void uiButtonCallback(engine::Widget* sender, engine::TouchEvent event) override;

    /// Requests what all levels share. A first step adds its own loads.
    virtual void loadResourcesAsync();
    /// False for a step that hides the tool plate from the start, which then never decodes its picture.
    virtual bool showsToolPlate() const { return true; }
    // Loads that the first step waits for.
    void addImageAsync(const std::string& file);
    void addSheetAsync(const std::string& file);
    void addArmatureFileInfoAsync(const std::string& file);
    bool isLoadEnd() const { return pendingLoads < 1; }
    /// Reads an armature file afresh, at once. Like those loaded in the background, it is dropped with the step.
    bool loadArmatureFile(const std::string& file);

    /// Loads the layout and adds the tools layer, the arrows' layer and the plate.
    bool initWithUI(const std::string& layout);
    /// Writes the stored counters into the layout.
    void refreshUI();

    /// Builds the strip, which cannot be swiped, and registers its tools. False when the table cannot be used.
    bool initToolStrip(const StripLayout& layout);
    /// Gives every tool the targets that its row names on the armature.
    void bindTools(const engine::Armature* armature);
    void switchTool();
    void clearTool();
    static void stopPulse(KWTool* tool);

    /// Whether a popup lies over the step, or the finish popup is on its way.
    bool isPopupOpen() const;
    /// Asks whether to skip the step. Returns the popup, or null.
    namespaceKW::KWPopups* confirmSkip(std::function<void()> onYes);
    /// Lays the next step over this one, which puts its tools away. Without a next step the player returns to the map.
    void handOverTo(CustomLevelLayer* next);
    /// Records the level as finished and lets off the fireworks.
    void celebrate();
    void returnToMapAfter(float seconds);

    std::vector<engine::Ref<KWTool>> toolList;
    ToolPageControl* toolPageControl = nullptr;
    engine::Sprite* toolPlate = nullptr;
    int currentToolIndex = 0;
    int doneToolCount = 0;
    std::vector<bool> toolDone;

private:
    struct Completion {
        float delay;
        bool inOrder;
    };

    void loadImageEnd() { --pendingLoads; }
    void loadAmartureFileEnd() { --pendingLoads; }
    void refreshMyUI();
    void applicationWillEnterForeground();
    /// False when the guide cannot be made; then nothing follows it.
    bool showGuide(const char* voice, const char* text, float seconds, std::function<void()> then);
    void initToolDelegate(KWTool* tool, int index);
    void wobbleListIcon();
    void changeOpacityOverTime(engine::Node* node, int target, float step, std::function<void()> done);
    namespaceKW::KWPopups* confirm(const std::string& question, std::function<void()> onYes);
    void confirmMap();
    void openFinishPopup(bool inOrder);
    void onFinishPopupClosed();

    engine::Node* toolsLayer = nullptr;
    engine::Node* indicatorLayer = nullptr;
    std::vector<std::string> armatureFiles;
    int pendingLoads = 0;
    bool finishedLatch = false;
    std::optional<Completion> keptCompletion;
};
