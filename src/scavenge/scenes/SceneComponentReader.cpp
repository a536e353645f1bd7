/*
 * Gives component factories typed access to their JSON settings and keeps the registry of
 * factories and named operations. Plain values, assets and template names are checked at once and
 * reported through the settings reader. Object paths cannot be resolved while the file is still
 * being built, so they are queued with a binder that the scene builder calls later. Wired calls
 * use both halves: their operation is looked up at reading, their target is bound later, and
 * Invoke looks the operation up again by the target's type.
 */
#include "scavenge/scenes/SceneComponentReader.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/scene/TypeName.h"

#include <algorithm>

namespace quelvar {

using platform::AssetReader;

// Cuts after the last "::", so "quelvar::ScavengeManager" becomes "ScavengeManager"; a name
// without a namespace is returned whole.
std::string ShortTypeName(const platform::Component& component) {
    auto name = component.TypeName();
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

void WiredCall::Invoke() const {
    auto* target = Target.Get();
    // A target that was never bound or has since gone makes the call do nothing, without a log
    // entry.
    if (!target) return;
    const auto* run = SceneComponents::Instance().FindOperation(ShortTypeName(*target), Operation);
    if (!run) {
        platform::Log::Error("{0} has no operation '{1}'", target->Describe(), Operation);
        return;
    }
    (*run)(*target);
}

platform::Vector3 SceneComponentReader::Vector(std::string_view field, platform::Vector3 fallback) {
    // The fallback doubles as the default list, so an absent field passes the length check. A list
    // of the wrong length is dropped whole, not filled up from the fallback.
    const auto values = _settings.Optional<std::vector<float>>(field, {fallback.X, fallback.Y, fallback.Z});
    if (values.size() != 3) {
        _settings.Error(field, "must hold three numbers");
        return fallback;
    }
    return {values[0], values[1], values[2]};
}

platform::Vector2 SceneComponentReader::Vector2(std::string_view field, platform::Vector2 fallback) {
    const auto values = _settings.Optional<std::vector<float>>(field, {fallback.X, fallback.Y});
    if (values.size() != 2) {
        _settings.Error(field, "must hold two numbers");
        return fallback;
    }
    return {values[0], values[1]};
}

platform::Color SceneComponentReader::Colour(std::string_view field, platform::Color fallback) {
    // The values are read as int so that the range check sees them before they are narrowed; cast
    // straight to uint8_t, 256 would become 0.
    const auto values =
        _settings.Optional<std::vector<int>>(field, {fallback.R, fallback.G, fallback.B, fallback.A});
    if (values.size() != 4 ||
        std::any_of(values.begin(), values.end(), [](int v) { return v < 0 || v > 255; })) {
        _settings.Error(field, "must hold four values from 0 to 255");
        return fallback;
    }
    return {static_cast<uint8_t>(values[0]), static_cast<uint8_t>(values[1]), static_cast<uint8_t>(values[2]),
            static_cast<uint8_t>(values[3])};
}

// The binder keeps a reference to target, so the owning component must stay in place until the
// queue has been worked through.
void SceneComponentReader::ObjectRef(std::string_view field, platform::Weak<platform::SceneObject>& target) {
    DeferPath(std::string(field), ReadPath(field), [&target](platform::SceneObject* object) {
        target = object;
        return object != nullptr;
    });
}

std::string SceneComponentReader::ReadPath(std::string_view field) {
    return _settings.Optional<std::string>(field);
}

std::vector<std::string> SceneComponentReader::ReadPathList(std::string_view field) {
    return _settings.Optional<std::vector<std::string>>(field);
}

void SceneComponentReader::DeferPath(std::string field, std::string path, Binder bind) {
    // An empty path counts as a reference left unset: nothing is queued and nothing is reported.
    if (path.empty()) return;
    // SetPending must have been called before this. The entry also keeps the address of the
    // settings reader, which therefore has to live until the binding is done.
    _pending->push_back({std::move(field), std::move(path), std::move(bind), &_settings});
}

// The field goes unused because AssetList does the reporting itself, and does so only for a guid
// that is not empty.
platform::DataAsset* SceneComponentReader::FindGuid(std::string_view, const std::string& guid) {
    return guid.empty() ? nullptr : _assets.Find(guid);
}

platform::DataAsset* SceneComponentReader::FindAsset(std::string_view field,
                                                     const std::function<bool(platform::DataAsset*)>& fits) {
    const auto guid = _settings.Optional<std::string>(field);
    if (guid.empty()) return nullptr;
    auto* asset = _assets.Find(guid);
    // An unknown guid and an asset of another type end in the same error.
    if (!asset || !fits(asset)) {
        _settings.Error(field, "'" + guid + "' is no asset of the right type");
        return nullptr;
    }
    return asset;
}

std::string SceneComponentReader::Template(std::string_view field) {
    auto name = _settings.Optional<std::string>(field);
    // An unknown name is reported but still returned. The registry is asked when the component is
    // built, so the template must be registered by then.
    if (!name.empty() && !platform::Engine::Current().Templates().Contains(name))
        _settings.Error(field, "there is no template '" + name + "'");
    return name;
}

std::vector<std::string> SceneComponentReader::TemplateList(std::string_view field) {
    auto names = _settings.Optional<std::vector<std::string>>(field);
    // Unlike in Template, an empty entry is looked up too.
    for (size_t i = 0; i < names.size(); ++i)
        if (!platform::Engine::Current().Templates().Contains(names[i]))
            _settings.Error(AssetReader::IndexedField(field, i), "there is no template '" + names[i] + "'");
    return names;
}

void SceneComponentReader::WiredCalls(std::string_view field, std::vector<WiredCall>& calls) {
    auto entries = _settings.NestedList(field);
    // The list gets its full size before any binder takes the address of an element; growing it in
    // the loop could move the elements and leave those references dangling.
    calls.assign(entries.size(), {});
    for (size_t i = 0; i < entries.size(); ++i) {
        auto& entry = *entries[i];
        const auto path = entry.Required<std::string>("object");
        const auto type = entry.Required<std::string>("component");
        calls[i].Operation = entry.Required<std::string>("operation");
        if (!SceneComponents::Instance().FindOperation(type, calls[i].Operation))
            entry.Error("operation", "'" + type + "' has no operation '" + calls[i].Operation + "'");
        auto& call = calls[i];
        // Queued directly rather than through DeferPath, so an empty object path is not skipped.
        // The entry readers end with this method, hence the outer settings reader and a field name
        // that includes the index.
        _pending->push_back({AssetReader::IndexedField(field, i) + ".object", path,
                             [&call, type](platform::SceneObject* object) {
                                 if (!object) return false;
                                 // The loop runs on after a match, so with several components of
                                 // the type the last one becomes the target.
                                 for (auto* component : object->Components())
                                     if (ShortTypeName(*component) == type) call.Target = component;
                                 return call.Target.Get() != nullptr;
                             },
                             &_settings});
    }
}

SceneComponents& SceneComponents::Instance() {
    // Created on first use, so registration works from whichever code runs first.
    static SceneComponents components;
    return components;
}

void SceneComponents::Register(std::string typeName, SceneComponentFactory factory) {
    if (_factories.contains(typeName))
        throw platform::EngineException("Scene component type '" + typeName + "' is registered twice");
    _factories.emplace(std::move(typeName), std::move(factory));
}

void SceneComponents::RegisterOperation(std::string typeName, std::string operation, SceneOperation run) {
    // A second registration under the same key replaces the first, where Register would throw.
    _operations[typeName + "." + operation] = std::move(run);
}

const SceneComponentFactory* SceneComponents::Find(std::string_view typeName) const {
    auto found = _factories.find(typeName);
    // Map nodes do not move, so the pointer stays valid when more types are registered.
    return found == _factories.end() ? nullptr : &found->second;
}

const SceneOperation* SceneComponents::FindOperation(std::string_view typeName,
                                                     std::string_view operation) const {
    auto found = _operations.find(std::string(typeName) + "." + std::string(operation));
    return found == _operations.end() ? nullptr : &found->second;
}

} // namespace quelvar
