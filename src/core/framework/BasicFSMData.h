#pragma once

#include "core/framework/DataObject.h"
#include "core/framework/VariableDictionary.h"

#include <vector>

namespace quelvar::framework {

class BasicState;

// The states of a machine, in priority order, and its named values.
class BasicFSMData : public DataObject {
public:
    const std::vector<BasicState*>& States() const { return _states; }
    void SetStates(std::vector<BasicState*> states) { _states = std::move(states); }
    VariableDictionary& Values() { return _values; }

    void ResetData() override { _values.Clear(); }
    void Load(platform::AssetReader& reader) override;

private:
    std::vector<BasicState*> _states;
    VariableDictionary _values;
};

// The named values of one state.
class BasicStateData : public DataObject {
public:
    VariableDictionary& Values() { return _values; }

    void ResetData() override { _values.Clear(); }
    void Load(platform::AssetReader& reader) override;

private:
    VariableDictionary _values;
};

} // namespace quelvar::framework
