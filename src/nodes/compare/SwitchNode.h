#pragma once

#include "graph/nodes/SwitchNodes.h"

#include <string_view>
#include <vector>

namespace quelvar {

class Character;
class CharacterStatus;
class IItem;

// Int, text, crew member, item and status switch; the assets compare by identity. Its layout is
// the legacy switch's.
class SwitchNode final : public SwitchNodeLegacy {
public:
    static constexpr std::string_view ID = "QE_SwitchNode";

    std::string_view GetID() const override { return ID; }
    void LoadFields(platform::AssetReader& reader) override;

protected:
    NodeValue ReadSwitchValue(NodeCanvas& canvas) override;
    std::optional<size_t> FindCase(const NodeValue& value) const override;
    // The current switch is not deprecated.
    void OnNodeValidate() override { SwitchNodeBase::OnNodeValidate(); }

private:
    std::vector<Character*> _characterValues;
    std::vector<IItem*> _itemValues;
    std::vector<CharacterStatus*> _statusValues;
    Character* _inputCharacterValue = nullptr;
    IItem* _inputItemValue = nullptr;
    CharacterStatus* _inputStatusValue = nullptr;
};

} // namespace quelvar
