/*
 * Connects detectors to doors once, at Start, so groups added to the list later are not connected;
 * sets without a detector and doors that do not resolve are passed over.
 */
#include "playfield/Container.h"

#include "platform/scene/ComponentRegistry.h"
#include "playfield/Door.h"
#include "playfield/OverflowDetector.h"

namespace vekt {

void Container::Start() {
    for (const DetectorDoorSet& set : detectorDoorSetList) {
        OverflowDetector* detector = set.overflowDetector.Get();
        if (!detector || set.doorList.empty()) continue;
        for (const Ref<Door>& ref : set.doorList) {
            Door* door = ref.Get();
            if (!door) continue;
            // The pointer is captured by value, since the local variable ends with each pass.
            detector->Overflow.AddListener(*door, [door] { door->Open(); });
        }
    }
}

VEKT_COMPONENT(Container) { t.Field("detectorDoorSetList", &Container::detectorDoorSetList); }

}  // namespace vekt
