/*
 * Registers the visuals' two data types with the asset database, each under its own class name as
 * text.
 */
#include "station/visuals/VisualsRegistration.h"

#include "platform/assets/AssetDatabase.h"
#include "station/visuals/VisualId.h"
#include "station/visuals/VisualsData.h"

namespace quelvar {

void RegisterVisualsTypes(platform::AssetDatabase& database) {
    database.RegisterType<VisualId>("VisualId");
    database.RegisterType<VisualsData>("VisualsData");
}

} // namespace quelvar
