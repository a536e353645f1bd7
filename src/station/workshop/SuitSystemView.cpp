/*
 * Answers the suit prop's visibility and levels from the suit data; without that data it is
 * hidden, at level 1 of 1.
 */
#include "station/workshop/SuitSystemView.h"

#include "survival/systems/SuitData.h"

namespace quelvar {

bool SuitSystemView::Visible() const {
    return _suitData && _suitData->IsAvailable();
}

int SuitSystemView::SystemLevel() const {
    return _suitData ? _suitData->SuitLevel() : 1;
}

int SuitSystemView::MaxSystemLevel() const {
    return _suitData ? _suitData->MaxLevel() : 1;
}

} // namespace quelvar
