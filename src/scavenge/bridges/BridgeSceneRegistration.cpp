/*
 * Teaches the scene reader to build bridge components from their settings. Each component name is
 * registered with a function that adds the bridge to the object being read and then fills its keys
 * and action references. Single serves bridges with one key and one action list, Multiple those
 * with rows of keys and actions; both first read the shared listening options through ReadHandler.
 * ActionOnSceneObjectEvent is registered by hand because it listens to its own object and has none
 * of those options.
 */
#include "scavenge/actions/SceneReading.h"
#include "scavenge/bridges/ActionOnSceneObjectEvent.h"
#include "scavenge/bridges/ScavengeBridges.h"

namespace quelvar {

namespace {

// A key by its name (or number); an unknown one is reported.
template <typename TKey>
TKey KeyOf(platform::AssetReader& settings, const std::string& field, const nlohmann::ordered_json& value) {
    // A value that is not a string is looked up by its JSON text, so the number 3 becomes "3".
    // After a failed lookup reading goes on with the value-initialised key.
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    if (auto key = KeyNamed<TKey>(text)) return *key;
    settings.Error(field, "'" + text + "' is no key of this hub");
    return TKey{};
}

template <typename TKey> TKey ReadKey(platform::AssetReader& settings, std::string_view field) {
    // An absent field gives the default key without an error, unlike a name that is present but
    // unknown.
    const auto* value = settings.Field(field);
    return value ? KeyOf<TKey>(settings, std::string(field), *value) : TKey{};
}

template <typename TBridge> void ReadHandler(Reader& reader, TBridge& bridge) {
    bridge.SubsribeOnAwake = reader.Optional<bool>("SubsribeOnAwake", false);
    bridge.SubscribeOnEnable = reader.Optional<bool>("SubscribeOnEnable", false);
    bridge.ListenToAllActors = reader.Optional<bool>("ListenToAllActors", false);
    bridge.Delay = FloatOptionalRange::Read(*reader.Settings().Nested("Delay"));
}

template <typename TBridge> void Single(const char* name) {
    SceneComponents::Instance().Register(name, [](Reader& reader) {
        auto& bridge = reader.Object().AddComponent<TBridge>();
        ReadHandler(reader, bridge);
        bridge.Event = ReadKey<decltype(bridge.Event)>(reader.Settings(), "Event");
        reader.ComponentRefList("Actions", bridge.Actions);
    });
}

template <typename TBridge> void Multiple(const char* name) {
    SceneComponents::Instance().Register(name, [](Reader& reader) {
        auto& bridge = reader.Object().AddComponent<TBridge>();
        ReadHandler(reader, bridge);
        auto rows = reader.Settings().NestedList("Actions");
        // Sized before the loop, so no row moves in memory while later ones are read.
        bridge.Actions.resize(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            auto& row = bridge.Actions[i];
            using Key = typename std::decay_t<decltype(row.Events)>::value_type;
            const auto* events = rows[i]->Field("Events");
            // Absent or non-array Events count as zero keys: the row stays and gets its actions,
            // but no key leads to them.
            const size_t count = events && events->is_array() ? events->size() : 0;
            // The field name carries the index, so an error points at the one bad entry; that
            // entry still joins the row as the default key.
            for (size_t k = 0; k < count; ++k)
                row.Events.push_back(
                    KeyOf<Key>(*rows[i], platform::AssetReader::IndexedField("Events", k), (*events)[k]));
            // The action references sit in the row's own settings, so they need a reader over that
            // row, which shares the outer reader's object, assets and pending work.
            Reader rowReader(*rows[i], reader.Object(), reader.Assets());
            rowReader.SetPending(reader.Pending());
            rowReader.ComponentRefList("Actions", row.Actions);
        }
    });
}

} // namespace

void RegisterBridgeSceneComponents() {
    Single<ActionOnActorEvent>("ActionOnActorEvent");
    Multiple<ActionOnActorEventMultiple>("ActionOnActorEventMultiple");
    Single<ActionOnClockEvent>("ActionOnClockEvent");
    Single<ActionOnHandUIEvent>("ActionOnHandUIEvent");
    Multiple<ActionOnHandUIEventMultiple>("ActionOnHandUIEventMultiple");
    Single<ActionOnTutorialTaskEvent>("ActionOnTutorialTaskEvent");
    Multiple<ActionOnTutorialTaskEventMultiple>("ActionOnTutorialTaskEventMultiple");
    Single<ActionOnRescuePodEntranceEvent>("ActionOnRescuePodEntranceEvent");
    Multiple<ActionOnRescuePodEntranceEventMultiple>("ActionOnRescuePodEntranceEventMultiple");
    Single<ActionOnScavengeItemEvent>("ActionOnScavengeItemEvent");
    Multiple<ActionOnScavengeItemEventMultiple>("ActionOnScavengeItemEventMultiple");
    Single<ActionOnScavengeManagerEvent>("ActionOnScavengeManagerEvent");
    SceneComponents::Instance().Register("ActionOnSceneObjectEvent", [](Reader& reader) {
        auto& bridge = reader.Object().AddComponent<ActionOnSceneObjectEvent>();
        bridge.Event = ReadKey<SceneObjectEvents>(reader.Settings(), "Event");
        reader.ComponentRefList("Actions", bridge.Actions);
    });
}

} // namespace quelvar
