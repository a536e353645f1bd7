#pragma once

#include "platform/l10n/LocalizedString.h"

namespace quelvar {

// An asset holding a term that graphs may point elsewhere during a run (a tooltip's text);
// lower layers read the term through this without knowing the asset's kind.
class ICurrentTerm {
public:
    virtual ~ICurrentTerm() = default;
    virtual const platform::LocalizedString& Term() const = 0;
};

} // namespace quelvar
