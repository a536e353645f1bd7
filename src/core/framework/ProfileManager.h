#pragma once

#include "core/base/TZBehaviourSingleton.h"
#include "core/framework/DataSlot.h"
#include "core/framework/IManager.h"
#include "core/framework/ProfileData.h"

#include <optional>
#include <string_view>

namespace quelvar::framework {

// The known player profiles and the one selected.
class ProfileManager : public TZBehaviourSingleton<ProfileManager>,
                       public IManager,
                       public IDataOwner<ProfileCollectionData> {
public:
    // The first profile of the player id and, unless none is given, the system id.
    ProfileData* GetProfile(std::string_view playerId, std::optional<std::string_view> systemId) const;
    // Makes the profile found current; without one the current profile stays.
    bool SelectProfile(std::string_view playerId, std::optional<std::string_view> systemId);
    // The collection is fixed at run time: both change nothing.
    bool AddProfile(ProfileData*) { return false; }
    bool RemoveProfile(std::string_view, std::optional<std::string_view>) { return false; }

    ProfileData* CurrentProfile() const { return _currentProfile; }

    ProfileCollectionData& Data() { return _data.Get(); }
    void SetData(ProfileCollectionData* data) override { _data.Set(data); }
    void ResetData() override { _data.Get().ResetData(); }

private:
    ProfileData* _currentProfile = nullptr;
    DataSlot<ProfileCollectionData> _data;
};

} // namespace quelvar::framework
