/*
 * Simulates rigidbodies and colliders in a Box2D world without gravity. Attach builds bodies and
 * fixtures for components, Detach removes them, and Step brings transforms into the bodies,
 * simulates, writes the bodies back and then tells listeners about contacts. Queries bring the
 * transforms in first too, so they see objects where they now stand. Fixtures carry a collider's
 * id and not its pointer, so a late contact of a detached collider simply finds nothing.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/errors/EngineException.h"
#include "platform/lifetime/Weak.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/physics/Colliders.h"
#include "platform/scene/SceneObject.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <numbers>
#include <unordered_map>

namespace quelvar::platform {

namespace {

constexpr float DEGREES_TO_RADIANS = std::numbers::pi_v<float> / 180.0f;
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

b2Vec2 ToBox(Vector2 point) {
    return {point.X, point.Y};
}

b2BodyType ToBox(BodyType type) {
    switch (type) {
    case BodyType::Dynamic:
        return b2_dynamicBody;
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Static:
        break;
    }
    return b2_staticBody;
}

// Box2D would quietly make a box of anything else.
bool IsConvex(const std::vector<b2Vec2>& points) {
    // The first turn sets the sign that the others must share, so points may run either way round:
    // a counter-clockwise square gives four positive turns, while a dent gives one of the other
    // sign.
    float sign = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const b2Vec2 edge = points[(i + 1) % points.size()] - points[i];
        const b2Vec2 next = points[(i + 2) % points.size()] - points[(i + 1) % points.size()];
        const float turn = b2Cross(edge, next);
        // Repeated points, or three on one line, give a turn of about 0 and are refused.
        if (std::abs(turn) <= b2_epsilon) return false;
        if (sign == 0) sign = turn;
        if ((turn > 0) != (sign > 0)) return false;
    }
    return true;
}

enum class ContactKind { Trigger, Collision };

// A and B are collider ids, which stay usable when a collider is detached before the change is
// handed on.
struct ContactChange {
    uint64_t A;
    uint64_t B;
    bool Begins;
    ContactKind Kind;
};

// Box2D reports contacts inside its step; they are handed on after it.
class ContactRecorder : public b2ContactListener {
public:
    std::vector<ContactChange> Changes;

    void BeginContact(b2Contact* contact) override { Note(contact, true); }
    void EndContact(b2Contact* contact) override { Note(contact, false); }

private:
    void Note(b2Contact* contact, bool begins) {
        auto* a = contact->GetFixtureA();
        auto* b = contact->GetFixtureB();
        // One sensor is enough to make the contact a trigger, whatever the other side is.
        const auto kind = a->IsSensor() || b->IsSensor() ? ContactKind::Trigger : ContactKind::Collision;
        Changes.push_back({a->GetUserData().pointer, b->GetUserData().pointer, begins, kind});
    }
};

template <typename Notice> void Tell(Collider& listenerSide, Collider& other, Notice notice) {
    for (auto* component : listenerSide.Object().Components()) {
        auto* listener = dynamic_cast<IPhysicsListener*>(component);
        if (!listener) continue;
        // Caught for each listener, so one that throws does not keep the others from hearing the
        // notice.
        try {
            notice(*listener, other);
        } catch (...) {
            Log::Error("Physics notice to {0} failed: {1}", component->Describe(),
                       MessageOf(std::current_exception()));
        }
    }
}

} // namespace

struct PhysicsWorld::Impl {
    struct BodyRecord {
        b2Body* Body = nullptr;
        Weak<SceneObject> Owner;
        bool FixedRotation = false;
        // The transform as the world last saw it; a difference from it tells FollowTransforms that
        // other code moved the object.
        Vector2 LastPosition;
        float LastAngle = 0;
    };
    struct ColliderRecord {
        uint64_t Id = 0;
        Weak<platform::Collider> Owner;
        b2Fixture* Fixture = nullptr;
        // Points either at a rigidbody's record in Bodies or at OwnBody below. Both live on the
        // heap, so the pointer holds when the maps grow or this record is moved.
        BodyRecord* Body = nullptr;
        // A collider without a rigidbody is a static body of its own.
        std::unique_ptr<BodyRecord> OwnBody;
    };

    b2World World{b2Vec2(0, 0)};
    ContactRecorder Contacts;
    std::unordered_map<const Rigidbody*, std::unique_ptr<BodyRecord>> Bodies;
    std::unordered_map<const Collider*, ColliderRecord> Colliders;
    std::unordered_map<uint64_t, const Collider*> ById;
    // Pairs now in touch, smaller id first. It decides whether a begin or end is news, and tells
    // EndTouches which exits are owed.
    std::map<std::pair<uint64_t, uint64_t>, ContactKind> Touching;
    // Ids only rise, so a collider attached again gets a new one and is not mistaken for its
    // earlier self.
    uint64_t NextId = 1;

    Impl() { World.SetContactListener(&Contacts); }

    // PairOf(7, 3) and PairOf(3, 7) both give (3, 7). The declared return type copies the values,
    // as minmax itself returns references to the parameters.
    static std::pair<uint64_t, uint64_t> PairOf(uint64_t a, uint64_t b) { return std::minmax(a, b); }

    // Gives null for an id that has been detached since.
    Collider* Find(uint64_t id) const {
        const auto found = ById.find(id);
        if (found == ById.end()) return nullptr;
        const auto record = Colliders.find(found->second);
        return record == Colliders.end() ? nullptr : record->second.Owner.Get();
    }

    static b2Body* MakeBody(b2World& world, BodyRecord& record, const SceneObject& object, b2BodyType type,
                            Vector2 velocity) {
        const auto& transform = object.Transform();
        const Vector3 position = transform.Position();
        b2BodyDef definition;
        definition.type = type;
        definition.position = {position.X, position.Y};
        definition.angle = transform.Angle() * DEGREES_TO_RADIANS;
        definition.fixedRotation = record.FixedRotation;
        definition.linearVelocity = ToBox(velocity);
        record.Body = world.CreateBody(&definition);
        // Noted at once, so the next FollowTransforms does not take the new body for a moved one.
        record.LastPosition = {position.X, position.Y};
        record.LastAngle = transform.Angle();
        return record.Body;
    }

    // Moves bodies whose transforms were set since the last step.
    void FollowTransforms() {
        const auto follow = [](BodyRecord& record) {
            const auto* owner = record.Owner.Get();
            if (!owner) return;
            const Vector3 position = owner->Transform().Position();
            const float angle = owner->Transform().Angle();
            // Exact comparison works because the noted values were read from the same transform.
            if (position.X == record.LastPosition.X && position.Y == record.LastPosition.Y &&
                angle == record.LastAngle)
                return;
            record.Body->SetTransform({position.X, position.Y}, angle * DEGREES_TO_RADIANS);
            // Box2D does not wake a sleeping body on SetTransform, and asleep it would not react
            // to its new place.
            record.Body->SetAwake(true);
            record.LastPosition = {position.X, position.Y};
            record.LastAngle = angle;
        };
        for (auto& entry : Bodies)
            follow(*entry.second);
        for (auto& entry : Colliders)
            if (entry.second.OwnBody) follow(*entry.second.OwnBody);
    }

    void MoveTransforms() {
        for (auto& entry : Bodies) {
            auto& record = *entry.second;
            auto* owner = record.Owner.Get();
            if (!owner || record.Body->GetType() == b2_staticBody) continue;
            auto& transform = owner->Transform();
            const b2Vec2 position = record.Body->GetPosition();
            // The simulation is flat, so the object keeps its own Z.
            transform.SetPosition({position.x, position.y, transform.Position().Z});
            if (!record.FixedRotation) transform.SetAngle(record.Body->GetAngle() / DEGREES_TO_RADIANS);
            // Read back and not taken from the body: the transform may return slightly rounded
            // values, and noting the body's own would make an untouched object look moved at the
            // next step.
            const Vector3 placed = transform.Position();
            record.LastPosition = {placed.X, placed.Y};
            record.LastAngle = transform.Angle();
        }
    }

    void Deliver(Collider& a, Collider& b, bool begins, ContactKind kind) {
        const auto notice = [begins, kind](IPhysicsListener& listener, Collider& other) {
            if (kind == ContactKind::Collision)
                listener.OnCollisionEnter(other);
            else if (begins)
                listener.OnTriggerEnter(other);
            else
                listener.OnTriggerExit(other);
        };
        // Listeners have no notice for the end of a collision.
        if (kind == ContactKind::Collision && !begins) return;
        Tell(a, b, notice);
        Tell(b, a, notice);
    }

    void HandContactsOn() {
        // Listeners may detach colliders, which makes Box2D report more contacts. Those go into
        // the emptied list and wait for the next step, while this loop walks its own copy.
        auto changes = std::move(Contacts.Changes);
        Contacts.Changes.clear();
        for (const auto& change : changes) {
            const auto pair = PairOf(change.A, change.B);
            if (change.Begins) {
                // Drops a begin for a pair already in touch, and below an end for a pair that
                // EndTouches has already removed and told.
                if (!Touching.emplace(pair, change.Kind).second) continue;
            } else if (Touching.erase(pair) == 0) {
                continue;
            }
            // Older collider first, whichever way Box2D paired them.
            auto* a = Find(pair.first);
            auto* b = Find(pair.second);
            if (a && b) Deliver(*a, *b, change.Begins, change.Kind);
        }
    }

    // Ends every touch of the collider, with trigger exits to both sides.
    void EndTouches(uint64_t id) {
        // The pairs are taken out first and told afterwards, since a listener may change Touching
        // and so upset the walk through it.
        std::vector<std::pair<uint64_t, ContactKind>> ended;
        for (auto touch = Touching.begin(); touch != Touching.end();) {
            if (touch->first.first != id && touch->first.second != id) {
                ++touch;
                continue;
            }
            // Keeps the id of the other side, whichever place it has in the pair.
            ended.emplace_back(touch->first.first == id ? touch->first.second : touch->first.first,
                               touch->second);
            touch = Touching.erase(touch);
        }
        auto* self = Find(id);
        for (const auto& [otherId, kind] : ended) {
            auto* other = Find(otherId);
            // Collisions end silently, as in Deliver.
            if (self && other && kind == ContactKind::Trigger) Deliver(*self, *other, false, kind);
        }
    }
};

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {
    // Each layer collides with each other one until SetLayersCollide says otherwise.
    _masks.fill(0xFFFFFFFFu);
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
    return Engine::Current().Physics();
}

void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31)
        throw EngineException(Log::Format("Layers {0} and {1} must lie within 0 to 31", layerA, layerB));
    // Turning layer 3 off clears the bit of value 8, so a full mask becomes 0xFFFFFFF7. Both
    // layers' masks are set, which keeps the table symmetric.
    const auto set = [collide](uint32_t& mask, int layer) {
        mask = collide ? mask | (1u << layer) : mask & ~(1u << layer);
    };
    set(_masks[static_cast<size_t>(layerA)], layerB);
    set(_masks[static_cast<size_t>(layerB)], layerA);
    for (auto& entry : _impl->Colliders) {
        auto* fixture = entry.second.Fixture;
        b2Filter filter = fixture->GetFilterData();
        // The category holds a single bit, so its position gives the layer back: 32 is layer 5.
        const int layer = std::countr_zero(filter.categoryBits);
        filter.maskBits = static_cast<uint16_t>(_masks[static_cast<size_t>(layer)]);
        // Makes Box2D filter existing contacts again, so the change also reaches colliders that
        // already touch.
        fixture->SetFilterData(filter);
    }
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    // The order of the layers does not matter, as both masks are written together; at() throws for
    // a layerA beyond the table.
    return (_masks.at(static_cast<size_t>(layerA)) >> layerB) & 1u;
}

void PhysicsWorld::Attach(Rigidbody& rigidbody) {
    auto record = std::make_unique<Impl::BodyRecord>();
    record->Owner = &rigidbody.Object();
    record->FixedRotation = rigidbody.FixedRotation;
    Impl::MakeBody(_impl->World, *record, rigidbody.Object(), ToBox(rigidbody.Type), rigidbody.Velocity());
    // Stored before the colliders are attached again, because their Attach looks for the body
    // here.
    _impl->Bodies[&rigidbody] = std::move(record);
    // Colliders enabled before their rigidbody move onto it.
    for (auto* collider : rigidbody.Object().GetComponentsInChildren<Collider>()) {
        if (!collider->IsActiveAndEnabled()) continue;
        // Does nothing for a collider not yet attached. One that was attached ends its touches and
        // begins them anew under its new id.
        Detach(*collider);
        Attach(*collider);
    }
}

void PhysicsWorld::Detach(Rigidbody& rigidbody) {
    const auto found = _impl->Bodies.find(&rigidbody);
    if (found == _impl->Bodies.end()) return;
    // Collected first, because Detach erases from the map this loop walks.
    std::vector<Collider*> moved;
    for (auto& entry : _impl->Colliders)
        if (entry.second.Body == found->second.get())
            if (auto* collider = entry.second.Owner.Get()) moved.push_back(collider);
    // Must come before the body is destroyed: Box2D destroys a body's fixtures with it, and the
    // collider records would keep pointers to them.
    for (auto* collider : moved)
        Detach(*collider);
    _impl->World.DestroyBody(found->second->Body);
    // Once the record is gone, the Attach calls below pass this rigidbody over and settle on one
    // further up or on a static body.
    _impl->Bodies.erase(found);
    // What is left stands still where it is.
    for (auto* collider : moved)
        Attach(*collider);
}

void PhysicsWorld::SetVelocity(Rigidbody& rigidbody, Vector2 velocity) {
    const auto found = _impl->Bodies.find(&rigidbody);
    // Without a body there is nothing to set; the component keeps the value and hands it over when
    // it is attached.
    if (found == _impl->Bodies.end()) return;
    found->second->Body->SetLinearVelocity(ToBox(velocity));
    found->second->Body->SetAwake(true);
}

void PhysicsWorld::Attach(Collider& collider) {
    // The shape is stored relative to its body, so the body must first stand where its object is.
    // With the object moved to x 5 and the body still at 0, the shape would end up 5 units off.
    _impl->FollowTransforms();
    Impl::ColliderRecord record;
    record.Id = _impl->NextId++;
    record.Owner = &collider;
    // Searches from the object upwards, so the nearest rigidbody wins. One that is disabled has no
    // entry in Bodies and is passed over.
    for (SceneObject* object = &collider.Object(); object && !record.Body; object = object->Parent()) {
        auto* rigidbody = object->GetComponent<Rigidbody>();
        if (!rigidbody) continue;
        const auto found = _impl->Bodies.find(rigidbody);
        if (found != _impl->Bodies.end()) record.Body = found->second.get();
    }
    if (!record.Body) {
        record.OwnBody = std::make_unique<Impl::BodyRecord>();
        record.OwnBody->Owner = &collider.Object();
        Impl::MakeBody(_impl->World, *record.OwnBody, collider.Object(), b2_staticBody, {});
        record.Body = record.OwnBody.get();
    }
    // The shape in the body's frame, which has no scale of its own.
    const auto& transform = collider.Object().Transform();
    const b2Body& body = *record.Body->Body;
    const auto toBody = [&](Vector2 local) {
        // The transform brings in the offset, rotation and scale of the object, and the body then
        // takes its own placement out again.
        const Vector3 world =
            transform.TransformPoint({local.X + collider.Offset.X, local.Y + collider.Offset.Y, 0});
        return body.GetLocalPoint({world.X, world.Y});
    };
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2FixtureDef definition;
    // A circle of radius 0 goes to the other branch, where its empty outline makes it throw.
    if (const float radius = collider.CircleRadius(); radius > 0) {
        const Vector2 scale = transform.LossyScale();
        circle.m_p = toBody({0, 0});
        // A circle cannot be stretched, so the larger factor counts: radius 0.5 under a scale of 2
        // by 3 becomes 1.5.
        circle.m_radius = radius * std::max(scale.X, scale.Y);
        definition.shape = &circle;
    } else {
        const auto outline = collider.Outline();
        if (outline.size() < 3 || outline.size() > b2_maxPolygonVertices)
            throw EngineException(Log::Format("{0} needs 3 to {1} points, not {2}", collider.Describe(),
                                              b2_maxPolygonVertices, outline.size()));
        std::vector<b2Vec2> points;
        for (const auto& point : outline)
            points.push_back(toBody(point));
        // Checked after the transform, so a polygon flattened by a scale of 0 is refused as well.
        if (!IsConvex(points)) throw EngineException(collider.Describe() + " is not a convex polygon");
        polygon.Set(points.data(), static_cast<int32>(points.size()));
        definition.shape = &polygon;
    }
    const int layer = collider.Object().Layer();
    definition.isSensor = collider.IsTrigger;
    // Gives a dynamic body a mass that follows the area of its shapes.
    definition.density = 1;
    definition.friction = 0;
    definition.filter.categoryBits = static_cast<uint16_t>(1u << layer);
    definition.filter.maskBits = static_cast<uint16_t>(_masks[static_cast<size_t>(layer)]);
    definition.userData.pointer = record.Id;
    record.Fixture = record.Body->Body->CreateFixture(&definition);
    _impl->ById[record.Id] = &collider;
    _impl->Colliders[&collider] = std::move(record);
}

void PhysicsWorld::Detach(Collider& collider) {
    const auto found = _impl->Colliders.find(&collider);
    if (found == _impl->Colliders.end()) return;
    const uint64_t id = found->second.Id;
    // Done while the id can still be found, so listeners on both sides get the collider with their
    // exit notice.
    _impl->EndTouches(id);
    // Looked up again: a notice may have changed the colliders.
    const auto record = _impl->Colliders.find(&collider);
    if (record == _impl->Colliders.end()) return;
    // Destroying its own body takes the fixture along; a shared body stays and loses just this
    // fixture. The contact ends that Box2D reports here find their pairs gone from Touching and
    // are dropped later.
    if (record->second.OwnBody)
        _impl->World.DestroyBody(record->second.OwnBody->Body);
    else
        record->second.Body->Body->DestroyFixture(record->second.Fixture);
    _impl->ById.erase(id);
    _impl->Colliders.erase(record);
}

void PhysicsWorld::Step(float seconds) {
    // Transforms go in first, so a position set by other code wins over the simulated one.
    // Listeners come last, when Box2D has unlocked its world and they may attach, detach or query.
    _impl->FollowTransforms();
    _impl->World.Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    _impl->MoveTransforms();
    _impl->HandContactsOn();
}

int PhysicsWorld::OverlapCircle(Vector2 centre, float radius, uint32_t layerMask,
                                std::span<Collider*> buffer) {
    _impl->FollowTransforms();
    b2CircleShape probe;
    probe.m_p = ToBox(centre);
    probe.m_radius = radius;
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> Found;
        bool ReportFixture(b2Fixture* fixture) override {
            Found.push_back(fixture);
            return true;
        }
    } query;
    // The box query is coarse and the overlap test below exact: for radius 1 around (0, 0), a
    // shape whose nearest corner is (0.9, 0.9) meets the box but is about 1.27 away and is left
    // out.
    b2AABB box;
    box.lowerBound = {centre.X - radius, centre.Y - radius};
    box.upperBound = {centre.X + radius, centre.Y + radius};
    _impl->World.QueryAABB(&query, box);
    // The probe already holds world coordinates, so it needs no placement.
    b2Transform identity;
    identity.SetIdentity();
    size_t written = 0;
    for (auto* fixture : query.Found) {
        // A full buffer ends the search. Hits come in no set order, so those left out are not the
        // farthest.
        if (written == buffer.size()) break;
        if ((fixture->GetFilterData().categoryBits & layerMask) == 0) continue;
        if (!b2TestOverlap(&probe, 0, fixture->GetShape(), 0, identity, fixture->GetBody()->GetTransform()))
            continue;
        // Triggers are reported too, as nothing here asks for the sensor flag.
        if (auto* collider = _impl->Find(fixture->GetUserData().pointer)) buffer[written++] = collider;
    }
    return static_cast<int>(written);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector2 origin, Vector2 direction, float length,
                                                 uint32_t layerMask, bool includeTriggers) {
    const float norm = std::hypot(direction.X, direction.Y);
    // Written as negations so that NaN also gives an empty result.
    if (!(length > 0) || !(norm > 0)) return {};
    _impl->FollowTransforms();
    const b2Vec2 from = ToBox(origin);
    // The direction need not have length 1: (3, 4) with length 10 is divided by 5 and ends at (6,
    // 8) from the origin.
    const b2Vec2 to{origin.X + direction.X / norm * length, origin.Y + direction.Y / norm * length};
    struct Ray : b2RayCastCallback {
        uint32_t Mask = 0;
        bool Triggers = false;
        std::vector<std::pair<b2Fixture*, b2Vec2>> Found;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float) override {
            // Returning -1 makes Box2D ignore this fixture, and returning 1 goes on without
            // shortening the ray, so fixtures behind a hit are found as well.
            if ((fixture->GetFilterData().categoryBits & Mask) == 0) return -1;
            if (fixture->IsSensor() && !Triggers) return -1;
            Found.emplace_back(fixture, point);
            return 1;
        }
    } ray;
    ray.Mask = layerMask;
    ray.Triggers = includeTriggers;
    _impl->World.RayCast(&ray, from, to);
    std::vector<RaycastHit> hits;
    for (const auto& [fixture, point] : ray.Found)
        if (auto* collider = _impl->Find(fixture->GetUserData().pointer))
            hits.push_back({collider, {point.x, point.y}, b2Distance(from, point)});
    // Box2D reports hits in no set order, so they are sorted here, nearest first.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.Distance < b.Distance; });
    // Cut after sorting, so the nearest hits are the ones kept.
    if (hits.size() > MAX_RAY_HITS) hits.resize(MAX_RAY_HITS);
    return hits;
}

} // namespace quelvar::platform
