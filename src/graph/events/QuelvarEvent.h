#pragma once

#include "graph/model/NodeCanvas.h"

namespace quelvar {

// Base of the event canvases, the canvases event nodes work for. Phases,
// parameters and the save record belong to the event kinds built on it.
class QuelvarEvent : public NodeCanvas {};

} // namespace quelvar
