#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"
#include "platform/sprites/SpriteRenderer.h"

#include <vector>

namespace quelvar {

class Material;
using MaterialSet = std::vector<const Material*>;

// A renderer of several parts, each drawn with the material of its slot (for a
// wall: 0 and 1 its faces, 2 its top, 3 its sides). Its alpha belongs to this
// renderer alone, so fading one wall leaves every other wall as it is.
class MaterialRenderer : public platform::Component {
public:
    std::vector<platform::Weak<platform::SpriteRenderer>> Parts;

    const MaterialSet& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(MaterialSet materials);
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

private:
    void Apply();

    MaterialSet _materials;
    float _alpha = 1;
};

} // namespace quelvar
