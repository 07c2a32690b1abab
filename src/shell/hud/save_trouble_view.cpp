#include "shell/hud/save_trouble_view.h"

#include <cerrno>

#include "core/model/game_model.h"
#include "core/save/game_state_manager.h"
#include "engine/motion/animator.h"
#include "shell/kit/effects.h"
#include "shell/kit/elements.h"

std::string_view SaveTroubleView::TextFor(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return "SaveTrouble.NoSpace";
        case EROFS: return "SaveTrouble.ReadOnly";
        case EACCES:
        case EPERM: return "SaveTrouble.NoAccess";
        default: return "SaveTrouble.Other";
    }
}

void SaveTroubleView::OnUpdate(float /*deltaTime*/) {
    const int failure = GameStateManager::SavingFailure();
    if (failure == _told) return;
    GameObject& notice = *Object().Find("SaveTrouble");
    if (failure != 0) {
        notice.Find("Message")->Get<TextLocalization>()->SetKey(TextFor(failure));
        // A new cause changes the words without showing the notice again. The tutorial speaks from the
        // top of the screen, where the notice would lie under its words.
        if (_told == 0) {
            if (Model().IsTutorialPassed) {
                notice.Anchored(Anchors::TOP).At(0, -178);
            } else {
                notice.Anchored(Anchors::BOTTOM).At(0, 52);
            }
            notice.SetActive(true);
        }
    } else {
        notice.SetActive(false);
    }
    _told = failure;
}

// Beneath the counters, where the board ends on no screen, and beneath the popups, so that it covers no
// question.
GameObject& BuildSaveTrouble(GameObject& canvas) {
    GameObject& root = canvas.AddChild().Stretched();
    root.Add<SaveTroubleView>();

    GameObject& notice = AddPill(root, {{0, -178}, {1400, 100}, "SaveTrouble", Anchors::TOP}).Object();
    notice.Hidden();
    PopIn(notice.Add<Animator>().Add("ShowUp"), notice, 0.3F);
    AddImage(notice, {{-636, 0}, {64, 64}}, "warning");
    AddLabel(notice, {{40, 0}, {1250, 84}, "Message"}, TextStyles::CAPTION.Sized(30), "SaveTrouble.Other");
    return root;
}
