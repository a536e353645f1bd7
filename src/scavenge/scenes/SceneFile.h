#pragma once

#include <nlohmann/json.hpp>

#include <optional>

#include <filesystem>
#include <string>
#include <vector>

namespace quelvar {

namespace platform {
class AssetDatabase;
class ContentReport;
class Scene;
class SceneManager;
class SceneObject;
class TemplateRegistry;
} // namespace platform

// One scene file of the ship's content: {"objects": [...]}, each object with
// "name", "position" [x, y, h], "angle", "mirror" [x, y], "scale" [x, y],
// "tag", "layer", "active", "components" {type name: settings} and
// "children". Its scene or template name is the file's name.
class SceneFile {
public:
    SceneFile(std::string name, std::string file, nlohmann::ordered_json text)
        : _name(std::move(name)), _file(std::move(file)), _text(std::move(text)) {}

    // None, logged, for a file that cannot be read or parsed.
    static std::optional<SceneFile> Read(const std::filesystem::path& path);

    const std::string& Name() const { return _name; }
    const std::string& File() const { return _file; }

    // Builds the file's roots into the scene. Throws EngineException naming the
    // file when anything was reported (each report names the file, the
    // object's path and the field); nothing crashes on a broken file.
    void Build(platform::Scene& scene, const platform::AssetDatabase& assets) const;
    // A template file holds one root: its settings go on the given root.
    void BuildTemplate(platform::SceneObject& root, const platform::AssetDatabase& assets) const;

private:
    void BuildRoots(platform::Scene* scene, platform::SceneObject* templateRoot,
                    const platform::AssetDatabase& assets) const;

    std::string _name;
    std::string _file;
    nlohmann::ordered_json _text;
};

// Registers every scene file of content/scavenge: modules/ and rooms/ as
// scenes, templates/ as templates. Returns the files it read.
std::vector<std::string> RegisterShipSceneFiles(const std::filesystem::path& folder,
                                                platform::SceneManager& scenes,
                                                platform::TemplateRegistry& templates,
                                                const platform::AssetDatabase& assets);

} // namespace quelvar
