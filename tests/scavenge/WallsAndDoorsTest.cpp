/*
 * Covers walls that turn see-through and doors that open and close, on small hand-built scenes. A
 * wall keeps one opaque and one see-through material set, and its renderer shows one of them;
 * set-up fills in the tops, face setters and room slots replace single faces, and the camera's ray
 * or a neighbour in the row switches the set. Door tests drive the state, the trigger handlers and
 * the blocker list directly, and read lights, leaves and openness after stepping the engine.
 */
#include "platform/physics/Colliders.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/sprites/SpriteRenderer.h"
#include "scavenge/generation/RoomSlot.h"
#include "scavenge/generation/ShipGenerator.h"
#include "scavenge/seethrough/CameraTransparency.h"
#include "scavenge/walls/Material.h"
#include "scavenge/walls/MaterialRenderer.h"
#include "scavenge/walls/RandomTemplateSpawner.h"
#include "scavenge/walls/RoomMaterialsDatabase.h"
#include "scavenge/walls/SpaceDoors.h"
#include "scavenge/walls/Wall.h"
#include "scavenge/walls/WallMaterialSetters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::platform;
using ::testing::ElementsAre;

namespace {

// The materials outlive the engine: its teardown still redraws the walls with them.
struct WallMaterials {
    Material back, front, side, opaqueTop, seeThroughTop, inside, seeThrough;
    RoomMaterialsDatabase insideDatabase, seeThroughDatabase;
};

// WallMaterials must stay the first base: bases are destroyed in reverse order, so the engine goes
// before the materials its walls point to.
class WallsTest : protected WallMaterials, public quelvar::platform::testing::EngineTest {
protected:
    WallsTest() : scene(LoadNow("Ship")) {
        for (auto* material : {&back, &front, &side, &opaqueTop, &seeThroughTop, &inside, &seeThrough})
            material->SetIdentity("Material", "m", "m");
        // The two databases hold different tops, so a test can tell from the material alone
        // whether the opaque or the see-through set got it.
        insideDatabase.Tops = {&opaqueTop};
        seeThroughDatabase.Tops = {&seeThroughTop};
        ShipGeneratorSettings settings;
        settings.RoomMaterialsDatabase = &insideDatabase;
        settings.RoomTransparentMaterialsDatabase = &seeThroughDatabase;
        // The generator must exist before a wall is set up, because the tops that walls receive
        // come from the databases in its settings.
        scene.CreateObject("ShipGenerator").AddComponent<ShipGenerator>(settings);
        // The spawner tests name this template; each copy gets four slots, enough for a front, a
        // back and two sides.
        engine.Templates().Register("test_wall", [this](SceneObject& root) { BuildWall(root, 4); });
    }

    // A wall with a renderer of `slots` parts and its see-through handler.
    Wall& BuildWall(SceneObject& root, size_t slots, bool corridor = false) {
        root.SetTag("Walls");
        auto& renderer = root.AddComponent<MaterialRenderer>();
        for (size_t i = 0; i < slots; ++i)
            renderer.Parts.emplace_back(
                &root.CreateChild("Part" + std::to_string(i)).AddComponent<SpriteRenderer>());
        // Slot 0 holds the back, slot 1 the front, and the rest the sides. The set is cut to the
        // first `slots` entries, so `slots` must not exceed 4, or the copy would run past the end.
        const MaterialSet all{&back, &front, &side, &side};
        renderer.SetSharedMaterials(MaterialSet(all.begin(), all.begin() + static_cast<long>(slots)));
        Wall& wall = corridor ? root.AddComponent<BottomCorridorWall>() : root.AddComponent<Wall>();
        wall.MeshRenderer = &renderer;
        root.AddComponent<BoxCollider>().Size = {2, 0.5f};
        root.AddComponent<CameraTransparencyWall>().Wall = &wall;
        return wall;
    }
    // The object stays inactive until it is fully built, so the wall's waking code finds its
    // renderer, materials and place. Activating it runs the material set-up, and callers get a
    // wall that already has its tops.
    Wall& MakeWall(size_t slots, Vector3 at = {}) {
        auto& object = scene.CreateObject("Wall" + std::to_string(++walls));
        object.SetActive(false);
        object.Transform().LocalPosition = at;
        auto& wall = BuildWall(object, slots);
        object.SetActive(true);
        return wall;
    }

    Scene& scene;
    int walls = 0;
};

TEST_F(WallsTest, FacesGoToSlotsOneAndZeroAndFlipFaceSwapsThem) {
    const struct {
        bool Flip;
        size_t FrontSlot;
        size_t BackSlot;
    } cases[] = {{false, 1, 0}, {true, 0, 1}};
    for (const auto& row : cases) {
        auto& wall = MakeWall(4);
        wall.FlipFace = row.Flip;
        // The see-through material comes first here and the opaque one second. Given a single
        // material, as for the back below, a setter puts it into both sets.
        wall.SetFrontMaterial(&seeThrough, &inside);
        wall.SetBackMaterial(&side);
        EXPECT_EQ(wall.OpaqueMaterials()[row.FrontSlot], &inside) << row.Flip;
        EXPECT_EQ(wall.TransparentMaterials()[row.FrontSlot], &seeThrough) << row.Flip;
        EXPECT_EQ(wall.OpaqueMaterials()[row.BackSlot], &side) << row.Flip;
        EXPECT_EQ(wall.TransparentMaterials()[row.BackSlot], &side) << row.Flip;
        // The wall was opaque when its faces changed, so the renderer must show the new opaque set
        // at once, not merely store it.
        EXPECT_EQ(wall.MeshRenderer->SharedMaterials(), wall.OpaqueMaterials());
    }
}

TEST_F(WallsTest, TheFaceSettersOutlastTheWallsMaterialSetUp) {
    // Both orders must end in the same materials. With the wall awake, the front setter acts
    // within the step; with the wall asleep, it has to hold its material back until the wall is
    // activated, or the set-up would come after it.
    for (const bool setUpFirst : {true, false}) {
        // A wall set up as it wakes, or one still asleep when the setters act.
        auto& wallObject = scene.CreateObject("Wall" + std::to_string(++walls));
        wallObject.SetActive(false);
        auto& wall = BuildWall(wallObject, 4);
        if (setUpFirst) wallObject.SetActive(true);
        auto& object = scene.CreateObject("Setters");
        auto& frontSetter = object.AddComponent<FrontWallMaterialSetter>();
        frontSetter.Wall = &wall;
        frontSetter.TransparentMaterial = &seeThrough;
        frontSetter.Material = &inside;
        auto& backSetter = object.AddComponent<BackWallMaterialSetter>();
        backSetter.Wall = &wall;
        // Only an opaque material is given here. It is the same one as the tops, which is why
        // three of the four slots match in the final list.
        backSetter.Material = &opaqueTop;
        engine.Step(FRAME_SECONDS);
        EXPECT_EQ(wall.AreMaterialsSetUp(), setUpFirst);
        EXPECT_EQ(wall.OpaqueMaterials()[1] == &inside, setUpFirst)
            << "the front setter waits for the set-up";
        wallObject.SetActive(true);
        // The faces neither setter names keep theirs (the tops from the set-up).
        EXPECT_THAT(wall.OpaqueMaterials(), ElementsAre(&opaqueTop, &inside, &opaqueTop, &opaqueTop))
            << setUpFirst;
        EXPECT_EQ(wall.TransparentMaterials()[1], &seeThrough) << setUpFirst;
        EXPECT_EQ(wall.MeshRenderer->SharedMaterials()[1], &inside) << "shown opaque";
    }
}

TEST_F(WallsTest, SetUpPutsTheTopsOnceAndOnlyOnWallsWithATopSlot) {
    auto& wall = MakeWall(4);
    EXPECT_THAT(wall.OpaqueMaterials(), ElementsAre(&back, &front, &opaqueTop, &opaqueTop));
    EXPECT_THAT(wall.TransparentMaterials(), ElementsAre(&back, &front, &seeThroughTop, &seeThroughTop));
    int raised = 0;
    wall.OnMaterialsSetUp.Add(GenericEvent<Wall*>::Handler::FromFunction([&raised](Wall*) { ++raised; }));
    // The renderer is given three other materials before the second set-up call. If that call read
    // the renderer again, the wall's set would shrink to three sides; the unchanged four entries
    // and the silent event show that it returns early.
    wall.MeshRenderer->SetSharedMaterials({&side, &side, &side});
    wall.SetupMaterials();
    EXPECT_THAT(wall.OpaqueMaterials(), ElementsAre(&back, &front, &opaqueTop, &opaqueTop));
    EXPECT_EQ(raised, 0);

    // Two slots hold only back and front, so there is no place for a top and the set stays as
    // built.
    EXPECT_THAT(MakeWall(2).OpaqueMaterials(), ElementsAre(&back, &front));

    // One entry goes from each set, 4 to 3, so that the opaque and see-through sets keep the same
    // length and slot numbers still mean the same face in both.
    wall.RemoveSides();
    EXPECT_EQ(wall.OpaqueMaterials().size(), 3u);
    EXPECT_EQ(wall.TransparentMaterials().size(), 3u);
    auto& kept = MakeWall(4);
    kept.CanTrimSideMaterials = false;
    kept.RemoveSides();
    EXPECT_EQ(kept.OpaqueMaterials().size(), 4u);

    auto& corridorObject = scene.CreateObject("Corridor");
    auto& corridor = BuildWall(corridorObject, 4, true);
    // The corridor kind ignores the request and still reports that it can be see-through, unlike a
    // plain wall.
    corridor.SetCanBeTransparent(false);
    EXPECT_TRUE(corridor.CanBeTransparent());
}

TEST_F(WallsTest, ABottomRowTurnsSeeThroughTogetherWithOneEvent) {
    auto& slotObject = scene.CreateObject("Slot");
    auto& slot = slotObject.AddComponent<RoomSlot>();
    slot.BottomWallTransparent = true;
    for (int i = 0; i < 3; ++i) {
        auto& spawner =
            slotObject.CreateChild("Bottom" + std::to_string(i)).AddComponent<RandomTemplateSpawner>();
        spawner.Range = {"test_wall"};
        slot.BottomWalls.emplace_back(&spawner);
    }
    auto& top = slotObject.CreateChild("Top").AddComponent<RandomTemplateSpawner>();
    top.Range = {"test_wall"};
    slot.TopWalls.emplace_back(&top);
    // The walls are made by the spawners while the engine steps, so the slot's lists can be used
    // only after these frames.
    engine.Step(FRAME_SECONDS);
    engine.Step(FRAME_SECONDS);
    // The opaque material comes first here, the reverse of the wall's own SetFrontMaterial.
    slot.SetInsideMaterial(&inside, &seeThrough);
    const auto& row = slot.BottomWallList();
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[0]->OpaqueMaterials().size(), 3u) << "the sides go";
    EXPECT_EQ(row[0]->OpaqueMaterials()[1], &inside) << "bottom walls take the room on their front";
    EXPECT_EQ(row[0]->TransparentMaterials()[1], &seeThrough);
    EXPECT_EQ(slot.TopWallList()[0]->OpaqueMaterials()[0], &inside) << "top walls on their back";
    EXPECT_FALSE(slot.TopWallList()[0]->CanBeTransparent());

    // The three walls share one counter, so a count of 1 means a single event for the row, not one
    // from each wall.
    int events = 0;
    for (const auto& wall : row)
        wall->OnTransparent.Add(GenericEvent<Wall*>::Handler::FromFunction([&events](Wall*) { ++events; }));
    // The middle wall is switched, so the change has to reach a neighbour on either side.
    row[1]->Transparency->SetTransparent(true);
    EXPECT_EQ(events, 1);
    for (const auto& wall : row) {
        EXPECT_TRUE(wall->Transparency->IsTransparent());
        EXPECT_FLOAT_EQ(wall->MeshRenderer->Alpha(), 0.5f);
    }
    EXPECT_FLOAT_EQ(slot.TopWallList()[0]->MeshRenderer->Alpha(), 1.0f);
}

TEST_F(WallsTest, ASpawnerWithoutTemplatesLogsAndMakesNothing) {
    auto& spawner = scene.CreateObject("EmptyProp").AddComponent<RandomTemplateSpawner>();
    engine.Step(FRAME_SECONDS);
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(spawner.Instance(), nullptr);
    // The message carries the object's name, which is how the empty spawner can be found in a
    // scene.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Prop: EmptyProp has no sprites assigned."));
}

TEST_F(WallsTest, TheRayFadesWhatStandsBetweenAndItComesBackAfterAFifthOfASecond) {
    // Prop, wall and solid wall stand at Y -2, 0 and 2, all on the line from the origin at -5 to
    // the target at 5. The ray length of 20 is more than the 10 between them, so it does not cut
    // the test short.
    auto& wall = MakeWall(4, {0, 0, 0});
    wall.SetCanBeTransparent(true);
    auto& solid = MakeWall(4, {0, 2, 0});
    auto& prop = scene.CreateObject("Prop");
    prop.SetTag("Enviroment");
    prop.Transform().LocalPosition = {0, -2, 0};
    auto& propSprite = prop.AddComponent<SpriteRenderer>();
    prop.AddComponent<BoxCollider>();
    prop.AddComponent<CameraTransparencyObject>();
    auto& origin = scene.CreateObject("Origin");
    origin.Transform().LocalPosition = {0, -5, 0};
    auto& target = scene.CreateObject("Captain");
    target.Transform().LocalPosition = {0, 5, 0};
    auto& transparency = scene.CreateObject("Camera").AddComponent<CameraTransparency>();
    transparency._raycastOrigin = &origin;
    transparency._raycastLength = 20;
    engine.Step(FRAME_SECONDS);
    EXPECT_FLOAT_EQ(wall.MeshRenderer->Alpha(), 1.0f) << "nothing before SetTarget";

    transparency.SetTarget(target);
    engine.Step(FRAME_SECONDS);
    EXPECT_FLOAT_EQ(wall.MeshRenderer->Alpha(), 0.5f);
    EXPECT_EQ(wall.MeshRenderer->SharedMaterials(), wall.TransparentMaterials());
    EXPECT_FLOAT_EQ(propSprite.Alpha, 0.5f);
    EXPECT_FLOAT_EQ(solid.MeshRenderer->Alpha(), 1.0f) << "a wall that cannot be see-through never changes";

    // The ray leaves: 0.18 s later the wall is still faded, 0.24 s later it is back.
    target.Transform().SetPosition({30, 5, 0});
    // Nine frames of 0.02 s make 0.18 s and three more make 0.24 s. The limit of 0.2 s lies
    // between the two checks, so a frame of rounding does not matter.
    for (int frame = 0; frame < 9; ++frame)
        engine.Step(FRAME_SECONDS);
    EXPECT_FLOAT_EQ(wall.MeshRenderer->Alpha(), 0.5f);
    for (int frame = 0; frame < 3; ++frame)
        engine.Step(FRAME_SECONDS);
    EXPECT_FLOAT_EQ(wall.MeshRenderer->Alpha(), 1.0f);
    EXPECT_EQ(wall.MeshRenderer->SharedMaterials(), wall.OpaqueMaterials());
    EXPECT_FLOAT_EQ(propSprite.Alpha, 1.0f);
}

TEST_F(WallsTest, APropWithoutActiveRenderersShowsNoChange) {
    auto& prop = scene.CreateObject("Prop");
    auto& sprite = prop.AddComponent<SpriteRenderer>();
    sprite.SetEnabled(false);
    auto& fading = prop.AddComponent<CameraTransparencyObject>();
    fading.SetTransparent();
    EXPECT_FLOAT_EQ(sprite.Alpha, 1.0f);
    // Twenty frames are 0.4 s, twice the usual time to come back. The object still counts as
    // see-through although nothing was faded, because the way back is started only when there is a
    // renderer to change.
    for (int frame = 0; frame < 20; ++frame)
        engine.Step(FRAME_SECONDS);
    EXPECT_TRUE(fading.IsTransparent()) << "no restore timer was started";
}

class DoorsTest : public quelvar::platform::testing::EngineTest {
protected:
    DoorsTest() : scene(LoadNow("Ship")) {
        auto& object = scene.CreateObject("Door");
        // Lights, leaf and times are attached while the door is inactive, so its waking code sees
        // the complete door. The lights start switched off, which lets the tests count up from
        // zero.
        object.SetActive(false);
        doors = &object.AddComponent<SpaceDoors>();
        doors->DoorOpeningSoundPath.clear();
        for (auto* lights : {&doors->lightsA, &doors->lightsB})
            for (int i = 0; i < 3; ++i) {
                auto& light = object.CreateChild("Light").AddComponent<SpriteRenderer>();
                light.SetEnabled(false);
                lights->emplace_back(&light);
            }
        leaf = &object.CreateChild("Leaf").AddComponent<BoxCollider>();
        doors->Leaves.emplace_back(leaf);
        object.SetActive(true);
        engine.Step(FRAME_SECONDS);
    }
    // Only side A is counted; side B is filled the same way but not checked by this count.
    int LightsOn() const {
        int on = 0;
        for (const auto& light : doors->lightsA)
            on += light->Enabled() ? 1 : 0;
        return on;
    }
    // Steps until the condition holds; the game seconds it took.
    double SecondsUntil(const std::function<bool()>& condition) {
        // The condition is tested before the first step, so one that already holds gives 0. After
        // 1000 frames, 20 game seconds, it gives up and returns the time all the same; a condition
        // that is never true is thus a way to let 20 s pass.
        const double start = engine.Clock().GameTime();
        for (int frame = 0; frame < 1000 && !condition(); ++frame)
            engine.Step(FRAME_SECONDS);
        return engine.Clock().GameTime() - start;
    }

    Scene& scene;
    SpaceDoors* doors = nullptr;
    BoxCollider* leaf = nullptr;
};

TEST_F(DoorsTest, ADamagedDoorCountsDownItsLightsAndClosesOnlyWithAClearDoorway) {
    doors->SetDoorState(DoorOperationalState::Damaged);
    // Three lights at one second each make a closed phase of about 3 s. The tolerance of 0.03 s
    // covers being one frame of 0.02 s off, but not two.
    for (int lit = 1; lit <= 3; ++lit)
        EXPECT_NEAR(SecondsUntil([&] { return LightsOn() == lit; }), 1.0, 0.03) << lit;
    EXPECT_TRUE(doors->AreOpen()) << "opens as the third light comes on";
    EXPECT_FALSE(leaf->Enabled()) << "the leaves let the captain through";
    auto& blocker = scene.CreateObject("Blocker");
    // The blocker has to be in the list before the last light goes out, since that is when the
    // door would close.
    doors->BlockersInDoors().emplace_back(&blocker);
    for (int lit = 2; lit >= 0; --lit)
        EXPECT_NEAR(SecondsUntil([&] { return LightsOn() == lit; }), 1.0, 0.03) << lit;
    SecondsUntil([] { return false; });
    EXPECT_TRUE(doors->AreOpen()) << "held open while something stands in the doorway";
    doors->BlockersInDoors().clear();
    engine.Step(FRAME_SECONDS);
    engine.Step(FRAME_SECONDS);
    EXPECT_FALSE(doors->AreOpen());
    EXPECT_TRUE(leaf->Enabled());

    // The next cycle is stopped after its first light, so both a light going out and a further one
    // coming on would show up in the 20 s that follow.
    SecondsUntil([&] { return LightsOn() == 1; });
    doors->SetDoorState(DoorOperationalState::NonWorking);
    SecondsUntil([] { return false; });
    EXPECT_EQ(LightsOn(), 1) << "leaving Damaged stops the cycle where it stands";
    EXPECT_FALSE(doors->AreOpen());
}

TEST_F(DoorsTest, ADoorWithoutLightsLetsFramesPassAndStillCycles) {
    doors->lightsA.clear();
    doors->lightsB.clear();
    // With no lights and zero times there is nothing left to wait for, so the cycle itself must
    // give up a frame in each phase. Six frames then show three full rounds of opening and
    // closing.
    doors->closedTime = 0;
    doors->openedTime = 0;
    doors->SetDoorState(DoorOperationalState::Damaged);
    std::vector<bool> open;
    for (int frame = 0; frame < 6; ++frame) {
        engine.Step(FRAME_SECONDS);
        open.push_back(doors->AreOpen());
    }
    // Each phase waits one frame; with no blocker the second toggle follows at once.
    EXPECT_THAT(open, ElementsAre(true, false, true, false, true, false));
}

TEST_F(DoorsTest, AWorkingDoorClosesOnceEveryoneHasLeftAndTheDoorwayIsClear) {
    auto& a = scene.CreateObject("A").AddComponent<CircleCollider>();
    auto& b = scene.CreateObject("B").AddComponent<CircleCollider>();
    // The handlers are called by hand, so no physics step takes part. The door keeps track of who
    // is inside: A leaving does not close it while B remains.
    doors->OnTriggerEnter(a);
    doors->OnTriggerEnter(b);
    EXPECT_TRUE(doors->AreOpen());
    doors->OnTriggerExit(a);
    EXPECT_TRUE(doors->AreOpen());
    auto& block = scene.CreateObject("Doorway").AddComponent<SpaceDoorsBlock>();
    block.doors = doors;
    block.OnTriggerEnter(a);
    doors->OnTriggerExit(b);
    EXPECT_TRUE(doors->AreOpen()) << "a blocker keeps it open";
    // The doorway is clear again, but the test sends B in and out once more, so that closing is
    // checked on an exit with nobody left and no blocker.
    block.OnTriggerExit(a);
    doors->OnTriggerEnter(b);
    doors->OnTriggerExit(b);
    EXPECT_FALSE(doors->AreOpen());

    doors->SetDoorState(DoorOperationalState::NonWorking);
    doors->OnTriggerEnter(a);
    EXPECT_FALSE(doors->AreOpen()) << "triggers are ignored unless Working";
}

} // namespace
