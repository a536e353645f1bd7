#pragma once

#include "core/base/TZAsset.h"
#include "platform/l10n/LocalizedString.h"
#include "platform/render/Sprite.h"
#include "survival/crew/AuthoredSprite.h"

#include <optional>
#include <string>

namespace quelvar {

class ChoiceCardController;
class Resource;

// An option of a picture choice: it gives its card the picture and tooltip texts, decides whether
// the card can be tapped and reserves what the option consumes while its card is the picked one.
// This base is always selectable and reserves nothing.
class BaseActionCondition : public TZAsset {
public:
    void Load(platform::AssetReader& reader) override;

    std::optional<platform::Sprite> GetSprite() const { return _sprite.Get(); }
    const std::string& SpriteName() const { return _sprite.Name(); }
    const platform::LocalizedString& IconTerm() const { return _iconTerm; }
    const platform::LocalizedString& SelectableTerm() const { return _selectableTerm; }
    const platform::LocalizedString& NotSelectableTerm() const { return _notSelectableTerm; }

    // pickedCard is the card the player has picked now, another than the one evaluated, or none:
    // what it holds reserved would be given back on a switch.
    virtual bool CanSelect(const ChoiceCardController* pickedCard) const;
    // What OnSelect reserves of the resource.
    virtual int ReservedAmountOf(const Resource&) const { return 0; }
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

private:
    AuthoredSprite _sprite;
    platform::LocalizedString _iconTerm;
    platform::LocalizedString _selectableTerm;
    platform::LocalizedString _notSelectableTerm;
};

} // namespace quelvar
