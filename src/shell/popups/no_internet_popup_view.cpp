/*
 * Confirming the popup skips a bonus step if the tutorial stands at one, then closes all popups
 * and hands the press to the base class.
 */
#include "shell/popups/no_internet_popup_view.h"

#include "core/events/notices.h"
#include "core/model/game_model.h"
#include "shell/main_view/game_view.h"

void NoInternetPopupView::onSubmitPressed() {
    // A finished tutorial, or one at another step, gets no notice.
    if (!Model().IsTutorialPassed) {
        const TutorialSteps step = Model().CurrentTutorialStep;
        if (step == TutorialSteps::LongTimeBonus) Notify(Notices::SKIP_LONG_TERM_BONUS);
        if (step == TutorialSteps::ShortTimeBonus) Notify(Notices::SKIP_SHORT_TERM_BONUS);
    }
    View().RemoveAllPopups();
    PopUpView::onSubmitPressed();
}
