#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"

#include <string_view>

namespace quelvar {

class TooltipTagData;

// The scene's hold on the shared tag filter: every scene start returns it to the starting tags.
class TooltipTagManager : public TZBehaviour {
public:
    static constexpr std::string_view NO_MANAGER_ERROR = "No TooltipTagManager in scene!";

    explicit TooltipTagManager(TooltipTagData* tagData) : _tagData(tagData) {}

    // The scene's manager, looked up when none is set; none, with an error, when the scene
    // has none.
    static TooltipTagManager* Instance();

    TooltipTagData* TagData() const { return _tagData; }

protected:
    void CustomAwake() override;
    void CustomTeardown() override;

private:
    static inline platform::Weak<TooltipTagManager> _instance;

    TooltipTagData* _tagData;
};

} // namespace quelvar
