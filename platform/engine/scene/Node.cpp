/*
 * Keeps the scene tree and carries entering, leaving and drawing through it. children_ stays
 * sorted by z, which lets drawing and input split it at 0. A node enters in two stages, marked by
 * inScene_ and entered_: enterScene() joins the scheduler and finishEntering() follows, both
 * reaching the children before the node's own hook. exitScene() clears both flags but leaves
 * actions and timers stored; only stopSubtree() ends them for a whole tree.
 */
#include "engine/scene/Node.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Node::~Node()
{
    // Other references may keep a child alive, and its plain parent pointer would then dangle.
    for (Node* child : children_)
        child->parent_ = nullptr;
}

// The tree

void Node::addChild(Node* child)
{
    if (!child)
        return;
    if (child->parent_)
        return logError("node \"%s\" is added to a second parent", child->getName().c_str());

    child->parent_ = this;
    insertChild(child);
    // The child catches up with this node's stage: while the scene is still fading in it only
    // enters, and the parent's finishEntering() reaches it later.
    if (inScene_)
        child->enterScene();
    if (entered_)
        child->finishEntering();
}

void Node::addChild(Node* child, int z)
{
    if (child && !child->parent_)
        child->z_ = z;
    addChild(child);
}

void Node::addChild(Node* child, int z, int tag)
{
    if (child)
        child->tag_ = tag;
    addChild(child, z);
}

void Node::insertChild(Ref<Node> child)
{
    // Finds the place after all equals: a new 0 among 0, 0, 1 goes in third.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, [](const Node* each) { return each->z_; });
    children_.insert(place, std::move(child));
}

void Node::removeFromParent()
{
    if (!parent_)
        return;
    // The parent pointer is cleared first, so getParent() is already null in this node's onExit().
    std::erase(std::exchange(parent_, nullptr)->children_, this);
    exitScene();
    stopSubtree();
}

void Node::removeAllChildren()
{
    // Looks at the list afresh each time, as the exit hooks may change it.
    while (!children_.empty())
        children_.back()->removeFromParent();
}

void Node::setZOrder(int z)
{
    z_ = z;
    if (parent_) {
        // Erasing compares pointers and so copes with the changed z, but insertChild() searches by
        // order and needs the node out first.
        std::erase(parent_->children_, this);
        parent_->insertChild(this);
    }
}

Scene* Node::getScene()
{
    return parent_ ? parent_->getScene() : dynamic_cast<Scene*>(this);
}

Node* Node::getChildByName(std::string_view name) const
{
    const auto found = std::ranges::find_if(children_, [name](const Node* child) { return child->getName() == name; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::getChildByTag(int tag) const
{
    const auto found = std::ranges::find_if(children_, [tag](const Node* child) { return child->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::findByName(std::string_view name)
{
    if (getName() == name)
        return this;
    for (Node* child : children_) {
        if (Node* found = child->findByName(name))
            return found;
    }
    return nullptr;
}

// Place

Transform Node::getTransformToWorld() const
{
    return parent_ ? parent_->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

bool Node::containsWorldPoint(Vec2 world, float margin) const
{
    // The margin counts in the node's own units: at scale 2, a margin of 10 reaches 20 world
    // points.
    return getContentBox().grown(margin).contains(toLocal(world));
}

bool Node::isShown() const
{
    return visible_ && (!parent_ || parent_->isShown());
}

// Time

void Node::run(Action action, int tag)
{
    extras().actions.add(std::move(action), tag);
    joinScheduler();
}

void Node::every(float seconds, std::string_view key, std::function<void()> function)
{
    extras().timers.every(seconds, key, std::move(function));
    joinScheduler();
}

void Node::after(float seconds, std::string_view key, std::function<void()> function)
{
    extras().timers.after(seconds, key, std::move(function));
    joinScheduler();
}

void Node::setUpdating(bool updating)
{
    updating_ = updating;
    joinScheduler();
}

void Node::stopSubtree()
{
    // Leaves updating_ and the listeners as they are.
    if (extras_) {
        extras_->actions.stopAll();
        extras_->timers.cancelAll();
    }
    for (Node* child : children_)
        child->stopSubtree();
}

void Node::joinScheduler()
{
    // Outside a scene, what was started just stays stored; enterScene() calls this again and it
    // begins then.
    if (inScene_)
        Scheduler::get().add(*this);
}

// Input

ListenerId Node::addTouchListener(TouchListener listener)
{
    // Must come first: it creates extras_, which the next line dereferences.
    const ListenerId id = nextListenerId();
    extras_->touchListeners.push_back({id, std::make_shared<TouchListener>(std::move(listener))});
    return id;
}

ListenerId Node::swallowTouches()
{
    return addTouchListener({.began = [this](const Touch&) { return visible_; }});
}

ListenerId Node::addAccelerationListener(AccelerationListener listener)
{
    const ListenerId id = nextListenerId();
    extras_->accelerationListeners.push_back({id, std::make_shared<AccelerationListener>(std::move(listener))});
    return id;
}

void Node::removeListener(ListenerId id)
{
    if (!extras_)
        return;
    // Both kinds of listener draw ids from one counter that starts at 1, so an id matches one
    // entry at most and `None` matches nothing.
    const auto matches = [id](const auto& entry) { return entry.id == id; };
    std::erase_if(extras_->touchListeners, matches);
    std::erase_if(extras_->accelerationListeners, matches);
}

void Node::removeAllListeners()
{
    if (extras_) {
        extras_->touchListeners.clear();
        extras_->accelerationListeners.clear();
    }
}

// Life cycle. The hooks may add and remove nodes, so each walk goes over a copy of the children.

void Node::enterScene()
{
    if (std::exchange(inScene_, true))
        return;
    joinScheduler();
    for (Node* child : std::vector(children_)) {
        // An earlier hook may have removed this child or taken the node itself out of the scene.
        if (inScene_ && child->parent_ == this)
            child->enterScene();
    }
    // If a child's hook took this node out, onExit() has already run and onEnter() must not follow
    // it.
    if (inScene_)
        onEnter();
}

void Node::finishEntering()
{
    if (!inScene_ || std::exchange(entered_, true))
        return;
    for (Node* child : std::vector(children_))
        child->finishEntering();
    onEnterTransitionFinished();
}

void Node::exitScene()
{
    if (!std::exchange(inScene_, false))
        return;
    // Lets a scene that comes back after a pop get onEnterTransitionFinished() again.
    entered_ = false;
    Scheduler::get().remove(*this);
    for (Node* child : std::vector(children_))
        child->exitScene();
    onExit();
}

// Drawing

void Node::visit(Renderer& renderer, const Transform& parentToWorld, Color parentTint)
{
    if (!visible_)
        return;
    const Color tint = parentTint == kWhite ? tint_ : parentTint * tint_;
    // Opacity multiplies down the tree, so at 0 the whole subtree can be skipped.
    if (tint.a > 0)
        drawSubtree(renderer, parentToWorld * getTransformToParent(), tint);
}

void Node::drawSubtree(Renderer& renderer, const Transform& toWorld, Color tint)
{
    if (children_.empty())
        return draw(renderer, toWorld, tint);
    auto child = children_.begin();
    // Children at -1, 0 and 3 give -1, the node itself, 0, 3, the reverse of the order in which
    // Input collects listeners.
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->visit(renderer, toWorld, tint);
    draw(renderer, toWorld, tint);
    for (; child != children_.end(); ++child)
        (*child)->visit(renderer, toWorld, tint);
}

} // namespace engine
