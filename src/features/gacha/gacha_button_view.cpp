/*
 * Runs the HUD's package button: its counter, and the flight of dropped packages into it. A
 * package is granted on arrival, by ADD_GACHA_PACKAGE, and _packagesInFlight holds the number
 * still owed.
 */
#include "features/gacha/gacha_button_view.h"

#include <utility>

#include "core/events/gacha_events.h"
#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweener.h"
#include "engine/scene/game_object.h"
#include "shell/widgets/value_text.h"

namespace {

constexpr float PACKAGE_FLY_SECONDS = 0.45F;
constexpr float ARRIVAL_SCALE = 0.3F;
constexpr float PUT_BACK_DELAY = 1;

}  // namespace

void GachaButtonView::OnStart() {
    Listen(GameEvents::CURRENCY_UPDATED, [this](Currencies currency, Big::BigDouble /*amount*/) {
        if (currency == Currencies::Packages) initGachaCounter();
    });
}

void GachaButtonView::initGachaCounter() const {
    GachaCounter->SetInteger(Model().GachaPackages);
}

void GachaButtonView::OnUpdate(float deltaTime) {
    SlidingView::OnUpdate(deltaTime);
    const GameModel& model = Model();
    // The badge stays away at zero, and until the first package has been opened.
    GachaCounterGO->SetActive(model.GachaPackages != 0 && model.IsGachaPackageFirstOpened);
}

// Tweens go on while their object is hidden, so nothing that covers the slot can stop the grant.
void GachaButtonView::PlayFlyPackageAnimation(GameObject& package) {
    ++_packagesInFlight;
    Tweener::Move(package, package.PositionFor(Object().ScreenPosition()), PACKAGE_FLY_SECONDS)
        .With(Ease::InQuad);
    // Only one of the two equally long tweens reports the arrival, so the grant comes once. The
    // starting place is noted here for the return.
    Tweener::Scale(package, ARRIVAL_SCALE, PACKAGE_FLY_SECONDS)
        .With(Ease::InQuad)
        .OnComplete(
            [this, &package, start = package.Position] { FlyPackageAnimationComplete(package, start); });
}

void GachaButtonView::FlyPackageAnimationComplete(GameObject& package, Vec2 startPosition) {
    // Taken off before the grant, so that OnQuit() cannot grant the same package again.
    --_packagesInFlight;
    GameObject& image = package.Find("package image")->Hidden();
    Broadcast(GachaEvents::ADD_GACHA_PACKAGE, 1);
    if (IsDisplayed()) animator().Play("shine_single");

    // Hides the whole package before its picture is switched back on, so it is ready for another
    // flight without being seen.
    Tweener::Delay(package, PUT_BACK_DELAY, [&package, &image, startPosition] {
        package.Hidden().At(startPosition).Scale = {1, 1};
        image.SetActive(true);
    });
}

void GachaButtonView::OnQuit() {
    // Packages still flying are granted at once: with two on their way, one event carries 2 and
    // the count returns to 0.
    if (_packagesInFlight > 0) Broadcast(GachaEvents::ADD_GACHA_PACKAGE, std::exchange(_packagesInFlight, 0));
}
