/*
 * Steps an engine with small colliders and checks what the physics world reports: enter, exit and
 * collision notices, and the results of its circle and ray queries. Mover builds a circle on a
 * rigid body and Zone a box of one unit, and both carry a NoticeLog that appends to the fixture's
 * single notices list. The order of that list is therefore the order in which the two sides were
 * told. A test places its objects, advances fixed steps with Frames and then compares the list,
 * positions or query results.
 */
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Colliders.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace quelvar::platform;
using ::testing::ElementsAre;

namespace {

// Writes every notice its object hears as "kind other-object".
class NoticeLog : public Component, public IPhysicsListener {
public:
    explicit NoticeLog(std::vector<std::string>& notices) : _notices(notices) {}
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(Collider& other) override { Note("collision", other); }

private:
    // Objects appear by name only, so two zones that share a name can't be told apart in the list.
    void Note(const char* kind, Collider& other) {
        _notices.push_back(Object().Name() + " " + kind + " " + other.Object().Name());
    }
    std::vector<std::string>& _notices;
};

class PhysicsWorldTest : public quelvar::platform::testing::EngineTest {
protected:
    PhysicsWorldTest() : scene(LoadNow("World")) {}

    SceneObject& Mover(Vector3 at, int layer = 0) {
        auto& object = scene.CreateObject("Mover");
        // Adding a component to an active object enables it at once. Staying inactive until layer,
        // position and radius are written lets the collider start with these values instead of its
        // defaults.
        object.SetActive(false);
        object.SetLayer(layer);
        object.Transform().LocalPosition = at;
        auto& body = object.AddComponent<Rigidbody>();
        body.FixedRotation = true;
        object.AddComponent<CircleCollider>().Radius = 0.25f;
        object.AddComponent<NoticeLog>(notices);
        object.SetActive(true);
        return object;
    }

    // Colliders read their settings when enabled.
    SceneObject& Zone(Vector3 at, bool trigger = true, int layer = 0, std::string name = "Zone") {
        auto& object = scene.CreateObject(std::move(name));
        object.SetActive(false);
        object.SetLayer(layer);
        object.Transform().LocalPosition = at;
        auto& box = object.AddComponent<BoxCollider>();
        // With size 1 the box reaches 0.5 units from its centre. A mover of radius 0.25 thus
        // touches it while their centres are less than 0.75 apart along an axis.
        box.Size = {1, 1};
        box.IsTrigger = trigger;
        object.AddComponent<NoticeLog>(notices);
        object.SetActive(true);
        return object;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Step(FRAME_SECONDS);
    }

    Scene& scene;
    std::vector<std::string> notices;
};

TEST_F(PhysicsWorldTest, AMoverCrossingATriggerEntersAndLeavesOnBothSides) {
    auto& mover = Mover({-2, 0, 0});
    Zone({0, 0, 0});
    mover.GetComponent<Rigidbody>()->SetVelocity({5, 0});
    Frames(15); // 0.3 s: 1.5 units, inside
    EXPECT_THAT(notices, ElementsAre("Mover enter Zone", "Zone enter Mover"));
    EXPECT_NEAR(mover.Transform().Position().X, -0.5f, 0.05f);
    // The mover starts at -2 and is clear of the box past x = 0.75, which takes 2.75 units or 0.55
    // s. After 40 frames in all (0.8 s) it is near x = 2.
    Frames(25);
    EXPECT_THAT(notices,
                ElementsAre("Mover enter Zone", "Zone enter Mover", "Mover exit Zone", "Zone exit Mover"));
}

TEST_F(PhysicsWorldTest, ColliderGoneWhileTouchingRaisesItsExits) {
    struct Case {
        const char* name;
        void (*end)(SceneObject& zone);
        // Tells the clean-up whether end has already destroyed the zone. Its reference dangles
        // after the next frames in that case and must not be used again.
        bool destroys;
    };
    const Case cases[] = {
        {"destroyed", [](SceneObject& zone) { Destroy(zone); }, true},
        {"deactivated", [](SceneObject& zone) { zone.SetActive(false); }, false},
        {"collider disabled", [](SceneObject& zone) { zone.GetComponent<BoxCollider>()->SetEnabled(false); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        auto& mover = Mover({0, 0, 0});
        auto& zone = Zone({0, 0, 0});
        Frames(2);
        ASSERT_THAT(notices, ElementsAre("Mover enter Zone", "Zone enter Mover"));
        c.end(zone);
        Frames(2);
        // The side that went away is told first here, the reverse of a mover that leaves by
        // moving. The zone still hears its exit although it is inactive, disabled or being
        // destroyed.
        EXPECT_THAT(notices, ElementsAre("Mover enter Zone", "Zone enter Mover", "Zone exit Mover",
                                         "Mover exit Zone"));
        Destroy(mover);
        // A zone that was only switched off still exists, so it is removed before the next case
        // builds its own pair.
        if (!c.destroys) Destroy(zone);
        Frames(1);
    }
}

TEST_F(PhysicsWorldTest, SolidBodiesCollideOnceAndTransformsMoveBodies) {
    auto& mover = Mover({-2, 0, 0});
    Zone({0, 0, 0}, false);
    mover.GetComponent<Rigidbody>()->SetVelocity({5, 0});
    Frames(30);
    EXPECT_THAT(notices, ElementsAre("Mover collision Zone", "Zone collision Mover"));
    // Unhindered, the mover would reach x = 1 in 0.6 s. The solid box holds its centre near -0.75,
    // and the bound leaves a little room for solver tolerance.
    EXPECT_LT(mover.Transform().Position().X, -0.7f);

    // Set by hand, the transform takes the body along.
    mover.GetComponent<Rigidbody>()->SetVelocity({0, 0});
    mover.Transform().SetPosition({5, 5, 2});
    Frames(1);
    Collider* found[4] = {};
    EXPECT_EQ(engine.Physics().OverlapCircle({5, 5}, 0.1f, ~0u, found), 1);
    EXPECT_EQ(found[0], mover.GetComponent<Collider>());
    // The simulation is flat, so z must survive the body's position being written back to the
    // transform.
    EXPECT_FLOAT_EQ(mover.Transform().Position().Z, 2);
}

TEST_F(PhysicsWorldTest, OverlapCircleKeepsToTheMaskAndTheBuffer) {
    for (int layer : {0, 10, 10, 12})
        Zone({0, 0, 0}, true, layer, "Layer" + std::to_string(layer));
    // Its near edge is at x = 2.5, outside the query radius of 1, though its layer matches the
    // mask.
    Zone({3, 0, 0}, true, 10); // too far
    Frames(1);
    Collider* found[8] = {};
    // The mask holds one bit per layer: 1024 is 1 << 10, so layers 0 and 12 drop out and the two
    // boxes on layer 10 remain.
    EXPECT_EQ(engine.Physics().OverlapCircle({0, 0}, 1, 1024, found), 2);
    EXPECT_EQ(found[0]->Object().Name(), "Layer10");
    EXPECT_EQ(found[1]->Object().Name(), "Layer10");
    // Three boxes match this mask, but the result counts what was written to the one-element span,
    // not what matched.
    EXPECT_EQ(engine.Physics().OverlapCircle({0, 0}, 1, (1u << 10) | (1u << 12), std::span(found, 1)), 1);
    EXPECT_EQ(engine.Physics().OverlapCircle({0, 0}, 1, 1u << 5, found), 0);
}

TEST_F(PhysicsWorldTest, RaycastAllStopsAtSixtyFourHitsNearestFirst) {
    // Near edges lie at 0.5 + 1.5 * i, so Zone0 is hit at 0.5 and Zone63 at 95. The last one is at
    // 104, well within the 200 units, so the hit limit ends the list and not the range.
    for (int i = 0; i < 70; ++i)
        Zone({1.0f + i * 1.5f, 0, 0}, true, 0, "Zone" + std::to_string(i));
    Zone({0.5f, 3, 0}, false, 0, "Wall");
    Frames(1);
    const auto hits = engine.Physics().RaycastAll({0, 0}, {1, 0}, 200, ~0u, true);
    ASSERT_EQ(hits.size(), PhysicsWorld::MAX_RAY_HITS);
    EXPECT_EQ(hits.front().Hit->Object().Name(), "Zone0");
    EXPECT_NEAR(hits.front().Distance, 0.5f, 1e-4f);
    EXPECT_EQ(hits.back().Hit->Object().Name(), "Zone63");
    // The row consists of triggers, which the last argument leaves out. The wall is solid but
    // starts at y = 2.5, above this ray.
    EXPECT_TRUE(engine.Physics().RaycastAll({0, 0}, {1, 0}, 200, ~0u, false).empty());
    const auto upwards = engine.Physics().RaycastAll({0.5f, 0}, {0, 1}, 10, ~0u, false);
    ASSERT_EQ(upwards.size(), 1u);
    EXPECT_EQ(upwards[0].Hit->Object().Name(), "Wall");
}

TEST_F(PhysicsWorldTest, LayersThatDoNotCollideNeverTouch) {
    engine.Physics().SetLayersCollide(3, 4, false);
    Mover({0, 0, 0}, 3);
    Zone({0, 0, 0}, true, 4);
    Frames(2);
    EXPECT_TRUE(notices.empty());
    // Asked in the opposite order to show that the setting holds for the pair, whichever layer
    // comes first.
    EXPECT_FALSE(engine.Physics().LayersCollide(4, 3));
    EXPECT_TRUE(engine.Physics().LayersCollide(3, 3));
}

} // namespace
