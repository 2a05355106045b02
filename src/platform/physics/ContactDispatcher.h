#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace vekt {

class ContactReports;

/// Bullet's dispatcher, telling the contact reports of every contact it lets go. Its sweep and prune drops the
/// pair of two bodies that move together and makes it anew within one step; the reports must not take the new
/// contact for one that begins.
class ContactDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    /// Null for a world without reports.
    void ReportTo(ContactReports* reports) { reports_ = reports; }
    void releaseManifold(btPersistentManifold* manifold) override;

private:
    ContactReports* reports_ = nullptr;
};

}  // namespace vekt
