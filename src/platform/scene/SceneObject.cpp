/*
 * Keeps the object tree and its ownership: a parent owns its children and a scene owns its roots,
 * while _parent and _scene are plain pointers back. A move takes the object out with
 * TakeFromOwner, updates the scene pointer across its Tree and hands it to the new owner. Changes
 * of parent or active flag compare ActiveInHierarchy before and after and tell the lifecycle only
 * when it flipped, once the tree is consistent again, because hooks run inside that call.
 */
#include "platform/scene/SceneObject.h"

#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentLifecycle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>

namespace quelvar::platform {

SceneObject::SceneObject(Scene& scene, SceneObject* parent, std::string name)
    : _scene(&scene), _parent(parent), _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::unique_ptr<SceneObject> SceneObject::Make(Scene& scene, SceneObject* parent, std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(scene, parent, std::move(name)));
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    for (const auto& child : _children)
        children.push_back(child.get());
    return children;
}

SceneObject& SceneObject::CreateChild(std::string name) {
    ThrowIfDying("create a child of");
    _children.push_back(Make(*_scene, this, std::move(name)));
    return *_children.back();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw EngineException(Log::Format("Layer {0} of '{1}' is outside 0 to 31", layer, _name));
    _layer = layer;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent == _parent) return;
    ThrowIfDying("move");
    if (parent) {
        parent->ThrowIfDying("move an object under");
        // Starts at the new parent itself, so an object cannot be put under itself either. A cycle
        // would make the upward walk in ActiveInHierarchy endless.
        for (const auto* above = parent; above; above = above->_parent)
            if (above == this)
                throw EngineException(
                    Log::Format("Cannot move '{0}' under '{1}', which lies below it", _name, parent->_name));
    }
    const bool wasActive = ActiveInHierarchy();
    // Read under the old parent and written back once the new one is in place.
    const Vector3 worldPosition = _transform.Position();
    const float worldAngle = _transform.Angle();
    // Must come before _parent changes, because TakeFromOwner finds the owning list through it.
    auto self = TakeFromOwner();
    _parent = parent;
    // An object moved to the root level stays in the scene it was in.
    Scene& scene = parent ? *parent->_scene : *_scene;
    for (auto* object : Tree())
        object->_scene = &scene;
    if (parent)
        parent->_children.push_back(std::move(self));
    else
        scene.Adopt(std::move(self));
    if (keepWorldPlacement) {
        _transform.SetPosition(worldPosition);
        _transform.SetAngle(worldAngle);
    }
    // Moving an active object under an inactive parent turns true into false, so Deactivated runs;
    // moving it between two active parents calls no hooks.
    if (ActiveInHierarchy() == wasActive) return;
    if (wasActive)
        Lifecycle().Deactivated(*this);
    else
        Lifecycle().Activated(*this);
}

bool SceneObject::ActiveInHierarchy() const {
    // A dying object counts as inactive, which also keeps everything below it from being woken.
    for (const auto* object = this; object; object = object->_parent)
        if (!object->_activeSelf || object->_dying) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    // Switching on a child of an inactive parent gives false before and after, so no hook runs;
    // the stored flag takes effect when the parent is activated.
    if (ActiveInHierarchy() == wasActive) return;
    if (wasActive)
        Lifecycle().Deactivated(*this);
    else
        Lifecycle().Activated(*this);
}

void SceneObject::MarkPersistent() {
    ThrowIfDying("mark persistent");
    // Roots are what a scene owns, so the whole tree moves: marking a grandchild takes its topmost
    // ancestor and everything below that along.
    SceneObject* root = this;
    while (root->_parent)
        root = root->_parent;
    Scene& persistent = _scene->_manager.PersistentScene();
    if (root->_scene == &persistent) return;
    // Taken out while _scene still names the old scene, whose root list TakeFromOwner searches.
    // The active state does not change, so the lifecycle is not told.
    auto owned = root->TakeFromOwner();
    for (auto* object : root->Tree())
        object->_scene = &persistent;
    persistent.Adopt(std::move(owned));
}

std::vector<Component*> SceneObject::Components() const {
    std::vector<Component*> components;
    for (const auto& component : _components)
        components.push_back(component.get());
    return components;
}

// Visits the object's own components, then its children in order. A true from the visitor passes
// up through the recursion and ends the whole walk.
bool SceneObject::VisitComponents(bool includeInactive,
                                  const std::function<bool(Component&)>& visitor) const {
    if (!includeInactive && !ActiveInHierarchy()) return false;
    for (const auto& component : _components)
        if (visitor(*component)) return true;
    for (const auto& child : _children)
        if (child->VisitComponents(includeInactive, visitor)) return true;
    return false;
}

ComponentLifecycle& SceneObject::Lifecycle() const {
    return _scene->Lifecycle();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    ThrowIfDying("add a component to");
    // The object is set and ownership stored before Added, which may run Awake at once and reads
    // _object to see whether it is active.
    component->_object = this;
    Component& added = *component;
    _components.push_back(std::move(component));
    Lifecycle().Added(added);
}

void SceneObject::ThrowIfDying(const char* action) const {
    if (_dying) throw EngineException(Log::Format("Cannot {0} '{1}': it is being destroyed", action, _name));
}

// Unlinks the object without changing its _parent or _scene; the caller sets those or frees the
// object.
std::unique_ptr<SceneObject> SceneObject::TakeFromOwner() {
    if (!_parent) return _scene->Release(*this);
    auto& siblings = _parent->_children;
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [this](const auto& child) { return child.get() == this; });
    auto self = std::move(*found);
    siblings.erase(found);
    return self;
}

// Lists parents before their children, depth first. Children are pushed in reverse so the first is
// popped first: a root with children A and B, where A has child C, gives root, A, C, B.
std::vector<SceneObject*> SceneObject::Tree() {
    std::vector<SceneObject*> tree;
    std::vector<SceneObject*> pending{this};
    while (!pending.empty()) {
        SceneObject* object = pending.back();
        pending.pop_back();
        tree.push_back(object);
        for (auto child = object->_children.rbegin(); child != object->_children.rend(); ++child)
            pending.push_back(child->get());
    }
    return tree;
}

// Destroys the component without running hooks, so TearDownComponents must come first.
void SceneObject::Free(const Component& component) {
    std::erase_if(_components, [&component](const auto& owned) { return owned.get() == &component; });
}

// Only queues the object; it stays in the tree and keeps running until RunDestruction.
void Destroy(SceneObject& object) {
    object.Lifecycle().QueueDestroy(object);
}

} // namespace quelvar::platform
