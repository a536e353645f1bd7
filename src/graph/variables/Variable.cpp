/*
 * Loads what variables of any type share: the save event reference and static flag.
 */
#include "graph/variables/Variable.h"

#include "core/save/SaveEvent.h"

namespace quelvar {

void Variable::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent);
    _isStatic = reader.Optional<bool>("_isStatic");
}

} // namespace quelvar
