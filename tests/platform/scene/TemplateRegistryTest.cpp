/*
 * Checks that a template's builder finishes its object tree before components in it wake, and that
 * a failed build leaves nothing behind. Templates are registered by name with a builder, and
 * Instantiate runs it for a new root placed under a parent object or directly in a scene.
 */
#include "platform/scene/EngineTest.h"
#include "platform/scene/HookRecorder.h"

#include "platform/errors/EngineException.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRegistry.h"

#include <gmock/gmock.h>

#include <stdexcept>

using namespace quelvar::platform;
using namespace quelvar::platform::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using TemplateRegistryTest = EngineTest;

TEST_F(TemplateRegistryTest, InstanceIsBuiltBeforeItsComponentsWake) {
    auto& templates = engine.Templates();
    templates.Register("BodyTemplate", [this](SceneObject& root) {
        root.AddComponent<HookRecorder>(hooks, "body");
        root.CreateChild("Head").AddComponent<HookRecorder>(hooks, "head");
        // Runs for both instances below, so the list has to be cleared before the second.
        EXPECT_THAT(hooks, IsEmpty());
    });
    Scene& scene = LoadNow("Ship");
    SceneObject& slot = scene.CreateObject("Slot");

    SceneObject& body = templates.Instantiate("BodyTemplate", slot);
    EXPECT_EQ(body.Name(), "BodyTemplate");
    EXPECT_EQ(body.Parent(), &slot);
    // Waking happens inside Instantiate, without a frame: the root gets both hooks before its
    // child gets either.
    EXPECT_THAT(hooks, ElementsAre("body:Awake", "body:OnEnable", "head:Awake", "head:OnEnable"));

    hooks.clear();
    SceneObject& loose = templates.Instantiate("BodyTemplate", scene);
    EXPECT_EQ(loose.Parent(), nullptr);
    EXPECT_EQ(&loose.OwningScene(), &scene);
    EXPECT_EQ(hooks.size(), 4u);
}

TEST_F(TemplateRegistryTest, UnknownOrFailingTemplateLeavesNothing) {
    auto& templates = engine.Templates();
    templates.Register("Broken", [this](SceneObject& root) {
        root.AddComponent<HookRecorder>(hooks, "broken");
        throw std::runtime_error("bad sprite");
    });
    Scene& scene = LoadNow("Ship");
    EXPECT_THROW(templates.Instantiate("Unknown", scene), EngineException);
    EXPECT_THROW(templates.Register("Broken", [](SceneObject&) {}), EngineException);
    // The builder's own exception reaches the caller unchanged, unlike the unknown or duplicate
    // names, which raise EngineException.
    EXPECT_THROW(templates.Instantiate("Broken", scene), std::runtime_error);
    EXPECT_THAT(scene.Roots(), IsEmpty());
    // Destruction can wait for a frame, so one is run to show that it brings no late hooks either.
    engine.Step(FRAME_SECONDS);
    EXPECT_THAT(hooks, IsEmpty());
}

} // namespace
