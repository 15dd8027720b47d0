/*
 * Gathers the touches of a step in `next`, compares them with those in `current` and tells the
 * components on both sides what began, lasted or ended. Add and KeepUnmoved have to fill `next`
 * before Report runs, which then makes it the current list. Part can be called at any time, even
 * from a callback: it only marks touches and queues their endings for ReportPartings.
 */
#include "platform/physics/touches.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace {

/// Calls the components on a collider's object, and on its body's if that is another.
template <class Call>
void NotifyOwners(Collider& collider, Ref<RigidBody> body, Call call) {
    collider.GetObject().Notify(call);
    if (body && &body->GetObject() != &collider.GetObject()) body->GetObject().Notify(call);
}

}  // namespace

void Touches::Add(Collider& a, Collider& b, Kind kind, Vec3 point, Vec3 normal) {
    // The lower id goes first, so that a pair has one key whichever way round it is reported. The
    // normal turns with it.
    if (a.id > b.id) return Add(b, a, kind, point, -normal);
    const auto velocity = [](const Collider& side) { return side.body ? side.body->velocityBeforeStep : Vec3(0); };
    next.push_back({{a.id, b.id}, {a, a.body}, {b, b.body}, kind, point, normal, velocity(b) - velocity(a)});
}

void Touches::KeepUnmoved() {
    for (const Touch& touch : current) {
        const bool lasts = !touch.parted && (touch.kind == Kind::Trigger || touch.kind == Kind::Resting);
        if (lasts && !touch.a.collider->moved && !touch.b.collider->moved) next.push_back(touch);
    }
}

void Touches::Report() {
    // The search below needs this order. Being stable, it also lets `unique` keep the first touch
    // added for each key.
    std::ranges::stable_sort(next, {}, &Touch::Key);
    const auto sameKey = [](const Touch& a, const Touch& b) { return a.Key() == b.Key(); };
    next.erase(std::unique(next.begin(), next.end(), sameKey), next.end());
    for (const Touch& old : current) {
        if (old.parted) continue;
        const auto same = std::ranges::lower_bound(next, old.Key(), {}, &Touch::Key);
        if (same != next.end() && same->Key() == old.Key())
            same->begun = true;
        else
            partings.push_back(old);
    }
    current.swap(next);
    next.clear();

    ReportPartings();
    for (Touch& touch : current)
        if (!touch.parted) Tell(touch, std::exchange(touch.begun, true) ? Stage::Stay : Stage::Begin);
    ReportPartings();
}

void Touches::Part(const Collider& collider) {
    for (Touch& touch : current) {
        if (touch.ids.first != collider.id && touch.ids.second != collider.id) continue;
        // A touch whose beginning was never told gets no ending either.
        if (!std::exchange(touch.parted, true) && touch.begun) partings.push_back(touch);
    }
}

void Touches::ReportPartings() {
    // Callbacks may queue more endings, so the list is emptied before it is walked, and looked at
    // again until nothing is left.
    while (!partings.empty())
        for (const Touch& touch : std::exchange(partings, {}))
            if (touch.a.collider && touch.b.collider) Tell(touch, Stage::End);
}

void Touches::Tell(const Touch& touch, Stage stage) {
    // In the order of Stage, whose value is the index.
    static constexpr std::array triggerCalls{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                             &Component::OnTriggerLeave};
    static constexpr std::array contactCalls{&Component::OnContactBegin, &Component::OnContactStay,
                                             &Component::OnContactEnd};
    const auto tell = [&, call = static_cast<int>(stage)](const Side& side, Collider& other, float sign) {
        const Contact contact{other, touch.point, touch.normal * sign, touch.relativeVelocity * sign};
        NotifyOwners(*side.collider, side.body, [&](Component& component) {
            touch.IsTrigger() ? (component.*triggerCalls[call])(other) : (component.*contactCalls[call])(contact);
        });
    };
    tell(touch.a, *touch.b.collider, 1);
    tell(touch.b, *touch.a.collider, -1);
}
