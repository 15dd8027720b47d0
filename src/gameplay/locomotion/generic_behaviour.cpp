/*
 * Finds the manager, and derives from the runtime class the code under which a behaviour registers
 * with it.
 */
#include "gameplay/locomotion/generic_behaviour.h"

#include "gameplay/locomotion/basic_behaviour.h"
#include "platform/animation/animator.h"

void GenericBehaviour::OnCreate() {
    behaviourManager = Get<BasicBehaviour>();
    speedFloat = Animator::Id("Speed");
    // The remainder is at most max - 1, so adding 1 gives 1 to max: it cannot overflow, and 0
    // stays free.
    behaviourCode = static_cast<int>(typeid(*this).hash_code() % std::numeric_limits<int>::max()) + 1;
}
