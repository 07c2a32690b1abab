/*
 * Keeps the overlay of an active slot in step with its model and plays the drop of a package. Each
 * update reads the slot anew and sets income, progress and charge from it, with nothing cached but
 * the last charge state. The package runs apart from that, as a routine: it waits in view, then
 * flies to the package button. While it waits it has not been granted yet, and _isPackageWaiting
 * marks just that time.
 */
#include "slots/board/active_slot_view.h"

#include <cmath>
#include <utility>

#include "core/events/gacha_events.h"
#include "core/model/game_model.h"
#include "core/numbers/decimal.h"
#include "engine/motion/animator.h"
#include "engine/widgets/image.h"
#include "features/gacha/gacha_button_view.h"
#include "shell/audio/audio_manager.h"
#include "shell/localization/text_localization.h"
#include "shell/main_view/game_view.h"
#include "shell/widgets/value_text.h"

namespace {

constexpr Color FRONT_COLOR_UNCHARGED{0.23828125F, 0.8046875F, 0.89453125F};
constexpr Color FRONT_COLOR_CHARGED{0.98828125F, 0.96875F, 0.203125F};
constexpr Color BACK_COLOR_UNCHARGED{0.375F, 0.66015625F, 0.87890625F};
constexpr Color BACK_COLOR_CHARGED{0.9296875F, 0.55078125F, 0.0703125F};

constexpr double SHORTEST_CYCLE_WITH_BAR = 0.3;
constexpr float SPINNER_DEGREES_PER_SECOND = -200;
constexpr double PACKAGE_WAIT = 2;

void grantDroppedPackage() {
    Broadcast(GachaEvents::ADD_GACHA_PACKAGE, 1);
}

}  // namespace

void ActiveSlotView::OnStart() {
    // Given as a function, so that the Refresh in announceCharge can use the multiplier of that
    // moment.
    ChargedText->Fill("<ChargeMultiplier>", [] {
        return Decimal::General(SlotModel::InitialChargeMultiplier * Model().AdditionalChargeMultiplier);
    });
}

void ActiveSlotView::OnUpdate(float deltaTime) {
    const SlotModel& slot = Model().Slots[_id];
    updateIncome(slot);
    updateProgress(slot, deltaTime);
    updateCharge(slot);
}

// The message would otherwise start again when the board comes back.
void ActiveSlotView::OnDisable() {
    ChargedMessage->Object().SetActive(false);
    StopPackageAnimation();
}

void ActiveSlotView::updateIncome(const SlotModel& slot) {
    const bool shown = !Model().IsResetSlotsModeActive && !slot.SoftValue.IsZero();
    SoftValueGO->SetActive(shown);
    if (shown) SoftValue->SetAmount(slot.SoftValue);
}

void ActiveSlotView::updateProgress(const SlotModel& slot, float deltaTime) {
    Progress->Object().SetActive(!Model().IsResetSlotsModeActive);

    const double cycle = slot.ResultingProductionTime();
    // A bar refilled this often would merely flicker. An automated slot at 0.2 s spins; one at
    // exactly 0.3 s, or one that is not automated, keeps its bar.
    const bool spins = slot.IsAutomated && cycle < SHORTEST_CYCLE_WITH_BAR;
    GameObject& spinner = ProgressBarInfinite->Object();
    spinner.SetActive(spins);
    ProgressBg->Object().SetActive(!spins);
    if (spins) {
        // The remainder keeps the angle small however long it spins: -350 and a further -20 become
        // -10.
        spinner.Rotation = std::fmod(spinner.Rotation + SPINNER_DEGREES_PER_SECOND * deltaTime, 360.F);
    } else {
        ProgressBar->FillAmount = static_cast<float>(slot.CurrentTime / cycle);
    }
}

void ActiveSlotView::updateCharge(const SlotModel& slot) {
    // Compared with the state of the last update, so the message and sound come once per charge
    // and not on every frame. The stored state may change only after this test.
    if (slot.IsCharged && !_isCharged) announceCharge();
    _isCharged = slot.IsCharged;
    ProgressBar->Tint = ProgressBarInfinite->Tint = _isCharged ? FRONT_COLOR_CHARGED : FRONT_COLOR_UNCHARGED;
    ProgressBg->Tint = _isCharged ? BACK_COLOR_CHARGED : BACK_COLOR_UNCHARGED;
}

void ActiveSlotView::announceCharge() {
    ChargedMessage->Object().SetActive(true);
    ChargedText->Refresh();
    ChargedMessage->Play("OnCharge");
    Progress->Play("OnCharge");
    PlaySoundEffect(Sounds::SLOT_CHARGED);
}

void ActiveSlotView::PlayPackageAnimation() {
    // One package can be on show at a time. Another that drops during the wait or the flight, or
    // while the view is disabled, is granted at once without a show, so none is lost.
    const bool canShowIt = IsEnabled() && !_isPackageWaiting && !PackageAnimationGO->IsActive();
    if (!canShowIt) return grantDroppedPackage();
    StartRoutine(dropPackage());
}

Routine ActiveSlotView::dropPackage() {
    _isPackageWaiting = true;
    PackageAnimationGO->SetActive(true);
    PlaySoundEffect(Sounds::PACKAGE_DROP);
    co_await Seconds(PACKAGE_WAIT);
    // Cleared before the flight starts, because from here on the flight does the granting. If it
    // were still set, StopPackageAnimation would grant the same package again.
    _isPackageWaiting = false;
    View().PackageButton->PlayFlyPackageAnimation(*PackageAnimationGO);
}

// A package that is already flying is left to its flight, which grants it and puts it back.
void ActiveSlotView::StopPackageAnimation() {
    // Reads and clears the flag in one step, so a second call does nothing and the package is
    // granted once.
    if (!std::exchange(_isPackageWaiting, false)) return;
    // The routine must end here, or it would wake after the wait and send off a package that has
    // already been granted.
    StopAllRoutines();
    PackageAnimationGO->SetActive(false);
    grantDroppedPackage();
}
