#pragma once

#include "platform/assets/AssetDatabase.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace quelvar {

// A menu label's font size for the languages the menu's settings entry lists (longer words).
void AddLanguageTextSize(platform::SceneObject& owner, platform::Label& label, const char* settings);
// The menu's camera bars, interface scaler match, and the title's size for the language and
// font material, from content/scenes/Menu.json.
void AddMenuAdaptation(platform::Scene& scene, platform::SceneObject& menu, platform::Label& title,
                       platform::Label& version, const platform::AssetDatabase& assets);

// The station camera's bars and its size for the wall behind the props, from
// content/scenes/Survival.json. Call after the props are built.
void AddStationAdaptation(platform::Scene& scene);

// The pause button moves clear of a side bar.
void AddPauseButtonPositioner(platform::SceneObject& object, platform::Widget& button);

} // namespace quelvar
