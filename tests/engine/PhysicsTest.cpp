/*
 * Checks gravity, collision masks, contact reports and the pausing of listeners by running a real
 * scene and reading back positions, velocities and a count of contacts. The tests hang their
 * bodies under one game node, whose listener raises the count, and let the harness advance time.
 * Expected numbers follow from the 40 x 40 box and are in world units.
 */
#include "engine/physics/PhysicsScene.h"
#include "engine/scene/Director.h"
#include "support/Harness.h"

using namespace engine;

namespace {

constexpr Size kBox{40, 40};

struct PhysicsTest : testing::Test {
    int contacts = 0;
    Harness harness;
    PhysicsScene* scene = PhysicsScene::create();
    Node* game = Node::create();

    PhysicsTest()
    {
        ContactListener::attach(game, [this](PhysicsBody&, PhysicsBody&) { ++contacts; });
        scene->addChild(game);
        Director::get().run(scene);
    }

    /// A body on a node whose lower-left corner lies at `position`.
    PhysicsBody& addBox(Vec2 position, BodySettings settings)
    {
        Node* node = Node::create();
        node->setContentSize(kBox);
        node->setPosition(position);
        game->addChild(node);
        settings.size = kBox;
        return *PhysicsBody::attach(node, settings);
    }
};

TEST_F(PhysicsTest, GravityMovesTheNodeOfADynamicBodyThatFeelsIt)
{
    scene->setGravity({0, -1000});
    game->setScale(2);
    PhysicsBody& body = addBox({}, {.feelsGravity = false});
    harness.wait(2);
    EXPECT_EQ(body.getNode()->getPosition(), Vec2{});

    body.setFeelsGravity(true);
    // Velocity and gravity hold in world units although the parent is scaled by 2: after 0.5 s the
    // height is 280 * 0.5 - 1000 * 0.5 * 0.5 / 2 = 15.
    body.setVelocity({0, 280});
    harness.wait(0.5f);
    body.setDynamic(false);
    harness.wait(1);
    EXPECT_TRUE(isNear(body.getNode()->toWorld({}), {0, 15}, 5));

    // The speed reached, 280 - 500 = -220, outlasts the spell of not being dynamic, so the next
    // 0.5 s adds -110 - 125 = -235 and takes the body from 15 to -220.
    body.setDynamic(true);
    harness.wait(0.5f);
    EXPECT_TRUE(isNear(body.getNode()->toWorld({}), {0, -220}, 10));
}

TEST_F(PhysicsTest, CollidingAndReportingEachNeedBothMasks)
{
    const struct {
        unsigned wallCollides, wallReports;
        bool bounces;
        int contacts;
    } cases[] = {{1, 1, true, 1}, {1, 4, true, 0}, {4, 1, false, 1}, {4, 4, false, 0}};

    for (const auto& each : cases) {
        PhysicsBody& ball = addBox({}, {.category = 1, .collisionMask = 2, .contactMask = 2});
        PhysicsBody& wall = addBox(
            {100, 0},
            {.category = 2, .collisionMask = each.wallCollides, .contactMask = each.wallReports, .dynamic = false});
        ball.setVelocity({280, 0});
        harness.wait(1);
        EXPECT_NEAR(ball.getVelocity().x, each.bounces ? -140 : 280, 1);
        // The count goes back to 0 here, so that each case counts its own contacts only.
        EXPECT_EQ(std::exchange(contacts, 0), each.contacts);
        ball.getNode()->removeFromParent();
        wall.removeFromParent();
    }
}

TEST_F(PhysicsTest, ABodyFollowsItsNodeAndALastingContactIsReportedOnce)
{
    addBox({}, {.collisionMask = 0, .contactMask = kAllCategories});
    // This node has no content of its own: it shows a child that is centred 100 to its left.
    Node* car = Node::create();
    Node* picture = Node::create();
    picture->setContentSize(kBox);
    picture->setPosition({-120, -20});
    car->addChild(picture);
    game->addChild(car);
    PhysicsBody::attach(car, {.size = kBox, .contactMask = kAllCategories, .dynamic = false});

    // At scale 1 the picture spans x - 120 to x - 80, and the still box 0 to 40. So 165 leaves a
    // gap of 5 and 155 overlaps by 5. The move to 160 at scale 1.1 still overlaps, from 28 to 72,
    // and adds no report. Half a turn puts the picture on the right, so -80 covers the box
    // exactly.
    const struct {
        float x, scale, rotation;
        int contacts;
    } moves[] = {{165, 1, 0, 0}, {155, 1, 0, 1}, {160, 1.1f, 0, 1}, {500, 1, 0, 1},
                 {275, 2, 0, 2}, {500, 1, 0, 2}, {-80, 1, 180, 3}};
    for (const auto& move : moves) {
        car->setPosition({move.x, 20});
        car->setScale(move.scale);
        car->setRotation(move.rotation);
        harness.step(3);
        EXPECT_EQ(contacts, move.contacts) << move.x;
    }
}

TEST_F(PhysicsTest, AHandlerMayRemoveBodiesAndItselfAndPausesWithItsOwner)
{
    const BodySettings ghost{.collisionMask = 0, .contactMask = kAllCategories, .dynamic = false};
    PhysicsBody& hero = addBox({}, {.contactMask = kAllCategories});
    game->setListenersPaused(true);
    addBox({}, ghost);
    harness.step(2);
    EXPECT_EQ(contacts, 0);

    // The contact that began during the pause is not made up for later: the final count of 1 comes
    // from the new bodies alone.
    game->setListenersPaused(false);
    ContactListener* crash = ContactListener::attach(game, [&](PhysicsBody&, PhysicsBody&) {
        hero.getNode()->removeFromParent();
        crash->removeFromParent();
    });
    addBox({}, ghost);
    addBox({}, ghost);
    harness.step(2);
    EXPECT_EQ(contacts, 1) << "the second contact names a body that has gone";
}

} // namespace
