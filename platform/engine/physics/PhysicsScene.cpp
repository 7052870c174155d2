/*
 * Steps a Box2D world in time with the scene and tells listeners which bodies began to touch. Each
 * afterStep places the boxes by their nodes, steps the world, moves the nodes and then reports.
 * Contacts are only noted during the step, because Box2D locks its world then and bodies cannot be
 * created or destroyed from its callbacks.
 */
#include "engine/physics/PhysicsScene.h"

#include "engine/physics/Metres.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Relies on the pointer that PhysicsBody::onEnter stores; a body made in this world by other means
// would have no owner to return.
PhysicsBody& ownerOf(b2Body* body)
{
    return *reinterpret_cast<PhysicsBody*>(body->GetUserData().pointer);
}

PhysicsBody& ownerOf(b2Fixture* fixture)
{
    return ownerOf(fixture->GetBody());
}

} // namespace

/// Box2D's world under our two kinds of mask. It notes the contacts that begin during a step.
class PhysicsScene::World : private b2ContactFilter, private b2ContactListener {
public:
    World()
    {
        bodies.SetContactFilter(this);
        bodies.SetContactListener(this);
    }

    b2World bodies{b2Vec2(0, 0)};
    std::vector<std::pair<PhysicsBody*, PhysicsBody*>> newContacts;

private:
    // Pairs that only report must pass too, or Box2D would make no contact and BeginContact would
    // not hear of them. PreSolve then keeps them from pushing each other.
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override
    {
        return ownerOf(first).collidesWith(ownerOf(second)) || ownerOf(first).reportsContactWith(ownerOf(second));
    }

    void BeginContact(b2Contact* contact) override
    {
        PhysicsBody& first = ownerOf(contact->GetFixtureA());
        PhysicsBody& second = ownerOf(contact->GetFixtureB());
        if (first.reportsContactWith(second))
            newContacts.emplace_back(&first, &second);
    }

    void PreSolve(b2Contact* contact, const b2Manifold*) override
    {
        // Box2D enables a contact again at each update, so this has to be decided every step.
        contact->SetEnabled(ownerOf(contact->GetFixtureA()).collidesWith(ownerOf(contact->GetFixtureB())));
    }
};

ContactListener* ContactListener::attach(Node* owner, Handler handler)
{
    auto* listener = make<ContactListener>(std::move(handler));
    owner->addChild(listener);
    return listener;
}

void ContactListener::onEnter()
{
    PhysicsScene* scene = PhysicsScene::of(this);
    // Leaving the scene does not take a listener off the list; afterStep does. One that leaves and
    // returns between steps is still listed, and a second entry would call its handler twice.
    if (scene && std::ranges::count(scene->listeners_, this, &Ref<ContactListener>::get) == 0)
        scene->listeners_.push_back(this);
}

// Defined here, like the destructor, because the header only declares World and unique_ptr needs
// the whole type.
PhysicsScene::PhysicsScene() : world_(std::make_unique<World>()) {}

PhysicsScene::~PhysicsScene() = default;

b2World& PhysicsScene::getWorld()
{
    return world_->bodies;
}

void PhysicsScene::setGravity(Vec2 gravity)
{
    // A gravity of -980 points becomes -9.8 metres a second squared.
    getWorld().SetGravity(toMetres(gravity));
}

void PhysicsScene::afterStep()
{
    b2World& world = getWorld();
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        ownerOf(body).followNode();
    world.Step(kStepSeconds, kVelocityIterations, kPositionIterations);
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        ownerOf(body).moveNode();

    // The list shrinks only here, before any handler runs, so the index in report stays valid.
    // Listeners that a handler removes are skipped there and dropped after the next step.
    std::erase_if(listeners_, [](const ContactListener* listener) { return !listener->isInScene(); });
    for (const auto& [first, second] : world_->newContacts)
        report(*first, *second);
    world_->newContacts.clear();
}

void PhysicsScene::report(PhysicsBody& first, PhysicsBody& second)
{
    // A handler may add listeners, and may remove a body that a later contact names.
    for (std::size_t i = 0; i < listeners_.size() && first.isInScene() && second.isInScene(); ++i) {
        // A plain pointer rather than a reference into the list, which may move its elements when
        // a handler adds a listener.
        const ContactListener* listener = listeners_[i];
        if (listener->isInScene() && !listener->getParent()->areListenersPaused())
            listener->handler_(first, second);
    }
}

} // namespace engine
