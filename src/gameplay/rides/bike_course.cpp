/*
 * Moves the bike forwards by script every frame and ends the run on trigger contacts. `OnEnable`
 * opens a run; a hurdle leads through `Crash` and, two seconds later, `failcall`, while the finish
 * leads through `Finish` and, five seconds later, `Completecall`. `running` goes false with the
 * first of these, so later contacts are ignored. `CallOffRun` drops whatever is still pending,
 * whichever stage the run is in.
 */
#include "gameplay/rides/bike_course.h"

#include "frontend/panel_manager.h"
#include "gameplay/world/sound_manager.h"
#include "gameplay/world/systemmanager.h"
#include "platform/core/scene.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/button.h"
#include "vehicles/motorbike/bike_control.h"

void MyBikeControl::OnEnable() {
    systemmanager = GetScene().Find<Systemmanager>();
    panelManager = GetScene().Find<PanelManager>();
    running = true;
    TakeTheControls();
}

// The course rides the bike, and takes only its own controls: the motorbike's keys and pedals stay off it.
void MyBikeControl::TakeTheControls() {
    if (const Ref<BikeControl> controls = Get<BikeControl>()) controls->activeControl = false;
}

void MyBikeControl::OnDisable() {
    // A left-over velocity would go on telling the bike's controller that it moves, though nothing
    // drives it now.
    if (const Ref<BikeControl> controls = Get<BikeControl>()) controls->carriedVelocity = {};
}

void MyBikeControl::OnFrame() {
    Object& bike = GetObject();
    // Scaled by the frame time, so the pace does not depend on the frame rate: at 10 metres a
    // second, a frame of 0.02 s moves it 0.2 m.
    bike.SetPosition(bike.Position() + bike.Forward() * (forwardSpeed * Time().Delta()));
    // The bike's controller would otherwise take the bike for standing still.
    if (const Ref<BikeControl> controls = Get<BikeControl>()) controls->carriedVelocity = bike.Forward() * forwardSpeed;
    // Repeated each frame, in case the controls have been activated since.
    TakeTheControls();
}

void MyBikeControl::Jump() {
    Get<RigidBody>()->AddForce(Axis::up * 250.0f, ForceMode::Impulse);
    // The downward push comes halfway through the two seconds in which the button is off, until
    // `jumpon`.
    After(1, &MyBikeControl::downbike);
    SoundManager::ins->OneTimePlay(SoundManager::BikeJump);
    Jumpbtn->interactable = false;
    After(2, &MyBikeControl::jumpon);
}

void MyBikeControl::downbike() { Get<RigidBody>()->AddForce(-Axis::up * 200.0f, ForceMode::Acceleration); }

void MyBikeControl::jumpon() { Jumpbtn->interactable = true; }

void MyBikeControl::OnTriggerEnter(Collider& other) {
    // A run ends once: what lies beyond the obstacle that stopped it, or beyond the finish, neither pays nor fails.
    if (!running) return;
    if (other.HasTag("hurdle")) Crash();
    if (other.HasTag("coin")) Collect(other.GetObject());
    if (other.HasTag("complete")) Finish();
}

void MyBikeControl::Crash() {
    running = false;
    Get<BikeControl>()->SetEnabled(false);
    systemmanager->BikeUI->SetActive(false);
    systemmanager->HitImage->SetActive(true);
    After(2, &MyBikeControl::failcall);
}

void MyBikeControl::Collect(Object& coin) {
    systemmanager->CoinParticle->SetActive(true);
    coin.SetActive(false);
    systemmanager->DollEconomy(10);
    SoundManager::ins->OneTimePlay(SoundManager::CourseCoin);
}

void MyBikeControl::Finish() {
    running = false;
    // Tells `CallOffRun` that the particle is showing and its timed removal is still to come.
    finished = true;
    systemmanager->CompleteParticle->SetActive(true);
    systemmanager->DollBike->Get<BikeControl>()->SetEnabled(false);
    systemmanager->BikeUI->SetActive(false);
    systemmanager->DollEconomy(20);
    After(5, &MyBikeControl::Completecall);
}

void MyBikeControl::failcall() {
    systemmanager->HitImage->SetActive(false);
    systemmanager->faildone();
}

void MyBikeControl::Completecall() {
    finished = false;
    systemmanager->CompleteParticle->SetActive(false);
    panelManager->Complete();
}

void MyBikeControl::CallOffRun() {
    CancelTimedCalls();
    // The cancelled calls may have included `jumpon`, which would leave the button dead.
    Jumpbtn->interactable = true;
    if (!systemmanager) return;  // never set going: nothing was scheduled
    systemmanager->HitImage->SetActive(false);
    if (std::exchange(finished, false)) systemmanager->CompleteParticle->SetActive(false);
    running = false;
}
