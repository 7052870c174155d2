#pragma once

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scene.h"

class b2World;

namespace engine {

/// Hears contacts begin, after the world's step, so it may remove bodies and nodes. It is a child of its owner: it
/// pauses with the owner's listeners, and `removeFromParent` ends it.
class ContactListener : public Node {
public:
    /// Takes the two bodies in either order.
    using Handler = std::function<void(PhysicsBody&, PhysicsBody&)>;

    explicit ContactListener(Handler handler) : handler_(std::move(handler)) {}

    /// Gives `owner` a new listener. The owner need not be in its scene yet.
    static ContactListener* attach(Node* owner, Handler handler);

protected:
    void onEnter() override;

private:
    friend class PhysicsScene;

    Handler handler_;
};

/// A scene with a world of rigid bodies, which advances after every step.
class PhysicsScene : public Scene {
public:
    PhysicsScene();
    ~PhysicsScene() override;

    static PhysicsScene* create() { return make<PhysicsScene>(); }
    /// The scene that `node` is in, if it has physics.
    static PhysicsScene* of(Node* node) { return dynamic_cast<PhysicsScene*>(node->getScene()); }

    /// In points a second squared; none at first.
    void setGravity(Vec2 gravity);

    void afterStep() override;

private:
    friend class ContactListener;
    friend class PhysicsBody;
    class World;

    b2World& getWorld();
    void report(PhysicsBody& first, PhysicsBody& second);

    std::unique_ptr<World> world_;
    std::vector<Ref<ContactListener>> listeners_;
};

} // namespace engine
