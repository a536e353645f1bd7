/*
 * Turns scene records into live props: a parent object, one child for each variant, and a
 * controller on the parent that later chooses among the children. Guids are resolved to assets on
 * the way, and a failed lookup leaves a null pointer with which the build carries on. The order
 * matters: the manager comes first so that controllers can register with it, and a prop's variants
 * come before its controller, which gathers them once as it awakes.
 */
#include "station/visuals/SceneVisualProps.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "station/props/PropSprites.h"
#include "station/starlog/StarlogComputerController.h"
#include "station/starlog/StarlogVisualController.h"
#include "station/visuals/Visual.h"
#include "station/visuals/VisualId.h"
#include "station/visuals/VisualsData.h"
#include "station/visuals/VisualsManager.h"

#include <cstdint>

namespace quelvar {

using namespace platform;

namespace {

constexpr std::string_view REPORTED_AS = "Survival.json: VisualsManager";

// An empty guid means the record names nothing and gives null silently; a guid that finds no asset
// is logged with its field's name and also gives null.
template <typename T> T* Find(const AssetDatabase& assets, const std::string& guid, std::string_view what) {
    if (guid.empty()) return nullptr;
    auto* asset = assets.Find<T>(guid);
    if (!asset) Log::Error("{0}: {1}: there is no such asset '{2}'", REPORTED_AS, what, guid);
    return asset;
}

Rect AreaOf(const std::vector<float>& values) {
    if (values.size() < 4) return {0, 0, 64, 64};
    return {values[0], values[1], values[2], values[3]};
}

// Fewer than three numbers give white, and each channel is held to 0 to 255: {300, -5, 128}
// becomes 255, 0, 128. Alpha is opaque in both cases.
Color TintOf(const std::vector<int>& values) {
    if (values.size() < 3) return {255, 255, 255, 255};
    const auto channel = [](int value) {
        return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
    };
    return {channel(values[0]), channel(values[1]), channel(values[2]), 255};
}

void BuildVariant(SceneObject& prop, const AssetDatabase& assets, const SceneVisualRecord& record) {
    auto* id = Find<VisualId>(assets, record._id, "_visuals._id");
    // A variant without an id still gets an object, but ShouldVisualBeShown refuses a null id, so
    // the controller's refresh keeps it hidden.
    auto& object = prop.CreateChild(id ? id->Name() : std::string("Visual"));
    AddPropSprite(object, AreaOf(record._area), TintOf(record._tint), PROP_DETAIL_ORDER,
                  record._picture.empty() ? nullptr : record._picture.c_str());
    std::vector<VisualDataVisualIdPair> blocks;
    for (const auto& block : record._blockedByVisuals)
        blocks.push_back({Find<VisualsData>(assets, block.VisualData, "_blockedByVisuals.VisualData"),
                          Find<VisualId>(assets, block.VisualId, "_blockedByVisuals.VisualId")});
    object.AddComponent<Visual>(id, std::move(blocks));
    // Shown by the first refresh when chosen.
    object.SetActive(false);
}

} // namespace

void BuildSceneVisuals(Scene& scene, const AssetDatabase& assets, EndOfDayListenerList* endOfDay,
                       const std::vector<SceneVisualPropRecord>& props) {
    scene.CreateObject("VisualsManager").AddComponent<VisualsManager>(endOfDay);
    for (const auto& record : props) {
        auto& prop = scene.CreateObject(record._name);
        if (record._position.size() >= 2)
            prop.Transform().LocalPosition = {record._position[0], record._position[1], 0};
        for (const auto& variant : record._visuals)
            BuildVariant(prop, assets, variant);
        auto* data = Find<VisualsData>(assets, record._visualsData, "_visualsData");
        if (record._opensStarlog) {
            // Without a console the weak reference is empty, and a tap on the prop does nothing.
            Weak<StarlogComputerController> console(FindFirst<StarlogComputerController>());
            prop.AddComponent<StarlogVisualController>(data, record._isAffectedByVisualsReset, console);
        } else {
            prop.AddComponent<VisualsController>(data, record._isAffectedByVisualsReset);
        }
    }
}

} // namespace quelvar
