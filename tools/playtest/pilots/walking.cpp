/*
 * Walks the player to a target by holding the on-screen stick. Run waits for a way to open,
 * presses the stick and lets Advance work it until the walk is over. Advance refreshes position
 * and gap, which the other methods rely on, then replans if the walker is stuck or the target has
 * moved, drops the points passed and steers for the front of the route. The route is not empty
 * while steering, because Replan gives up when it finds none.
 */
#include "platform/ui/touch_stick.h"
#include "playtest/pilots/foot_planner.h"
#include "playtest/pilots/looking.h"

namespace {

constexpr float patience = 150, checkInterval = 0.8f, stoppingTime = 0.25f;  // seconds
constexpr float landingTime = 1, landingLook = 0.1f;                         // seconds
// Metres.
constexpr float lookAhead = 0.8f, brakingDistance = 2, leastProgress = 0.15f, endOfRoute = 0.3f;
constexpr float arrivalEffects = 4;  // within this, a target that vanishes or a panel that opens means arrival

Ref<Object> FindPlayer(Session& session) {
    const std::vector<Ref<Object>> players = session.GetScene().FindTagged("Player");
    return players.empty() ? nullptr : players.front();
}

bool IsOnFoot(Session& session) {
    return FindPlayer(session) && !session.FindAll("Stick").empty() && session.Find("Stick").IsActive();
}

class Walk {
public:
    Walk(Session& session, const Destination& destination)
        : session(session),
          player(FindPlayer(session)),
          target(destination.object),
          planner(session.GetEngine().Physics(), player, destination) {}

    void Run() {
        // A doll just set down beside a vehicle or a ride may need a moment to find her feet before a way opens.
        for (float waited = 0; planner.Plan().empty() && waited < landingTime; waited += landingLook)
            session.RunFor(landingLook);
        session.hands.Press("Stick");
        // The plans made while waiting were thrown away; this one fills the route and plannedFor
        // before Advance needs them.
        Replan();
        if (!session.RunUntil([this] { return Advance(); }, patience)) GiveUp("it took too long");
        session.hands.Release("Stick");
        session.RunFor(stoppingTime);
    }

private:
    /// Works the controls for one frame; true when the walk is over.
    bool Advance() {
        // Checked before the player or target is used, as either may have gone. The gap is still
        // the last frame's: a target that vanishes from 2.5 m away has been reached, while from 9
        // m the walk fails.
        if (const std::string trouble = Interruption(); !trouble.empty()) {
            if (gap > arrivalEffects) GiveUp(trouble);
            return true;
        }
        position = player->Position();
        gap = planner.Gap(position);
        if (planner.Arrives(position)) return true;

        if (++frames % std::max(1, session.FramesIn(checkInterval)) == 0) CheckProgress();
        // The drift allowed grows with the distance, to save searches: 4 m when 20 m away, but
        // half a metre from 2.5 m inwards.
        if (TargetDrift() > std::max(0.5f, gap / 5)) Replan();
        while (route.size() > 1 && DistanceTo(route.front()) < lookAhead) route.pop_front();
        if (route.size() == 1 && DistanceTo(route.front()) < endOfRoute) {
            if (!planner.Arrives(route.front()) && TargetDrift() < endOfRoute) return true;  // as near as it gets
            // The target has moved a little or is not yet in reach, so walk straight at where it
            // is now and measure its drift from there.
            route.front() = plannedFor = target->Position();
        }
        Steer();
        return false;
    }

    std::string Interruption() {
        if (!player || !player->IsActive()) return "the player is gone";
        // A target that was inactive from the start is not taken for one that has gone.
        if (!target || (targetWasActive && !target->IsActive())) return "the target is gone";
        const std::string obstacle = session.hands.Obstacle("Stick");
        return obstacle.empty() ? "" : "the stick is " + obstacle;
    }

    void CheckProgress() {
        // Compares with the place at the last check and stores the present one for the next.
        // Anything up to 0.15 m counts as stuck, and the spot half a metre ahead is shunned so
        // that the new plan leads round it.
        if (DistanceTo(std::exchange(lastChecked, position)) > leastProgress) return;
        planner.Shun(position + Normalized(Flat(route.front() - position)) * 0.5f);
        Replan();
    }

    void Replan() {
        route = planner.Plan();
        plannedFor = target->Position();
        if (route.empty()) GiveUp("there is no way there on foot");
    }

    void Steer() {
        const float turn = DeltaAngle(Heading(Eye(session).Forward()), Heading(route.front() - position));
        const bool targetMoves = !IsZero(Flat(std::exchange(targetWasAt, target->Position()) - target->Position()));
        // Slows down over the last 2 m: with 1 m to go the stick is pushed half way, and never
        // less than 0.4. A moving target is chased at full effort.
        const float effort = targetMoves ? 1 : std::clamp(DistanceTo(route.back()) / brakingDistance, 0.4f, 1.0f);
        const float range = session.Find("Stick").Get<TouchStick>()->range;
        // The push is relative to the camera: a point straight ahead gives (0, 1), and one 90
        // degrees to the right gives (1, 0).
        session.hands.MoveTo("Stick", Vec2(Sin(turn), Cos(turn)) * effort * range);
        // Brings the camera round by a twentieth of the angle at a time, unless something else is
        // holding the pad.
        if (!session.hands.Holds("LookPad")) SwipeToTurn(session, {turn * 0.05f, 0});
    }

    float DistanceTo(Vec3 point) const { return glm::length(Flat(point - position)); }
    float TargetDrift() const { return glm::length(Flat(target->Position() - plannedFor)); }

    [[noreturn]] void GiveUp(std::string_view why) const {
        Fail("{}: stopped at ({:.1f} {:.1f} {:.1f}), {:.1f} away", why, position.x, position.y, position.z, gap);
    }

    // Members are initialised in the order declared, which matters here: the planner and position
    // need the player, and gap needs both planner and position.
    Session& session;
    Ref<Object> player, target;
    FootPlanner planner;
    std::deque<Vec3> route;
    Vec3 position = player->Position(), lastChecked = position, plannedFor, targetWasAt;
    float gap = planner.Gap(position);
    int frames = 0;
    const bool targetWasActive = target->IsActive();
};

}  // namespace

const Pilot walkingPilot{IsOnFoot,
                         [](Session& session, const Destination& destination) { Walk(session, destination).Run(); }};
