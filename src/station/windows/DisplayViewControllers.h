#pragma once

namespace quelvar {

namespace platform {
class Scene;
}

// Makes the props the "DisplayViewController" entry of Survival.json names open their windows
// when any of their pictures is tapped, also while a run ends. Runs after the props and the
// windows are built.
void AddDisplayViewControllers(platform::Scene& scene);

} // namespace quelvar
