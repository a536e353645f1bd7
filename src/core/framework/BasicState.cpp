/*
 * Loads a state's name and data reference, and records its machine, which BasicFSM sets before it
 * calls Init.
 */
#include "core/framework/BasicState.h"

#include "core/framework/BasicFSM.h"
#include "platform/assets/AssetReader.h"

namespace quelvar::framework {

void BasicState::Load(platform::AssetReader& reader) {
    _stateId = reader.Optional<std::string>("_stateId", TypeName());
    reader.Reference("_data", _data);
}

void BasicState::SetParent(BasicFSM* parent) {
    _parent = parent;
}

} // namespace quelvar::framework
