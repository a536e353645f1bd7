#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"

#include <map>
#include <string>
#include <vector>

namespace quelvar {

class PoolableParticleSystem;

// A named stock of copies of one effect template.
struct ParticleSystemEntry {
    std::string Name;
    // A template name; copies are made from it.
    std::string Template;
    int Count = 0;
    // Held weakly: an instance unloaded with the scene that used it is simply gone.
    std::vector<platform::Weak<PoolableParticleSystem>> pool;

    // Count until first changed.
    int RuntimeCount();
    void ResetRuntimeCount() { _runtimeCount = Count; }
    void GrowRuntimeCount() { ++_runtimeCount; }

private:
    int _runtimeCount = -1;
};

// The process's stock of ready-made effects: the first pool lives on across
// scenes, later ones switch themselves off. It serves from its second frame.
class ParticleSystemPool : public TZBehaviour {
public:
    std::vector<ParticleSystemEntry> Entries;

    static ParticleSystemPool* I() { return _live.Get(); }
    bool Initialized() const { return _initialized; }

    // An idle instance, else (unless onlyPooled) a new "_not_pooled" copy; none with the error that says why.
    PoolableParticleSystem* GetObjectForType(const std::string& name, bool onlyPooled);
    // Back into the named entry's stock, or destroyed when the stock is large enough.
    void PoolObject(const std::string& name, PoolableParticleSystem& instance);

protected:
    void CustomAwake() override;
    void CustomTeardown() override;

private:
    platform::Routine SetUp();
    void SetUpEntry(ParticleSystemEntry& entry);
    void Return(ParticleSystemEntry& entry, PoolableParticleSystem& instance);
    PoolableParticleSystem* MakeCopy(const ParticleSystemEntry& entry, const std::string& name,
                                     platform::SceneObject* parent);

    inline static platform::Weak<ParticleSystemPool> _live;
    bool _initialized = false;
    std::map<std::string, ParticleSystemEntry*> _dict;
};

} // namespace quelvar
