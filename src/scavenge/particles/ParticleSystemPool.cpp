/*
 * Keeps named stacks of particle effects for reuse. SetUp fills a stack for each usable entry,
 * GetObjectForType takes from a stack or makes a new copy, and PoolObject gives an effect back
 * through Return, which keeps or destroys it. _dict holds the addresses of elements of Entries, so
 * those elements must stay in place once SetUp has run. The pool held in _live is the one in
 * charge.
 */
#include "scavenge/particles/ParticleSystemPool.h"

#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/particles/PoolableParticleSystem.h"

#include <algorithm>

namespace quelvar {

// A negative _runtimeCount means that Count has not been taken over yet.
int ParticleSystemEntry::RuntimeCount() {
    if (_runtimeCount < 0) _runtimeCount = Count;
    return _runtimeCount;
}

void ParticleSystemPool::CustomAwake() {
    // A later pool stops here: its entries are not set up and the first pool stays in charge.
    if (_live) {
        Object().SetActive(false);
        return;
    }
    _live = this;
    Object().SetParent(nullptr);
    Object().MarkPersistent();
    StartRoutine(SetUp());
}

void ParticleSystemPool::CustomTeardown() {
    // A pool turned away in CustomAwake can be torn down too and must not clear the live one.
    if (_live.Get() == this) _live.Reset();
}

platform::Routine ParticleSystemPool::SetUp() {
    if (Entries.empty()) {
        co_await platform::NextFrame();
    } else {
        for (auto& entry : Entries)
            SetUpEntry(entry);
        // The stacks are already filled, but until these frames have passed _initialized is false
        // and GetObjectForType returns null.
        co_await platform::NextFrame();
        co_await platform::NextFrame();
    }
    _initialized = true;
}

void ParticleSystemPool::SetUpEntry(ParticleSystemEntry& entry) {
    if (_dict.contains(entry.Name)) {
        platform::Log::Error("An element with the same key already exists in the pool: {0}", entry.Name);
        return;
    }
    entry.ResetRuntimeCount();
    // Entered before the template check, so a later request reports a missing template and not an
    // unknown name.
    _dict[entry.Name] = &entry;
    entry.pool.clear();
    // A negative count would turn into a huge size_t, so it is raised to 0.
    entry.pool.reserve(static_cast<size_t>(std::max(0, entry.RuntimeCount())));
    if (entry.Template.empty()) {
        platform::Log::Error("ParticleSystemPool entry {0} has no template", entry.Name);
        return;
    }
    // Copies enter through Return like used effects. For a count of 3 it finds 0, 1 and 2 held, so
    // filling does not raise the runtime count.
    for (int i = 0, count = entry.RuntimeCount(); i < count; ++i)
        if (auto* instance = MakeCopy(entry, entry.Template, &Object())) Return(entry, *instance);
}

PoolableParticleSystem* ParticleSystemPool::MakeCopy(const ParticleSystemEntry& entry,
                                                     const std::string& name, platform::SceneObject* parent) {
    auto& templates = platform::Engine::Current().Templates();
    auto* active = platform::Engine::Current().Scenes().ActiveScene();
    // Without a parent the copy goes into the active scene, or into the pool's own scene when none
    // is active.
    auto& object = parent ? templates.Instantiate(entry.Template, *parent)
                          : templates.Instantiate(entry.Template, active ? *active : Object().OwningScene());
    object.SetName(name);
    auto* instance = object.GetComponent<PoolableParticleSystem>();
    if (!instance)
        platform::Log::Error("ParticleSystemPool template {0} has no PoolableParticleSystem", entry.Template);
    return instance;
}

PoolableParticleSystem* ParticleSystemPool::GetObjectForType(const std::string& name, bool onlyPooled) {
    if (!_initialized) {
        platform::Log::Error("ParticleSystemPool is not set up yet; {0} asked too early", name);
        return nullptr;
    }
    if (name.empty()) {
        platform::Log::Error("GetObjectForType name is null of empty");
        return nullptr;
    }
    const auto found = _dict.find(name);
    if (found == _dict.end()) {
        platform::Log::Error("ParticleSystemPool entry not found for key: {0}", name);
        platform::Log::Error("ParticleSystemPool has no entry for {0}", name);
        return nullptr;
    }
    auto& entry = *found->second;
    if (entry.Template.empty()) {
        platform::Log::Error("ParticleSystemPool entry {0} has no template", name);
        return nullptr;
    }
    // The effect returned last is taken first. The stack holds weak references, so destroyed
    // effects are logged and skipped.
    while (!entry.pool.empty()) {
        auto* instance = entry.pool.back().Get();
        entry.pool.pop_back();
        if (!instance) {
            if (entry.pool.empty())
                platform::Log::Error("ParticleSystemPool: a pooled {0} was destroyed", name);
            else
                platform::Log::Error("ParticleSystemPool: a pooled {0} was destroyed; taking the next one",
                                     name);
            continue;
        }
        instance->Object().SetParent(nullptr);
        return instance;
    }
    if (onlyPooled) return nullptr;
    return MakeCopy(entry, entry.Template + "_not_pooled", nullptr);
}

void ParticleSystemPool::PoolObject(const std::string& name, PoolableParticleSystem& instance) {
    if (name.empty()) return;
    const auto found = _dict.find(name);
    if (found == _dict.end()) {
        // The effect is still put under the pool object, but no stack holds it, so it is not
        // handed out again.
        instance.Object().SetParent(&Object());
        platform::Log::Error("ParticleSystemPool entry not found for key: {0}", name);
        return;
    }
    Return(*found->second, instance);
}

void ParticleSystemPool::Return(ParticleSystemEntry& entry, PoolableParticleSystem& instance) {
    instance.Object().SetParent(&Object());
    auto& stack = entry.pool;
    // Returning an effect twice must not stack it twice, or two requests could receive the same
    // one.
    if (std::any_of(stack.begin(), stack.end(), [&](const auto& held) { return held.Get() == &instance; }))
        return;
    const auto held = static_cast<int>(stack.size());
    // With a runtime count of 2 and 2 held, the count grows and the effect is kept. Destroying
    // happens only for counts above 8: at 9 an effect arriving with 36 held is kept, and one
    // arriving with 37 is destroyed.
    if (entry.RuntimeCount() <= 8 && held >= entry.RuntimeCount()) {
        entry.GrowRuntimeCount();
        stack.push_back(&instance);
    } else if (held > 4 * entry.RuntimeCount()) {
        platform::Destroy(instance.Object());
    } else {
        stack.push_back(&instance);
    }
}

} // namespace quelvar
