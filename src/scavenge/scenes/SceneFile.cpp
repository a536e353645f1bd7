/*
 * Reads scene files, registers them by name and builds their object trees on demand. Registration
 * parses the JSON once and stores a callback; each later build runs a fresh Builder over that
 * JSON. The Builder works in two passes: Object creates objects and components depth first and
 * records paths, references and activity, then Finish binds, deactivates and reports. Errors
 * gather in one shared report, so a single build can show many of them before it throws.
 */
#include "scavenge/scenes/SceneFile.h"

#include "platform/assets/ContentReport.h"
#include "platform/assets/JsonAssetReader.h"
#include "platform/errors/EngineException.h"
#include "platform/files/Files.h"
#include "platform/json/JsonParse.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "scavenge/scenes/SceneComponentReader.h"

#include <algorithm>
#include <memory>

namespace quelvar {

using platform::JsonAssetReader;
using platform::SceneObject;

namespace {

struct Built {
    SceneObject* Object;
    bool Active;
};

class Builder {
public:
    Builder(const std::string& file, const platform::AssetDatabase& assets) : _file(file), _assets(assets) {}

    // An existing object is taken over, otherwise the parent makes a child, otherwise the scene
    // makes a root. The scene may therefore be null for templates and children.
    void Object(const nlohmann::ordered_json& record, platform::Scene* scene, SceneObject* parent,
                SceneObject* existing, const std::string& parentPath, std::string label) {
        // Until the name is known, errors can only point to the record by its position, which the
        // label holds.
        _readers.push_back(std::make_unique<JsonAssetReader>(record, _file, label, _report));
        auto& reader = *_readers.back();
        if (!record.is_object()) {
            reader.Error("", "an object must be a JSON object");
            // The record and whatever lies below it are left out; the error makes Finish throw.
            return;
        }
        const auto name = reader.Required<std::string>("name");
        const auto path = parentPath.empty() ? name : parentPath + "/" + name;
        SceneObject& object = existing ? *existing
                              : parent ? parent->CreateChild(name)
                                       : scene->CreateObject(name);
        if (existing) object.SetName(name);
        if (parentPath.empty()) _roots.push_back(&object);
        // The path is built from the authored names, such as "Ship/Slot0/Walls". If two objects
        // share a path, emplace keeps the first, and references resolve to that one.
        _byPath.emplace(path, &object);
        // Reports from here on name the object by its path.
        _readers.back() = std::make_unique<JsonAssetReader>(record, _file, path, _report);
        // The recursion below adds to _readers and may reallocate it; this reference survives
        // because the vector holds pointers to the readers.
        auto& own = *_readers.back();
        (void)own.Field("name");
        ReadPlacement(own, object);

        auto components = own.Nested("components");
        for (const auto& [type, settings] : components->Record().items()) {
            const auto* factory = SceneComponents::Instance().Find(type);
            auto typeReader = components->Nested(type);
            if (!factory) {
                components->Error(type, "there is no component type of this name");
                continue;
            }
            if (!settings.is_object()) continue; // reported by Nested
            SceneComponentReader componentReader(*typeReader, object, _assets);
            componentReader.SetPending(_pending);
            (*factory)(componentReader);
            // The queued references point at this reader for their error messages, so it is kept
            // until Finish. Moving the unique_ptr does not change the reader's address.
            _componentReaders.push_back(std::move(typeReader));
        }
        // Activity is only noted here, so factories and binders run before any object is switched
        // off.
        _active.push_back({&object, own.Optional<bool>("active", true)});

        const auto* children = own.Field("children");
        // Absent children are fine; only a value that is not a list is an error.
        if (children && !children->is_array()) own.Error("children", "must be a list of objects");
        if (children && children->is_array())
            for (size_t i = 0; i < children->size(); ++i)
                Object((*children)[i], nullptr, &object, nullptr, path,
                       path + "/" + platform::AssetReader::IndexedField("children", i));
    }

    // Binds the references, sets the authored activity, then fails on any report.
    void Finish() {
        // Binding waits until the whole file is built, so a reference may point to an object that
        // comes later in it.
        for (auto& pending : _pending) {
            auto found = _byPath.find(pending.Path);
            SceneObject* object = found == _byPath.end() ? nullptr : found->second;
            // A binder returns false both for a null object and for one without the wanted
            // component; the object found tells which message applies.
            if (!pending.Bind(object))
                pending.Settings->Error(pending.Field,
                                        object ? "'" + pending.Path + "' lacks the component it needs"
                                               : "there is no object '" + pending.Path + "'");
        }
        for (auto& reader : _readers)
            reader->ReportUnreadKeys();
        // Parents were recorded before their children, so walking backwards switches off the
        // deepest objects first: Walls, then Slot0, then Ship.
        for (auto it = _active.rbegin(); it != _active.rend(); ++it)
            if (!it->Active) it->Object->SetActive(false);
        if (!_report.Errors().empty())
            throw platform::EngineException(_file + ": " + std::to_string(_report.Errors().size()) +
                                            " error(s) in the scene file");
    }

private:
    static void ReadPlacement(JsonAssetReader& reader, SceneObject& object) {
        auto& transform = object.Transform();
        const auto position = reader.Optional<std::vector<float>>("position", {0, 0, 0});
        // A list of the wrong length is reported and leaves the transform's value as it was; scale
        // and mirror work the same way.
        if (position.size() == 3)
            transform.LocalPosition = {position[0], position[1], position[2]};
        else
            reader.Error("position", "must hold x, y and h");
        transform.LocalAngle = reader.Optional<float>("angle", 0);
        const auto mirror = reader.Optional<std::vector<bool>>("mirror", {false, false});
        if (mirror.size() == 2) {
            transform.MirrorX = mirror[0];
            transform.MirrorY = mirror[1];
        } else {
            reader.Error("mirror", "must hold two flags");
        }
        const auto scale = reader.Optional<std::vector<float>>("scale", {1, 1});
        if (scale.size() == 2)
            transform.LocalScale = {scale[0], scale[1]};
        else
            reader.Error("scale", "must hold two numbers");
        object.SetTag(reader.Optional<std::string>("tag", "Untagged"));
        const int layer = reader.Optional<int>("layer", 0);
        if (layer < 0 || layer > 31)
            reader.Error("layer", "must lie in 0 to 31");
        else
            object.SetLayer(layer);
    }

    // Held by reference, so the string must outlive the builder; BuildRoots passes the scene
    // file's own.
    const std::string& _file;
    const platform::AssetDatabase& _assets;
    // The object readers are constructed with this report, so it must exist for as long as they
    // do.
    platform::ContentReport _report;
    std::vector<std::unique_ptr<JsonAssetReader>> _readers;
    std::vector<std::unique_ptr<platform::AssetReader>> _componentReaders;
    std::vector<SceneComponentReader::PendingPath> _pending;
    std::map<std::string, SceneObject*, std::less<>> _byPath;
    std::vector<SceneObject*> _roots;
    std::vector<Built> _active;
};

} // namespace

std::optional<SceneFile> SceneFile::Read(const std::filesystem::path& path) {
    const auto file = path.generic_string();
    std::string error;
    const auto text = platform::files::ReadFile(path, error);
    if (!text) {
        platform::Log::Error("{0}: cannot be read: {1}", file, error);
        return std::nullopt;
    }
    auto json = platform::json::TryParse(*text, error);
    if (!json) {
        platform::Log::Error("{0}: {1}", file, error);
        return std::nullopt;
    }
    // The stem serves as the name: a path ending in "rooms/Dock.json" gives "Dock".
    return SceneFile(path.stem().string(), file, std::move(*json));
}

// Exactly one of scene and templateRoot is set: Build passes the scene, BuildTemplate the root.
void SceneFile::BuildRoots(platform::Scene* scene, SceneObject* templateRoot,
                           const platform::AssetDatabase& assets) const {
    Builder builder(_file, assets);
    platform::ContentReport structure;
    JsonAssetReader top(_text, _file, "", structure);
    const auto* objects = top.Field("objects");
    // Both structural checks throw before the first object is made, so a file of the wrong shape
    // leaves the scene or template root untouched.
    if (!_text.is_object() || !objects || !objects->is_array())
        throw platform::EngineException(
            platform::ContentReport::Describe(_file, "", "objects", "must be a list of objects"));
    if (templateRoot && objects->size() != 1)
        throw platform::EngineException(
            platform::ContentReport::Describe(_file, "", "objects", "a template holds exactly one root"));
    for (size_t i = 0; i < objects->size(); ++i)
        builder.Object((*objects)[i], scene, nullptr, templateRoot, "",
                       platform::AssetReader::IndexedField("objects", i));
    builder.Finish();
}

void SceneFile::Build(platform::Scene& scene, const platform::AssetDatabase& assets) const {
    BuildRoots(&scene, nullptr, assets);
}

void SceneFile::BuildTemplate(SceneObject& root, const platform::AssetDatabase& assets) const {
    // The name is saved first because the builder renames the root to the one in the file, under
    // which the file's own paths are recorded.
    const auto name = root.Name();
    BuildRoots(nullptr, &root, assets);
    // An instance is named after its template.
    root.SetName(name);
}

// The callbacks hold a reference to assets, so the database must outlive both registries' use of
// them. Content errors inside a file surface when it is built, not here.
std::vector<std::string> RegisterShipSceneFiles(const std::filesystem::path& folder,
                                                platform::SceneManager& scenes,
                                                platform::TemplateRegistry& templates,
                                                const platform::AssetDatabase& assets) {
    std::vector<std::string> read;
    for (const char* kind : {"templates", "modules", "rooms"}) {
        const auto sub = folder / kind;
        std::error_code error;
        // With the error code a missing folder gives false instead of an exception, so any of the
        // folders may be absent.
        if (!std::filesystem::is_directory(sub, error)) continue;
        std::vector<std::filesystem::path> paths;
        for (const auto& entry : std::filesystem::directory_iterator(sub, error))
            if (entry.path().extension() == ".json") paths.push_back(entry.path());
        // Directory iteration has no fixed order; sorting makes registration and the returned list
        // repeatable.
        std::sort(paths.begin(), paths.end());
        for (const auto& path : paths) {
            auto file = SceneFile::Read(path);
            // Read has already logged the reason, so one unreadable file does not stop the others.
            if (!file) continue;
            read.push_back(file->File());
            // The callbacks share ownership, which keeps the parsed file alive after this loop and
            // lets it be built again and again without being read anew.
            auto shared = std::make_shared<SceneFile>(std::move(*file));
            // Wrapped in a string_view to compare the text; comparing the two char pointers would
            // compare addresses.
            if (std::string_view(kind) == "templates")
                templates.Register(shared->Name(), [shared, &assets](SceneObject& root) {
                    shared->BuildTemplate(root, assets);
                });
            else
                scenes.RegisterScene(shared->Name(), [shared, &assets](platform::Scene& scene) {
                    shared->Build(scene, assets);
                });
        }
    }
    return read;
}

} // namespace quelvar
