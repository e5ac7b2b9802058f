/*
 * Keeps the scene tree consistent while objects are created, moved, switched on or off and
 * destroyed. A parent owns its children, and an object caches whether it is active, so a change is
 * pushed down the tree rather than looked up. Destruction marks the whole subtree dead at once and
 * queues only its top with the scene, which later detaches and frees it; until then plain pointers
 * into it stay valid.
 */
#include "Engine/Scene/Object.h"

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Scene.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace YmoGames::inline Engine {

Object::Object(Scene& scene, Object* parent, std::string objectName, const Element* source)
    : name(std::move(objectName))
    , _scene(scene)
    , _parent(parent)
    , _source(source)
    , _isActive(!parent || parent->IsActive())
{
    // A child made under a dead parent is born dead. It is never queued, since it is freed along
    // with that parent.
    if (parent && !parent->IsAlive())
        Expire();
}

// Defined here because the header only declares Component, and destroying the component list needs
// the complete type.
Object::~Object() = default;

Mat4 Object::LocalMatrix() const
{
    return ComposeTransform(position + Vec3(anchorPoint, 0), rotation, scale);
}

Mat4 Object::WorldMatrix() const
{
    return _parent ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Object::ToLocalPosition(Vec3 world) const
{
    const Mat4 parentMatrix = _parent ? _parent->WorldMatrix() : Mat4(1);
    // A parent scaled to nothing puts every position at the same point.
    if (glm::determinant(parentMatrix) == 0)
        return position;
    // With an unrotated, unscaled parent at x = 4 and an anchor at x = 1, world x = 10 gives 10 -
    // 4 - 1 = 5.
    return TransformPoint(glm::inverse(parentMatrix), world) - Vec3(anchorPoint, 0);
}

const Element& Object::Source() const
{
    static const Element None;
    return _source ? *_source : None;
}

std::vector<Object*> Object::LivingChildren() const
{
    std::vector<Object*> living;
    for (const auto& child : _children) {
        if (child->IsAlive())
            living.push_back(child.get());
    }
    return living;
}

Object& Object::CreateChild(std::string childName, const Element* source)
{
    return *_children.emplace_back(std::make_unique<Object>(_scene, this, std::move(childName), source));
}

void Object::SetParent(Object& parent)
{
    if (!IsAlive())
        return;

    // Detach leaves the old list before the push happens, so a move within the same parent just
    // puts the object last. The root has no parent to detach from and cannot be moved.
    parent._children.push_back(Detach());
    _parent = &parent;
    if (parent.IsAlive())
        RefreshActive();
    else
        Destroy();
}

Object* Object::Find(std::string_view wanted) const
{
    // Breadth first, so a child wins over a grandchild. The queue grows during the loop, hence the
    // index.
    std::vector<const Object*> queue{this};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->_children) {
            // A living object finds only living descendants; a dead one can still find its dead
            // ones, for instance in a component's OnDestroy.
            if (child->name == wanted && child->IsAlive() == IsAlive())
                return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

void Object::SetActive(bool active)
{
    _isActiveSelf = active;
    RefreshActive();
}

void Object::Destroy()
{
    if (!IsAlive())
        return;
    ExpireTree();
    _scene.QueueDestruction(*this);
}

void Object::Adopt(std::unique_ptr<Component> component)
{
    Component& added = *_components.emplace_back(std::move(component));
    // On a dead object the component is kept but not registered, so it gets neither OnCreate nor
    // OnDestroy.
    if (!IsAlive())
        return added.Expire();
    _scene.Register(added);
}

void Object::RefreshActive()
{
    const bool active = IsAlive() && _isActiveSelf && (!_parent || _parent->IsActive());
    if (active == _isActive)
        return;

    // Stored before the loops, because the children read it through their parent when they
    // refresh.
    _isActive = active;
    // A callback may add components or children, so these loops cannot hold iterators.
    for (size_t i = 0; i < _components.size(); ++i)
        _components[i]->OnActiveChanged(active);
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->RefreshActive();
}

void Object::ExpireTree()
{
    Expire();
    // Set directly, so destruction sends no OnActiveChanged.
    _isActive = false;
    for (const auto& component : _components)
        component->Expire();
    for (const auto& child : _children)
        child->ExpireTree();
}

std::unique_ptr<Object> Object::Detach()
{
    auto& siblings = _parent->_children;
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    // Moved out first, because erasing a filled slot would free the object.
    std::unique_ptr<Object> self = std::move(*slot);
    siblings.erase(slot);
    return self;
}

}
