/*
 * Builds three popups on the shared frame and registers each under a name. The builders describe
 * the usual parts in a `PopupDesign`, then add their own controls to the panel and hand those to
 * the view, which needs them before it is first shown.
 */
#include "shell/settings/settings_popups.h"

#include "engine/scene/templates.h"
#include "services/outside_services.h"
#include "shell/kit/effects.h"
#include "shell/popups/popup_frame.h"
#include "shell/settings/debaglocale_view.h"
#include "shell/settings/language_settings_popup_view.h"
#include "shell/settings/rate_us_pop_up_view.h"
#include "shell/settings/tbd_popup_view.h"
#include "shell/widgets/selectable.h"

namespace {

struct LanguageLook {
    Localization::Language Value;
    std::string_view Name;
    std::string_view OwnName;  // never translated, so that everyone finds theirs
};

constexpr LanguageLook LANGUAGE_LOOKS[] = {
    {Localization::Language::English, "English", "English"},
    {Localization::Language::Russian, "Russian", "Русский"},
    {Localization::Language::German, "German", "Deutsch"},
    {Localization::Language::French, "French", "Français"},
    {Localization::Language::Spanish, "Spanish", "Español"},
    {Localization::Language::Chinese, "Chinese", "简体中文"},
};

constexpr Vec2 CHOICE_SIZE{420, 132};

// The yellow mark covers the whole face and carries the tick; `Selectable` gets it as
// `CheckboxGO`. The caption is added after it and so lies on top.
Selectable& addLanguageChoice(GameObject& parent, const Spot& spot, std::string_view caption, FontFace face) {
    const auto button = AddPlainButton<Selectable>(parent, spot, Faces::CREAM);
    GameObject& mark = AddImage(button.Face, {{}, spot.Size, "imgSelection"}, Faces::YELLOW).Object();
    GameObject& check = AddDoneMark(mark, {{-22, -18}, {80, 80}, {}, Anchors::TOP_RIGHT});
    PopIn(mark.Add<Animator>().Add("ShowUp"), check, 0.25F);
    button.Control.CheckboxGO = &mark;
    AddText(button.Face, {{0, 5}, {spot.Size.X - 70, 70}}, TextStyles::FIGURE, caption).SetFace(face);
    return button.Control;
}

void buildLanguagePopup(GameObject& root) {
    auto& view =
        BuildPopup<LanguageSettingsPopupView>(root, {.Title = "Settings.Language",
                                                     .Picture = "language_picture",
                                                     .Submit = "Common.Ok",
                                                     .Size = {1580, 860},
                                                     .Parts = PopupDesign::Arrangement::PictureLeft});
    // The design has no message, so the grid takes its column, centred on the button's x of 257.5.
    // Two choices of 420 with a gap of 32 make 872, which fits the column's 925.
    GameObject& grid = AddGrid(*view.Panel, {{view.Submit->Object().Position.X, 50}}, 2, {32, 28});
    for (const LanguageLook& look : LANGUAGE_LOOKS) {
        const FontFace face =
            look.Value == Localization::Language::Chinese ? FontFace::Chinese : FontFace::Rounded;
        view.AddChoice(addLanguageChoice(grid, {{}, CHOICE_SIZE, look.Name}, look.OwnName, face), look.Value);
    }

    // Centred under the picture, whose x is also -480, and level with the submit button at y =
    // -308.
    Selectable& debug =
        addLanguageChoice(*view.Panel, {{-480, -308}, {300, 116}, "Debug"}, "Keys", FontFace::Rounded);
    debug.Object().Add<DebaglocaleView>();
    // Handed over even where `DebaglocaleView` hides it, since `markCurrent` uses the pointer
    // without a check.
    view.SetDebugChoice(debug);
}

void buildRateUsPopup(GameObject& root) {
    auto& view = BuildPopup<RateUsPopUpView>(
        root, {"RateUs.Title", "rating_fox", "RateUs.Text", "RateUs.Button", "star"});
    AddTwinkles(view.MessageImage->Object(), {{0, 90}, {460, 220}});

    // The feedback is written on the social page.
    if (OutsideServices::Accounts().SocialPageLink.empty()) return;
    // The two buttons share the row: submit spans x = 10 to 530 and feedback, 20 narrower, -520 to
    // -20. Without a link the function has already returned, so submit stays centred and
    // `Feedback` stays null.
    GameObject& submit = view.Submit->Object();
    submit.Position.X = 270;
    const Spot beside{{-270, submit.Position.Y}, submit.Size() - Vec2{20, 0}, "Feedback"};
    view.Feedback = &AddButton(*view.Panel, beside, "RateUs.Feedback", Faces::BLUE, "mail").Control;
}

void buildPlaceholderPopup(GameObject& root) {
    // The design names no message, so the frame makes none and both labels are placed here.
    // `Message` points to the lower one, which `PopUpView::show` gives the opener's key; the upper
    // text is fixed.
    auto& view = BuildPopup<TBDPopupView>(
        root, {.Title = "ComingSoon.Title", .Picture = "builder_penguin", .Submit = "Common.Ok"});
    AddLabel(*view.Panel, {{0, -80}, {1020, 120}}, TextStyles::BODY, "ComingSoon.Text");
    view.Message = &AddLabel(*view.Panel, {{0, -205}, {1020, 100}, "Message"},
                             TextStyles::CAPTION.Colored(Palette::SOFT_INK));
}

}  // namespace

void RegisterSettingsPopups(Templates& templates) {
    templates.Register("LanguagePopup", buildLanguagePopup);
    templates.Register("RateUpPopup", buildRateUsPopup);
    templates.Register("TBDPopupView", buildPlaceholderPopup);
}
