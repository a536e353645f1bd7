#pragma once

#include <string>

namespace quelvar {

// Game objects that graphs print or compare by an identifier of their own. The layers that define
// those objects implement these, so the graph needs none of their classes.

// Its text form is this instead of its asset name (a crew member: its ID).
class IOwnTextForm {
public:
    virtual ~IOwnTextForm() = default;
    virtual std::string OwnTextForm() const = 0;
};

// Lists take it as equal to any other of the same identity, whatever the asset (crew properties).
class IListIdentity {
public:
    virtual ~IListIdentity() = default;
    virtual const std::string& ListIdentity() const = 0;
};

} // namespace quelvar
