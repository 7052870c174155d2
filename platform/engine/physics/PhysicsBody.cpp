/*
 * Ties a node to a box in Box2D's world. The box exists from onEnter to onExit, and around each
 * step the scene calls followNode and then moveNode. The node's transform is what counts: the box
 * is placed from it before the step, and afterwards only the distance travelled goes back to the
 * node. Velocity is held here between steps, so the game can set it at any time.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/core/Log.h"
#include "engine/physics/Metres.h"
#include "engine/physics/PhysicsScene.h"

#include <optional>

namespace engine {
namespace {

/// Box2D cannot work with a box that has no area.
constexpr float kSmallestSide = 1;

Vec2 centerOfWhatIsShown(const Node& node)
{
    if (node.getContentSize().area() > 0)
        return node.getContentSize().center();

    std::optional<Rect> bounds;
    // Children without area are skipped, or their mere position would pull the centre. Boxes
    // spanning 0 to 10 and 20 to 40 give a centre of 20.
    for (const Node* child : node.getChildren()) {
        if (const Rect box = child->getBoundingBox(); box.size.area() > 0)
            bounds = bounds ? bounds->united(box) : box;
    }
    return bounds ? bounds->center() : Vec2{};
}

void shapeAsBox(b2PolygonShape& shape, Size size)
{
    // SetAsBox takes half sides: 200 by 50 points become 1 by 0.25 metres.
    const b2Vec2 half = toMetres(Vec2{std::max(size.width, kSmallestSide), std::max(size.height, kSmallestSide)} / 2);
    shape.SetAsBox(half.x, half.y);
}

} // namespace

PhysicsBody* PhysicsBody::attach(Node* node, const BodySettings& settings)
{
    auto* body = make<PhysicsBody>(settings);
    node->addChild(body);
    return body;
}

// Both sides must agree. Category 1 with mask 2 does not collide with category 2 with mask 4,
// because the latter leaves out category 1.
bool PhysicsBody::collidesWith(const PhysicsBody& other) const
{
    return (getCategory() & other.settings_.collisionMask) && (other.getCategory() & settings_.collisionMask);
}

bool PhysicsBody::reportsContactWith(const PhysicsBody& other) const
{
    return (getCategory() & other.settings_.contactMask) && (other.getCategory() & settings_.contactMask);
}

void PhysicsBody::onEnter()
{
    PhysicsScene* scene = PhysicsScene::of(this);
    if (!scene)
        return logError("node \"%s\" has a body but its scene has no physics", getNode()->getName().c_str());

    b2BodyDef definition;
    // Box2D does not simulate sleeping bodies, while the game may move this node before any step.
    definition.allowSleep = false;
    definition.fixedRotation = true;
    // The way back from Box2D's callbacks and body list to this object.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = scene->getWorld().CreateBody(&definition);

    b2PolygonShape shape;
    shapeAsBox(shape, settings_.size);
    b2Fixture* fixture = body_->CreateFixture(&shape, settings_.material.density);
    fixture->SetRestitution(settings_.material.restitution);
    fixture->SetFriction(settings_.material.friction);
}

void PhysicsBody::onExit()
{
    // Null if the scene had no physics.
    if (b2Body* body = std::exchange(body_, nullptr))
        body->GetWorld()->DestroyBody(body);
}

void PhysicsBody::followNode()
{
    const Transform toWorld = getNode()->getTransformToWorld();
    // Reshaping the box in place keeps its contacts, which a new one would report again.
    shapeAsBox(*static_cast<b2PolygonShape*>(body_->GetFixtureList()->GetShape()),
               {settings_.size.width * toWorld.xAxis.length(), settings_.size.height * toWorld.yAxis.length()});
    body_->SetTransform(toMetres(toWorld.apply(centerOfWhatIsShown(*getNode()))),
                        std::atan2(toWorld.xAxis.y, toWorld.xAxis.x));
    // The type must come before the velocity, because Box2D ignores a velocity set on a static
    // body.
    body_->SetType(settings_.dynamic ? b2_dynamicBody : b2_staticBody);
    body_->SetGravityScale(settings_.feelsGravity ? 1 : 0);
    body_->SetLinearVelocity(toMetres(velocity_));
    // Read back from the body, so that rounding in the conversion to metres does not count as
    // travel.
    centerBeforeStep_ = toPoints(body_->GetPosition());
}

void PhysicsBody::moveNode()
{
    // Returning here also keeps velocity_, which would otherwise be overwritten with a static
    // body's zero.
    if (!settings_.dynamic)
        return;
    velocity_ = toPoints(body_->GetLinearVelocity());

    Node* node = getNode();
    // Travel is measured in the world, but the node's position is in its parent's space: under a
    // parent scaled by 2, a travel of 10 moves the node by 5.
    const Vec2 travel = toPoints(body_->GetPosition()) - centerBeforeStep_;
    if (const Node* parent = node->getParent())
        node->setPosition(node->getPosition() + parent->getTransformToWorld().inverse().applyToOffset(travel));
}

} // namespace engine
