/*
 * Holds what the level's later steps share: loading, the borrowed patient, spending a tool, and
 * sliding nodes in and out. initStep has to run first, because patient() reads the owner that it
 * stores.
 */
#include "Levels/Level3/Level3Step.h"

#include "AdapterScreen.h"
#include "Levels/Level3/Level3.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kBeyondEdge = -100;
constexpr float kSlideTravel = 350;
constexpr float kSlideSeconds = 0.8f;

} // namespace

std::string Level3Step::armatureFile(const std::string& name)
{
    // "vial_1" becomes "Levels/Level3/vial_1/vial_1.ExportJson".
    return "Levels/Level3/" + name + "/" + name + ".ExportJson";
}

void Level3Step::react(Armature* her, const char* movement, const char* afterwards)
{
    her->play(movement, Loop::Once);
    her->onComplete([=](const std::string&) {
        her->onMovementEvent(nullptr);
        her->play(afterwards);
    });
}

bool Level3Step::initStep(Level3* owner, std::initializer_list<const char*> armatures, const char* layout)
{
    ownerLevel = owner;
    const auto load = [this](const char* name) { return loadArmatureFile(armatureFile(name)); };
    return initWithUI(layout) && std::ranges::all_of(armatures, load);
}

Armature* Level3Step::patient() const
{
    return ownerLevel->modelArmature;
}

Vec2 Level3Step::spendTool(KWTool* tool)
{
    // Copies the first target, so its centre is still at hand after the removal. The tool must
    // have a target left.
    const auto [target, box] = *tool->getTargetRects().begin();
    endToolUse(tool);
    tool->removeBoneRect(target);
    return box.center();
}

bool Level3Step::isAllSceneFinish() const
{
    return Level3::IsAllGameFinished && isGameFinish();
}

void Level3Step::skip()
{
    CustomLevelLayer::skip();
    // Once false, the flag stays false, because isAllSceneFinish includes its old value.
    Level3::IsAllGameFinished = isAllSceneFinish();
}

void Level3Step::slideIn(Node* node, float y, std::function<void()> arrived)
{
    // Starts 100 beyond the right edge and travels 350, so the node rests 250 inside it.
    _G_SetPosition(node, kBeyondEdge, y, BORDER_RIGHT, BORDER_BOTTOM);
    node->run(sequence(moveBy(kSlideSeconds, {-kSlideTravel, 0}, ease::sineOut), call(std::move(arrived))));
}

void Level3Step::slideOut(Node* node, std::function<void()> gone)
{
    node->run(sequence(moveBy(kSlideSeconds, {kSlideTravel, 0}, ease::sineIn), call(std::move(gone))));
}
