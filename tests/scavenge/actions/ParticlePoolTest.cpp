/*
 * Tests the pool that lends out particle effects and takes them back once they have died. The
 * fixture registers a template with three systems of different lifetimes, and MakePool builds a
 * pool with one entry for it; the pool needs frames to fill before it serves. From there an effect
 * is requested, played, and goes back to its entry by itself when its last system ends. The other
 * tests cover refused requests, a second pool, and the actions that burst or stop particles.
 */
#include "scavenge/actions/ActionFixtures.h"

#include "platform/particles/ParticleSystem.h"
#include "scavenge/particles/ParticleActions.h"
#include "scavenge/particles/ParticleSystemPool.h"
#include "scavenge/particles/PoolableParticleSystem.h"

#include <gmock/gmock.h>

using namespace quelvar;
using quelvar::platform::LogLevel;

namespace {

struct ParticlePoolTest : quelvar::testing::ActionTest {
    ParticlePoolTest() {
        // A spark: one burst of one particle that lives 0.05 s, and two more systems beside it.
        engine.Templates().Register("Spark", [](platform::SceneObject& root) {
            auto& main = root.CreateChild("Main").AddComponent<platform::ParticleSystem>();
            main.Bursts = {{0, 1}};
            main.LifetimeMin = main.LifetimeMax = 0.05f;
            main.Duration = 0;
            auto& effect = root.AddComponent<PoolableParticleSystem>();
            effect.PoolName = "Spark";
            effect.ParticleSystem = &main;
            // These two outlive the main system's 0.05 s, so an instance must not go back to the
            // pool when just the main one is done.
            for (float lifetime : {0.1f, 0.2f}) {
                auto& extra = root.CreateChild("Extra").AddComponent<platform::ParticleSystem>();
                extra.Bursts = {{0, 1}};
                extra.LifetimeMin = extra.LifetimeMax = lifetime;
                extra.Duration = 0;
                effect.ParticleSystems.push_back(&extra);
            }
        });
    }

    ParticleSystemPool& MakePool(int count) {
        return Make<ParticleSystemPool>("Pool", [count](ParticleSystemPool& pool) {
            ParticleSystemEntry entry;
            entry.Name = "Spark";
            entry.Template = "Spark";
            entry.Count = count;
            pool.Entries.push_back(entry);
        });
    }
};

TEST_F(ParticlePoolTest, FourRequestsOnThreeGiveACopyAndTheFourthReturnGrowsTheEntry) {
    auto& pool = MakePool(3);
    // Asked before its first frames, the pool is not initialized yet: it gives null and logs one
    // error instead of making an instance.
    EXPECT_EQ(pool.GetObjectForType("Spark", false), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    Frames(2);
    ASSERT_TRUE(pool.Initialized());
    auto& entry = pool.Entries.front();
    ASSERT_EQ(entry.pool.size(), 3u);
    std::vector<PoolableParticleSystem*> taken;
    // Three come from the stock. The fourth finds it empty and, since the flag is false, gets a
    // fresh copy under another name.
    for (int i = 0; i < 4; ++i)
        taken.push_back(pool.GetObjectForType("Spark", false));
    std::vector<std::string> names;
    for (auto* effect : taken) {
        ASSERT_NE(effect, nullptr);
        names.push_back(effect->Object().Name());
        effect->PlayAtPosition({1, 2, 0});
    }
    EXPECT_THAT(names, ::testing::ElementsAre("Spark", "Spark", "Spark", "Spark_not_pooled"));
    Frames(4);
    // The main system has died; the instance waits for its two others.
    EXPECT_EQ(taken.front()->PlayingSystems(), 2);
    EXPECT_TRUE(entry.pool.empty());
    Frames(20);
    // The copy joins the stock when it has finished, so the entry grows from 3 to 4.
    EXPECT_EQ(entry.pool.size(), 4u);
    EXPECT_EQ(entry.RuntimeCount(), 4);
    EXPECT_FALSE(taken.back()->Object().ActiveSelf());
    // The former copy is now handed out like a pooled instance, even to a request that accepts
    // nothing else.
    EXPECT_EQ(pool.GetObjectForType("Spark", true), taken.back());
}

TEST_F(ParticlePoolTest, OnlyPooledRequestsOnAnEmptyStockGiveNoneQuietly) {
    auto& pool = MakePool(0);
    Frames(2);
    log.Clear();
    // An empty stock is a normal answer for a caller that asked for pooled instances only, so
    // nothing is logged; an empty or unknown name below is an error.
    EXPECT_EQ(pool.GetObjectForType("Spark", true), nullptr);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(pool.GetObjectForType("", false), nullptr);
    EXPECT_EQ(pool.GetObjectForType("Smoke", false), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GetObjectForType name is null of empty"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ParticleSystemPool entry not found for key: Smoke"));
}

TEST_F(ParticlePoolTest, AnEffectWithoutAPoolNameIsSwitchedOffAndNeverReturned) {
    auto& pool = MakePool(1);
    Frames(2);
    auto* effect = pool.GetObjectForType("Spark", false);
    ASSERT_NE(effect, nullptr);
    // The name is the effect's way back to its entry. Without it the finished effect is just
    // switched off, and the stock of one stays empty.
    effect->PoolName.clear();
    effect->Play();
    Frames(30);
    EXPECT_FALSE(effect->Object().ActiveSelf());
    EXPECT_TRUE(pool.Entries.front().pool.empty());
}

TEST_F(ParticlePoolTest, ALaterPoolSwitchesItselfOffAndTheFirstServes) {
    auto& first = MakePool(1);
    auto& second = MakePool(1);
    EXPECT_EQ(ParticleSystemPool::I(), &first);
    EXPECT_FALSE(second.Object().ActiveSelf());
}

TEST_F(ParticlePoolTest, APoolBurstOnTheTargetNeedsATarget) {
    MakePool(1);
    Frames(2);
    auto& burst = Make<PoolableParticleBurstAction>("Burst", [](auto& made) {
        made.PoolName = "Spark";
        made.EffectTarget = EffectTarget::Target;
    });
    burst.Invoke(EventActionArgs());
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "PoolableParticleBurstAction EffectTarget:Target but Target is null"));
    burst.Invoke(nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "PoolableParticleBurstAction EffectTarget:Target but args are null"));
    // Neither refused burst took an instance out, so the stock still holds its one.
    EXPECT_EQ(ParticleSystemPool::I()->Entries.front().pool.size(), 1u);
}

TEST_F(ParticlePoolTest, StoppingEndsEmissionAndClearingEndsTheParticles) {
    auto& system = Make<platform::ParticleSystem>("Smoke", [](auto& made) {
        made.RateOverTime = 100;
        made.Looping = true;
        made.LifetimeMin = made.LifetimeMax = 5;
    });
    system.Play();
    Frames(5);
    const auto emitted = system.Particles().size();
    EXPECT_GT(emitted, 0u);
    auto& stop =
        Make<ParticlesStopAction>("Stop", [&](auto& made) { made.Systems.ParticleSystem = &system; });
    stop.ForceInvoke();
    Frames(5);
    // The particles live 5 s, far longer than these few frames, so an equal count means that none
    // were added and none died.
    EXPECT_EQ(system.Particles().size(), emitted);
    EXPECT_TRUE(system.IsAlive());
    stop.Clear = true;
    stop.ForceInvoke();
    EXPECT_FALSE(system.IsAlive());
}

} // namespace
