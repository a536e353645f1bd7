/*
 * Checks that managers are handed out by the level manager from its own object tree, and what the
 * exception carries when none fits. The single test goes through the states in order: no level
 * manager, then a second scene that has one.
 */
#include "core/base/LevelManager.h"
#include "core/base/ManagedComponent.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <typeindex>

using namespace quelvar;

namespace {

using LevelManagerTest = platform::testing::EngineTest;

class LoadingManager : public ManagedComponent, public IBaseManager {};
class AudioManager : public platform::Component, public IBaseManager {};
class Asker : public ManagedComponent {};

// Returns a copy of the exception so its contents can be checked after the call. Without a throw
// it records a failure and returns one typed void, so the checks that follow fail too.
template <typename T> ManagerNotFoundException ThrownBy(T&& call) {
    try {
        call();
    } catch (const ManagerNotFoundException& error) {
        return error;
    }
    ADD_FAILURE() << "no ManagerNotFoundException";
    return ManagerNotFoundException(typeid(void), nullptr);
}

TEST_F(LevelManagerTest, HandsOutTheFirstGatheredManagerOfTheType) {
    auto& scene = LoadNow("Main");
    auto& asker = scene.CreateObject("Asker").AddComponent<Asker>();
    const auto noLevel = ThrownBy([&] { asker.GetManager<AudioManager>(); });
    EXPECT_EQ(noLevel.ManagerType(), std::type_index(typeid(AudioManager)));
    // With no level manager the exception names the asking component; once one exists, it names
    // the level manager instead.
    EXPECT_EQ(noLevel.ParentObject(), &asker);

    LevelManager* level = nullptr;
    LoadingManager* firstLoading = nullptr;
    LoadNow("Level", [&](platform::Scene& scene) {
        auto& root = scene.CreateObject("Level");
        firstLoading = &root.AddComponent<LoadingManager>();
        level = &root.AddComponent<LevelManager>();
        root.CreateChild("Child").AddComponent<LoadingManager>();
        // Outside the level manager's tree: never gathered.
        scene.CreateObject("Elsewhere").AddComponent<AudioManager>();
    });
    EXPECT_EQ(LevelManager::Instance(), level);
    // The child holds a LoadingManager too; the root's comes first.
    EXPECT_EQ(&asker.GetManager<LoadingManager>(), firstLoading);
    EXPECT_EQ(&level->GetManager<LevelManager>(), level);

    const auto missing = ThrownBy([&] { asker.GetManager<AudioManager>(); });
    EXPECT_EQ(missing.ManagerType(), std::type_index(typeid(AudioManager)));
    EXPECT_EQ(missing.ParentObject(), level);
}

} // namespace
