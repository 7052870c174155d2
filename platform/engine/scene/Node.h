#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/scene/Action.h"
#include "engine/scene/Events.h"
#include "engine/scene/Timers.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Renderer;
class Scene;

inline constexpr int kNoTag = -1;

/// One thing in the scene tree. It has a place, owns its children, and runs actions, timers and listeners while it
/// is in a scene. Its own coordinates start at the lower-left corner of its content box.
class Node : public Object {
public:
    ~Node() override;

    static Node* create() { return make<Node>(); }

    // The tree

    /// Adds a child that has no parent. Children are drawn by rising z and then in the order of adding; those below 0
    /// lie behind their parent. A null child is passed over: whoever failed to make it has logged why.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// Leaves the parent and ends the actions and timers of the whole subtree.
    void removeFromParent();
    void removeAllChildren();

    Node* getParent() const { return parent_; }
    /// The scene at the root of this node's tree, if there is one.
    Scene* getScene();
    /// In drawing order.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    /// The first node of that name in the subtree, depth first, this node included.
    Node* findByName(std::string_view name);
    /// As above, but null also when that node is not a `T`.
    template <class T>
    T* find(std::string_view name)
    {
        return dynamic_cast<T*>(findByName(name));
    }

    const std::string& getName() const { return extras_ ? extras_->name : kNoName; }
    void setName(std::string name)
    {
        if (extras_ || !name.empty())
            extras().name = std::move(name);
    }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZOrder() const { return z_; }
    /// Also puts the node in front of its siblings of the same z.
    void setZOrder(int z);

    // Place

    /// Where the anchor lies in the parent's coordinates.
    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    /// The point that the node is placed by, turns and scales about, as fractions of its content size.
    Vec2 getAnchor() const { return anchor_; }
    virtual void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScaleX(float scale) { scale_.x = scale; }
    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees)
    {
        if (degrees != rotation_) {
            rotation_ = degrees;
            direction_ = Vec2::towards(-degrees);
        }
    }

    Transform getTransformToParent() const
    {
        Transform transform{direction_ * scale_.x, Vec2{-direction_.y, direction_.x} * scale_.y, position_};
        transform.origin -= transform.applyToOffset(contentSize_.at(anchor_));
        return transform;
    }
    Transform getTransformToWorld() const;
    Vec2 toWorld(Vec2 local) const { return getTransformToWorld().apply(local); }
    Vec2 toLocal(Vec2 world) const { return getTransformToWorld().inverse().apply(world); }
    Rect getContentBox() const { return {{}, contentSize_}; }
    /// The upright box around the content, in the parent's coordinates.
    Rect getBoundingBox() const { return getTransformToParent().boundsOf(getContentBox()); }
    /// The upright box around the content, in world points.
    Rect getWorldBox() const { return getTransformToWorld().boundsOf(getContentBox()); }
    Vec2 getWorldCenter() const { return toWorld(contentSize_.center()); }
    /// Whether a world point lies in the content box, grown by `margin` on every side.
    bool containsWorldPoint(Vec2 world, float margin = 0) const;

    // Look. Opacity and colour multiply down the tree.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isShown() const;
    /// From 0 to 255.
    int getOpacity() const { return tint_.a; }
    void setOpacity(int opacity) { tint_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque)); }
    /// Takes red, green and blue; the opacity stays.
    void setColor(Color color) { tint_ = {color.r, color.g, color.b, tint_.a}; }

    // Time. What is started during a step first advances in the next, and only while the node is in a scene.

    void run(Action action, int tag = kNoTag);
    void stopAction(int tag)
    {
        if (extras_)
            extras_->actions.stop(tag);
    }
    void stopAllActions()
    {
        if (extras_)
            extras_->actions.stopAll();
    }
    bool hasActions() const { return extras_ && extras_->actions.hasAny(); }
    /// Short for a sequence of a delay and a call. It is an action, and stops and pauses with them. It is defined
    /// with the actions that it is made of, which act on nodes and so sit above them.
    void runAfter(float seconds, std::function<void()> function, int tag = kNoTag);

    /// A repeating timer. It replaces another of the same key.
    void every(float seconds, std::string_view key, std::function<void()> function);
    /// A timer that fires once. It replaces another of the same key.
    void after(float seconds, std::string_view key, std::function<void()> function);
    void cancelTimer(std::string_view key)
    {
        if (extras_)
            extras_->timers.cancel(key);
    }
    bool hasTimer(std::string_view key) const { return extras_ && extras_->timers.has(key); }
    /// Turns the call of `update` on every step on or off. It pauses with the timers.
    void setUpdating(bool updating);

    /// Ends the actions and timers of this node and its whole subtree.
    void stopSubtree();

    // Pausing concerns this node only, not its children.

    void setActionsPaused(bool paused) { actionsPaused_ = paused; }
    void setTimersPaused(bool paused) { timersPaused_ = paused; }
    void setListenersPaused(bool paused) { listenersPaused_ = paused; }
    void setPaused(bool paused) { actionsPaused_ = timersPaused_ = listenersPaused_ = paused; }
    bool areListenersPaused() const { return listenersPaused_; }

    // Input. Listeners hear a touch in reverse drawing order, also while their node is hidden.

    ListenerId addTouchListener(TouchListener listener);
    /// Adds a listener that takes every touch that reaches this node while it is visible.
    ListenerId swallowTouches();
    ListenerId addAccelerationListener(AccelerationListener listener);
    /// A removed listener hears nothing more, not even the end of the touch that it holds.
    void removeListener(ListenerId id);
    void removeAllListeners();

    // Life cycle and drawing

    bool isInScene() const { return inScene_; }

    /// Draws the subtree. `parentTint` is the colour and opacity that the ancestors hand down.
    void visit(Renderer& renderer, const Transform& parentToWorld, Color parentTint);

protected:
    /// The node has joined the running scene; its children already have.
    virtual void onEnter() {}
    /// Follows `onEnter` once the scene has faded in, or at once.
    virtual void onEnterTransitionFinished() {}
    /// The node has left the running scene; its children already have.
    virtual void onExit() {}
    virtual void update(float /*seconds*/) {}

    /// Draws the node itself.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/, Color /*tint*/) {}
    /// Draws the node between its children. Nodes that clip or redirect their subtree wrap it.
    virtual void drawSubtree(Renderer& renderer, const Transform& toWorld, Color tint);

private:
    friend class Director;
    friend class Input;
    friend class Scheduler;

    template <class Listener>
    struct ListenerEntry {
        ListenerId id;
        std::shared_ptr<Listener> listener;
    };
    /// What most nodes never have. It is made when first needed, so that the many plain pictures of a scene stay small
    /// and lie close together, which the walk over them on every frame goes through fastest.
    struct Extras {
        std::string name;
        ActionList actions;
        Timers timers;
        std::vector<ListenerEntry<TouchListener>> touchListeners;
        std::vector<ListenerEntry<AccelerationListener>> accelerationListeners;
        int listenerCount = 0;
        /// Where the scheduler keeps the node while it is busy, or -1.
        int schedulerSlot = -1;
    };
    inline static const std::string kNoName;

    void insertChild(Ref<Node> child);
    void enterScene();
    void finishEntering();
    void exitScene();
    void joinScheduler();
    Extras& extras()
    {
        if (!extras_)
            extras_ = std::make_unique<Extras>();
        return *extras_;
    }
    ListenerId nextListenerId() { return static_cast<ListenerId>(++extras().listenerCount); }

    // What drawing reads comes first, and with it a sprite's own fills the first three cache lines. The first holds
    // what moving and turning write.
    Vec2 position_;
    Vec2 direction_{1, 0}; // The rotated x axis, kept so that drawing needs no trigonometry.
    float rotation_ = 0;
    Color tint_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size contentSize_;
    bool visible_ = true;
    bool inScene_ = false;
    bool entered_ = false;
    bool updating_ = false;
    bool actionsPaused_ = false;
    bool timersPaused_ = false;
    bool listenersPaused_ = false;
    int z_ = 0;
    int tag_ = kNoTag;
    std::vector<Ref<Node>> children_;
    Node* parent_ = nullptr;
    std::unique_ptr<Extras> extras_;
};

} // namespace engine
