/*
 * Applies the public settings to the zones' objects every frame, so a changed setting shows at
 * once.
 */
#include "shell/widgets/phone_mask.h"

#include "engine/scene/game_object.h"

void PhoneMask::OnUpdate(float /*deltaTime*/) {
    // Indexed by Orientations, so the order must match: LandscapeLeft is 2 and gives -90.
    constexpr float DEGREES[] = {0, 180, -90, 90};
    for (const Zone* zone : {&Mask, &ReferenceZone}) {
        for (GameObject* part : zone->Parts) part->Rotation = DEGREES[static_cast<int>(Orientation)];
    }
    for (const Zone* zone : {&Mask, &Zones, &HomeBar, &ReferenceZone, &Margins}) {
        for (GameObject* part : zone->Parts) part->SetActive(zone->IsShown);
    }
    // MarginSize sets the width alone; the height is read back and kept.
    for (GameObject* margin : Margins.Parts) margin->Sized(MarginSize, margin->Size().Y);
}
