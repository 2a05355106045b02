/*
 * Hands each manifold to the reports before Bullet frees it and its pair is lost.
 */
#include "platform/physics/ContactDispatcher.h"

#include "platform/physics/ContactReports.h"

namespace vekt {

void ContactDispatcher::releaseManifold(btPersistentManifold* manifold) {
    if (reports_) reports_->Carry(*manifold);
    btCollisionDispatcher::releaseManifold(manifold);
}

}  // namespace vekt
