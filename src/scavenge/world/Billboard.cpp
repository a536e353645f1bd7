/*
 * Puts each billboard under a new container and turns the visible ones to the angle of their top
 * object. Visibility calls add and remove them in the single BillboardSystem, which holds plain
 * pointers, so a billboard must be unregistered before it is destroyed.
 */
#include "scavenge/world/Billboard.h"

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

#include <cmath>

namespace quelvar {

void Billboard::CustomAwake() {
    if (AutoInit) AmActive = true;
    auto& own = Object();
    // Created under the current parent, so the container takes the object's old place in the tree.
    auto& container = own.Parent() ? own.Parent()->CreateChild("GRP_" + own.Name())
                                   : own.OwningScene().CreateObject("GRP_" + own.Name());
    container.Transform().SetPosition(own.Transform().Position());
    own.SetParent(&container, true);
    _container = &container;
}

void Billboard::OnBecameVisible() {
    if (auto* system = BillboardSystem::I()) system->RegisterBillboard(*this);
}

void Billboard::OnBecameInvisible() {
    if (auto* system = BillboardSystem::I()) system->UnregiterBillboard(*this);
}

void BillboardSystem::CustomAwake() {
    if (_instance) {
        platform::Log::Error("More than one BillboardSystem in scene.");
        Destroy(*this);
        return;
    }
    _instance = this;
}

void BillboardSystem::CustomUpdate() {
    for (auto* billboard : _billboards) {
        const auto* top = billboard->TopObject.Get();
        if (!top) continue;
        // Brings the angle into 0 to 360: -90 becomes 270 and 450 becomes 90.
        billboard->Object().Transform().SetAngle(
            std::fmod(std::fmod(top->Transform().Angle(), 360.0f) + 360.0f, 360.0f));
    }
}

void BillboardSystem::CustomTeardown() {
    // A rejected second system must not clear the live one.
    if (_instance.Get() == this) _instance.Reset();
    _billboards.clear();
}

} // namespace quelvar
