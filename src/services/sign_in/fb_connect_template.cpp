/*
 * Builds the popup that offers a Facebook login and registers its builder as "FBConnectPopUp". The
 * builder fills the shared popup frame first, then hangs the reward tag on the panel and hands it
 * to the view, which shows or hides it whenever it is enabled.
 */
#include "core/model/game_rules.h"
#include "engine/scene/templates.h"
#include "services/sign_in/fb_connect_popup_view.h"
#include "shell/kit/effects.h"
#include "shell/popups/popup_frame.h"

namespace {

// A tag beside the picture, so that the popup has no hole once the reward is gone.
GameObject& AddFirstLoginTag(GameObject& panel) {
    GameObject& tag =
        AddPlate(panel, {{365, 165}, {320, 250}, "FirstLoginReward"}, {Palette::Pale(Palette::CRYSTAL)})
            .Object();
    tag.Rotation = -6;
    AddLabel(tag, {{0, 52}, {284, 110}}, TextStyles::CAPTION, "Connect.Reward");
    ValueText& reward = AddAmount(tag, {{0, -56}, {270, 92}}, "crystal", TextStyles::FIGURE.Sized(62)).Value;
    reward.Between("+").SetInteger(GameRules::FacebookLoginCrystalsReward);
    AddTwinkles(tag, {{}, {340, 270}});
    MakeFloat(tag, 8, 2);
    return tag;
}

void BuildFBConnectPopup(GameObject& root) {
    auto& view = BuildPopup<FBConnectPopupView>(root, {.Title = "Connect.Title",
                                                       .Picture = "connect_picture",
                                                       .Message = "Connect.Text",
                                                       .Submit = "Connect.Button",
                                                       .SubmitIcon = "person",
                                                       .SubmitFace = Faces::BLUE});
    // `OnEnable` in the view uses this pointer without a null check, so the tag is built even for
    // a player whose reward is already taken; it is then hidden, not left out.
    view.TxtFBFirstLogin = &AddFirstLoginTag(*view.Panel);
}

}  // namespace

void RegisterSignInTemplates(Templates& templates) {
    templates.Register("FBConnectPopUp", BuildFBConnectPopup);
}
