#include "platform/core/ref.h"

#include <deque>
#include <vector>

namespace {

/// Slots belong to the process, because the components' static references outlive scenes and engines.
struct SlotPool {
    std::deque<std::uint32_t> generations;
    std::vector<std::uint32_t*> free;
};

SlotPool& Slots() {
    static SlotPool pool;
    return pool;
}

}  // namespace

Referable::Referable() {
    SlotPool& pool = Slots();
    if (pool.free.empty()) pool.free.push_back(&pool.generations.emplace_back());
    slot = pool.free.back();
    pool.free.pop_back();
}

Referable::~Referable() {
    Expire();
    Slots().free.push_back(slot);
}
