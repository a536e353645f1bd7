/*
 * Lends out timed waits and takes them back for reuse. New and Store round the duration alike, so
 * 0.499 and 0.501 share the pool for 0.5, and a lent wait belongs to the caller until it is
 * stored.
 */
#include "core/random/WaitForSecondsPool.h"

#include <cmath>
#include <map>
#include <vector>

namespace quelvar {

namespace {

std::map<float, std::vector<std::unique_ptr<PooledWaitForSeconds>>>& Pools() {
    static std::map<float, std::vector<std::unique_ptr<PooledWaitForSeconds>>> pools;
    return pools;
}

} // namespace

std::unique_ptr<PooledWaitForSeconds> WaitForSecondsPool::New(float duration) {
    const float rounded = RoundedDuration(duration);
    auto pool = Pools().find(rounded);
    if (pool == Pools().end() || pool->second.empty()) return std::make_unique<PooledWaitForSeconds>(rounded);
    auto wait = std::move(pool->second.back());
    // The move left a null pointer at the back, which the next New would otherwise hand out.
    pool->second.pop_back();
    return wait;
}

void WaitForSecondsPool::Store(std::unique_ptr<PooledWaitForSeconds> wait, float duration) {
    if (wait) Pools()[RoundedDuration(duration)].push_back(std::move(wait));
}

float WaitForSecondsPool::RoundedDuration(float duration) {
    // The default rounding mode sends an exact half to the even neighbour: 0.125 s is 0.12 s.
    return std::nearbyint(duration * 100.0f) / 100.0f;
}

} // namespace quelvar
