#pragma once

#include "platform/lifetime/Weak.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quelvar {

namespace platform {
class AssetReader;
class SceneObject;
} // namespace platform

class BodyPartType;
class CharacterStatus;

// Statuses of which at least one must be held; an entry authored without its list has none.
struct StatusAlternatives {
    std::optional<std::vector<CharacterStatus*>> Alternatives;
};

// One part of a body: its kind, the statuses it needs and its scene object.
class CharacterBodyPart {
public:
    using Statuses = std::span<CharacterStatus* const>;

    void Load(platform::AssetReader& reader);

    BodyPartType* GetBodyPartType() const { return _bodyPartType; }
    const std::vector<CharacterStatus*>& RequiredStatuses() const { return _requiredStatuses; }
    platform::SceneObject* Handle() const { return _handle.Get(); }
    void SetHandle(platform::SceneObject* handle);
    const std::string& BodyPartName() const { return _bodyPartName; }
    void SetBodyPartName(std::string name) { _bodyPartName = std::move(name); }

    // True when the statuses miss a required one or leave a group of alternatives unmet.
    bool RequiresStatusNotInList(Statuses statuses) const;
    // The required statuses held, plus the groups of alternatives met.
    int GetIntersectionCount(Statuses statuses) const;
    // At least one group and every group with its list; decided on the first call and kept.
    bool IsRequiredStatusAlternativesValid() const;
    bool RequiresDeadStatus() const;

private:
    int AlternativesMet(Statuses statuses) const;

    BodyPartType* _bodyPartType = nullptr;
    std::vector<CharacterStatus*> _requiredStatuses;
    mutable bool _isValidityCached = false;
    mutable bool _isValidCache = false;
    std::vector<StatusAlternatives> _requiredStatusAlternatives;
    platform::Weak<platform::SceneObject> _handle;
    std::string _bodyPartName;
};

} // namespace quelvar
