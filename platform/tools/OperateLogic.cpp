/*
 * Gives tools their base behaviour, a particle node that sits on the in-use image from touch down
 * until the results are cleared, and keeps the map of named creators from which other behaviours
 * are made.
 */
#include "tools/OperateLogic.h"

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "tools/Tool.h"

#include <map>

using namespace engine;

namespace {

// The map is built on the first call, so a static registrar in another source file can add to it
// before this file's own statics would be ready.
std::map<std::string, RuntimeFactory::Creator>& creators()
{
    static std::map<std::string, RuntimeFactory::Creator> byName;
    return byName;
}

} // namespace

void OperateLogic::setToolAndNode(Tool* tool, Node*)
{
    tool_ = tool;
}

void OperateLogic::touchDown(Vec2)
{
    const std::string& file = tool_->logicData.particle;
    particles_ = file.empty() ? nullptr : ParticleSystem::create(file);
    if (!particles_)
        return;
    particles_->setPosition(tool_->useSprite->getContentSize().at(tool_->getActionPoint()));
    tool_->useSprite->addChild(particles_);
}

void OperateLogic::clearResults()
{
    // The field is emptied first, so a second call finds nothing to remove.
    if (const Ref particles = std::exchange(particles_, nullptr))
        particles->removeFromParent();
}

void RuntimeFactory::add(const std::string& name, Creator creator)
{
    creators()[name] = creator;
}

OperateLogic* RuntimeFactory::create(const std::string& name)
{
    const auto found = creators().find(name);
    if (found != creators().end())
        return found->second();
    logError("no tool logic is called \"%s\"", name.c_str());
    return nullptr;
}
