/*
 * Registers the templates of popups that a title, a picture, a text and at most one button can
 * describe. RegisterPlainPopups gives Templates one builder for each row of PLAIN_POPUPS, and the
 * two popups that need more have builders of their own. A builder fills the root object it is
 * handed when its popup is made.
 */
#include "shell/popups/plain_popups.h"

#include "engine/scene/templates.h"
#include "shell/kit/effects.h"
#include "shell/popups/no_internet_popup_view.h"
#include "shell/popups/popup_frame.h"

namespace {

constexpr std::string_view OK = "Common.Ok";

// Name has to equal the string that GameView passes to showPopup, capitals included, as both
// "PopUp" and "Popup" occur.
struct PlainPopup {
    const char* Name;
    PopupDesign Design;
};

// The designs are filled by position and their texts are keys, not words to display. Trailing
// entries may be left out, but ExitPopUp needs an empty fifth one to reach the sixth.
constexpr PlainPopup PLAIN_POPUPS[] = {
    {"ExitPopUp", {"Exit.Title", "sleepy_kitten", "Exit.Text", "Exit.Button", {}, Faces::RED}},
    {"AboutUsPopup", {"About.Title", "friends_picture", "About.Text", OK}},
    {"GiveFeedbackPopup", {"Feedback.Title", "letter_owl", "Feedback.Text", "Feedback.Button", "mail"}},
    {"PurchasesRestoredPopup", {"Restored.Title", "thankful_bunny", "Restored.Text", OK}},
    {"NothingToRestorePopup", {"Settings.Restore", "puzzled_puppy", "Restored.Nothing", OK}},
    {"SomethingWentWrongPopUp", {"WentWrong.Title", "puzzled_puppy", "WentWrong.Text", OK}},
    {"SomethingWentWrongIAPPopUp", {"WentWrong.Title", "puzzled_puppy", "WentWrong.Purchase", OK}},
    {"CloudSaveUnreadablePopup",
     {"Sync.Unreadable.Title", "puzzled_puppy", "Sync.Unreadable.Text", "Sync.Unreadable.Replace", "phone"}},
    {"SyncCompletePopup", {"Sync.Complete.Title", "cloud_picture", "Sync.Complete.Text", OK}},
    {"SyncConfirmCloudPopup",
     {"Sync.Confirm.Title", "cloud_picture", "Sync.Confirm.Cloud", "Sync.Confirm.Load", "cloud"}},
    {"SyncConfirmLocalPopup",
     {"Sync.Confirm.Title", "connect_picture", "Sync.Confirm.Local", "Sync.Confirm.Keep", "phone"}},
};

// The design names no button. The message is moved and sized by hand to leave room for the turning
// picture below it.
void buildSyncInProgressPopup(GameObject& root) {
    const auto& view = BuildPopup(
        root, {.Title = "Sync.Progress.Title", .Picture = "cloud_picture", .Message = "Sync.Progress.Text"});
    view.Message->Object().At(0, -110).Sized(1020, 170);
    MakeSpin(AddImage(*view.Panel, {{0, -310}, {130, 130}}, "refresh").Object(), 1.2F);
}

void buildNoInternetPopup(GameObject& root) {
    // Needs its own view class because its button does more than the base's.
    BuildPopup<NoInternetPopupView>(root, {"NoInternet.Title", "unplugged_hamster", "NoInternet.Text", OK});
}

}  // namespace

void RegisterPlainPopups(Templates& templates) {
    for (const PlainPopup& popup : PLAIN_POPUPS) {
        // The builder holds a reference to its row, which works because PLAIN_POPUPS lasts as long
        // as the program. Rows from a local container would be gone by the time it runs.
        templates.Register(popup.Name, [&popup](GameObject& root) { BuildPopup(root, popup.Design); });
    }
    templates.Register("NoInternetPopUp", buildNoInternetPopup);
    templates.Register("SyncInProgressPopup", buildSyncInProgressPopup);
}
