#pragma once

namespace quelvar {

// The event actions, bridges and particle components scene files may name; once per process.
void RegisterActionSceneComponents();

} // namespace quelvar
