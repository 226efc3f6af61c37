/*
 * Keeps the process-wide error policy in one atomic, so concurrent reads and writes don't race.
 */
#include "engine/base/error_policy.h"

#include <atomic>

namespace vel {
namespace {
std::atomic<ErrorPolicy> g_policy{ErrorPolicy::LogAndContinue};
}  // namespace

void setErrorPolicy(ErrorPolicy policy) { g_policy.store(policy); }

ErrorPolicy errorPolicy() { return g_policy.load(); }

}  // namespace vel
