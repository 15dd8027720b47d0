/*
 * Times the footsteps and the jump sound from the animator's parameters, not from the distance
 * moved.
 */
#include "scenes/wiring/footsteps.h"

#include "platform/animation/animator.h"

void Footsteps::OnFrame() {
    const Animator& animator = *Get<Animator>();
    const bool wasJumping = std::exchange(jumping, animator.GetBool("Jump"));
    if (jumping && !wasJumping) source->PlayOneShot(jump);

    const float speed = animator.GetFloat("Speed");
    if (jumping || speed < 0.1f || !animator.GetBool("Grounded")) return;
    // At speed 1 this adds 4.6 a second, a step about every 0.22 seconds.
    stride += (3 + 1.6f * speed) * Time().Delta();
    if (stride < 1) return;
    stride = 0;
    source->PlayOneShot(step);
}
