#pragma once

#include "survival/events/BaseActionCondition.h"
#include "survival/items/GameResource.h"

#include <vector>

namespace quelvar {

class Character;
class ConsumableRemedium;
class IItem;
class NodeFunction;
class PlayerResources;

// Every member can be locked and has no status keeping it out of event choices; a pick locks them.
class CharacterActionCondition final : public BaseActionCondition {
public:
    void Load(platform::AssetReader& reader) override;
    bool CanSelect(const ChoiceCardController* pickedCard) const override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    std::vector<Character*> _characters;
};

// Every item is lockable and available; a pick locks them.
class ItemActionCondition final : public BaseActionCondition {
public:
    void Load(platform::AssetReader& reader) override;
    bool CanSelect(const ChoiceCardController* pickedCard) const override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    std::vector<IItem*> _items;
};

// Every consumable can plan its total amount; a pick plans it.
class ConsumableActionCondition final : public BaseActionCondition {
public:
    void Load(platform::AssetReader& reader) override;
    bool CanSelect(const ChoiceCardController* pickedCard) const override;
    void OnSelect() override;
    void OnDeselect() override;

    const std::vector<ConsumableRemedium*>& Consumables() const { return _consumables; }
    // The amount, times the consumable's consume ratio when so authored.
    float GetTotalAmount(const ConsumableRemedium& consumable) const;

private:
    std::vector<ConsumableRemedium*> _consumables;
    float _amount = 0;
    bool _multiplyByConsumption = false;
};

// With "use resource", the store can reserve the amount; a pick reserves it.
class ResourceActionCondition final : public BaseActionCondition {
public:
    void Load(platform::AssetReader& reader) override;
    bool CanSelect(const ChoiceCardController* pickedCard) const override;
    void OnSelect() override;
    void OnDeselect() override;
    int ReservedAmountOf(const Resource& resource) const override;

    const GameResource& GetResource() const { return _resource; }

private:
    GameResource _resource;
    bool _useResource = false;
    PlayerResources* _playerResources = nullptr;
};

// Authored functions decide and react; the first "Bool" output of the decision function answers.
class FunctionActionCondition final : public BaseActionCondition {
public:
    void Load(platform::AssetReader& reader) override;
    bool CanSelect(const ChoiceCardController* pickedCard) const override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    NodeFunction* _canSelect = nullptr;
    NodeFunction* _onSelect = nullptr;
    NodeFunction* _onDeselect = nullptr;
};

// Every member passes, each evaluated even after one failed; one resource kind or consumable
// may appear in one member only.
class MultipleActionCondition final : public BaseActionCondition {
public:
    void Load(platform::AssetReader& reader) override;
    bool CanSelect(const ChoiceCardController* pickedCard) const override;
    void OnSelect() override;
    void OnDeselect() override;
    int ReservedAmountOf(const Resource& resource) const override;

private:
    std::vector<BaseActionCondition*> _actionConditions;
};

} // namespace quelvar
