#pragma once

#include "engine/scene/Node.h"

class b2Body;

namespace engine {

inline constexpr unsigned kAllCategories = ~0u;

struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};

/// What a body is made with. Two bodies collide when each one's category is in the other's collision mask, and report
/// a contact when the same holds for the contact masks.
struct BodySettings {
    /// The box, before the node's scale.
    Size size;
    unsigned category = kAllCategories;
    unsigned collisionMask = kAllCategories;
    unsigned contactMask = 0;
    /// Whether gravity and collisions move it.
    bool dynamic = true;
    bool feelsGravity = true;
    PhysicsMaterial material;
};

/// A box that takes part in the world of a `PhysicsScene` for as long as its node is in that scene. It is a child of
/// the node, and `removeFromParent` takes it away. It is centred on the node's content (on its children when it has
/// none) and follows when the game moves, scales or turns the node. Collisions push the node but never turn it.
class PhysicsBody : public Node {
public:
    explicit PhysicsBody(const BodySettings& settings) : settings_(settings) {}

    /// Gives `node` a new body.
    static PhysicsBody* attach(Node* node, const BodySettings& settings);

    /// The node that carries the body; null once it has been taken away.
    Node* getNode() const { return getParent(); }
    unsigned getCategory() const { return settings_.category; }

    /// In points a second.
    Vec2 getVelocity() const { return velocity_; }
    void setVelocity(Vec2 velocity) { velocity_ = velocity; }
    /// A body that is not dynamic stands still, and keeps its velocity for later.
    void setDynamic(bool dynamic) { settings_.dynamic = dynamic; }
    void setFeelsGravity(bool feels) { settings_.feelsGravity = feels; }

    bool collidesWith(const PhysicsBody& other) const;
    bool reportsContactWith(const PhysicsBody& other) const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    friend class PhysicsScene;

    void followNode();
    void moveNode();

    BodySettings settings_;
    Vec2 velocity_;
    Vec2 centerBeforeStep_;
    b2Body* body_ = nullptr;
};

} // namespace engine
