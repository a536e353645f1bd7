/*
 * Reads pairs of prop and window names from the scene settings, finds both among the scene's root
 * objects, and puts a tap controller on each sprite of the prop. A pair that can't be resolved is
 * logged and skipped, so the others still take effect.
 */
#include "station/windows/DisplayViewControllers.h"

#include "core/flow/SceneSettings.h"
#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"
#include "station/windows/DisplayView.h"
#include "station/windows/WindowView.h"

#include <string>
#include <vector>

namespace quelvar {

using namespace platform;

namespace {

constexpr const char* SETTINGS_FILE = "Survival";
constexpr const char* COMPONENT = "DisplayViewController";

struct PropWindowRecord {
    std::string _prop;
    std::string _window;

    QUELVAR_JSON_RECORD(PropWindowRecord, _prop, _window)
};

// Compares root objects only, so a prop or window nested under another object isn't found; with
// duplicate names the first root wins.
SceneObject* Root(const Scene& scene, const std::string& name) {
    for (auto* root : scene.Roots())
        if (root->Name() == name) return root;
    return nullptr;
}

// Each picture takes its own taps, so each gets the controller.
void AddToPictures(SceneObject& object, WindowView& window) {
    // The controller looks up its window when tapped, so setting it after AddComponent is early
    // enough.
    if (object.GetComponent<SpriteRenderer>())
        object.AddComponent<DisplayViewController>().SetWindowView(&window);
    for (auto* child : object.Children())
        AddToPictures(*child, window);
}

} // namespace

void AddDisplayViewControllers(Scene& scene) {
    std::vector<PropWindowRecord> props;
    SceneSettings(SETTINGS_FILE, COMPONENT).Read("_props", props);
    for (const auto& record : props) {
        auto* prop = Root(scene, record._prop);
        auto* windowObject = Root(scene, record._window);
        // A root of the right name but without a WindowView also gives null, and so gets the same
        // error as a missing one.
        auto* window = windowObject ? windowObject->GetComponent<WindowView>() : nullptr;
        if (!prop || !window) {
            Log::Error("{0}.json: {1}: no prop '{2}' or no window '{3}' in the scene", SETTINGS_FILE,
                       COMPONENT, record._prop, record._window);
            continue;
        }
        AddToPictures(*prop, *window);
    }
}

} // namespace quelvar
