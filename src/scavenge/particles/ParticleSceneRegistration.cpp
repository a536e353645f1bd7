/*
 * Registers, under their scene names, the callbacks that build particle components and actions
 * from scene settings. RegisterParticleSceneComponents is the entry point. Component callbacks add
 * their component to the object being read and then fill its fields; actions go through
 * RegisterAction, whose callbacks receive the action to fill. ReadSystems keeps the keys for
 * particle systems the same across the burst, clear and stop actions.
 */
#include "platform/particles/ParticleSystem.h"
#include "scavenge/actions/SceneReading.h"
#include "scavenge/particles/ParticleActions.h"
#include "scavenge/particles/ParticleSystemPool.h"
#include "scavenge/particles/PoolableParticleSystem.h"

namespace quelvar {

namespace {

// Names must match exactly, case included: "Actor" is found, while "actor" gives nullopt.
std::optional<EffectTarget> EffectTargetNamed(std::string_view name) {
    if (name == "Action") return EffectTarget::Action;
    if (name == "Actor") return EffectTarget::Actor;
    if (name == "Target") return EffectTarget::Target;
    return std::nullopt;
}

void ReadSystems(Reader& reader, ParticleSystemsSetting& systems) {
    reader.ComponentRef("ParticleSystem", systems.ParticleSystem);
    reader.ComponentRefList("ParticleSystems", systems.ParticleSystems);
}

void RegisterParticleSystem() {
    SceneComponents::Instance().Register("ParticleSystem", [](Reader& reader) {
        auto& system = reader.Object().AddComponent<platform::ParticleSystem>();
        auto& settings = reader.Settings();
        // Where the component's own value is passed as the fallback, an absent setting keeps the
        // component's default. Looping, RateOverTime and WorldSpace set their fallback here
        // instead, so a change to the component's defaults does not reach them.
        system.Duration = reader.Optional<float>("Duration", system.Duration);
        system.Looping = reader.Optional<bool>("Looping", false);
        system.RateOverTime = reader.Optional<float>("RateOverTime", 0);
        // A row with neither field set gives a burst of 1 particle at time 0.
        for (auto& burst : settings.NestedList("Bursts"))
            system.Bursts.push_back({burst->Optional<float>("Time", 0), burst->Optional<int>("Count", 1)});
        system.LifetimeMin = reader.Optional<float>("LifetimeMin", system.LifetimeMin);
        system.LifetimeMax = reader.Optional<float>("LifetimeMax", system.LifetimeMax);
        system.SpeedMin = reader.Optional<float>("SpeedMin", system.SpeedMin);
        system.SpeedMax = reader.Optional<float>("SpeedMax", system.SpeedMax);
        system.DirectionMin = reader.Optional<float>("DirectionMin", system.DirectionMin);
        system.DirectionMax = reader.Optional<float>("DirectionMax", system.DirectionMax);
        system.StartSize = reader.Optional<float>("StartSize", system.StartSize);
        system.EndSize = reader.Optional<float>("EndSize", system.EndSize);
        system.StartColor = reader.Colour("StartColor", system.StartColor);
        system.EndColor = reader.Colour("EndColor", system.EndColor);
        system.WorldSpace = reader.Optional<bool>("WorldSpace", true);
        system.MaxParticles = reader.Optional<int>("MaxParticles", system.MaxParticles);
    });
}

} // namespace

void RegisterParticleSceneComponents() {
    RegisterParticleSystem();
    SceneComponents::Instance().Register("ParticleSystemPool", [](Reader& reader) {
        auto& pool = reader.Object().AddComponent<ParticleSystemPool>();
        // Row order matters when names repeat, because SetUpEntry keeps the first entry with a
        // given name.
        for (auto& row : reader.Settings().NestedList("Entries")) {
            ParticleSystemEntry entry;
            entry.Name = row->Optional<std::string>("Name");
            // Template is a key of the row, not of the component's settings, so it needs a reader
            // over the row. That reader shares the outer object and assets, and gets the outer
            // pending state before Template is read.
            Reader rowReader(*row, reader.Object(), reader.Assets());
            rowReader.SetPending(reader.Pending());
            entry.Template = rowReader.Template("Template");
            // With a count of 0 the pool prepares no copies for the entry at set-up; a copy is
            // then made when a request finds the stack empty.
            entry.Count = row->Optional<int>("Count", 0);
            pool.Entries.push_back(std::move(entry));
        }
    });
    SceneComponents::Instance().Register("PoolableParticleSystem", [](Reader& reader) {
        auto& effect = reader.Object().AddComponent<PoolableParticleSystem>();
        effect.PoolName = reader.Optional<std::string>("PoolName");
        // These are the keys ReadSystems uses, but here the fields sit on the component itself and
        // not in a ParticleSystemsSetting.
        reader.ComponentRef("ParticleSystem", effect.ParticleSystem);
        reader.ComponentRefList("ParticleSystems", effect.ParticleSystems);
    });
    RegisterAction<ParticleBurstAction>("ParticleBurstAction", [](Reader& reader, auto& action) {
        ReadSystems(reader, action.Systems);
        action.changeToPlayerColor = reader.Optional<bool>("changeToPlayerColor", false);
    });
    RegisterAction<PoolableParticleBurstAction>(
        "PoolableParticleBurstAction", [](Reader& reader, auto& action) {
            // The name is only stored here; it is looked up among the pool's entries each time the
            // action fires.
            action.PoolName = reader.Optional<std::string>("PoolName");
            // Action is the fallback, the one named target that works without event args.
            action.EffectTarget = reader.Enum("EffectTarget", EffectTarget::Action, EffectTargetNamed);
        });
    RegisterAction<ParticlesClearAction>(
        "ParticlesClearAction", [](Reader& reader, auto& action) { ReadSystems(reader, action.Systems); });
    RegisterAction<ParticlesStopAction>("ParticlesStopAction", [](Reader& reader, auto& action) {
        ReadSystems(reader, action.Systems);
        // Off unless set, so a plain stop action calls Stop without Clear.
        action.Clear = reader.Optional<bool>("Clear", false);
    });
}

} // namespace quelvar
