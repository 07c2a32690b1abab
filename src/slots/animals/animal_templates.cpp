/*
 * Assembles the objects behind the animal cards and popups and registers each builder under a
 * name. A builder adds the view, hangs the parts below it and stores pointers to them in the view,
 * which later fills them with data. The popup builders also write the keys of the "ShowUp" state
 * that the views play, so the times here and the waits in the views belong together.
 */
#include "slots/animals/animal_templates.h"

#include "engine/scene/templates.h"
#include "shell/cards/card_templates.h"
#include "shell/kit/effects.h"
#include "shell/popups/popup_frame.h"
#include "shell/widgets/animated_progress_bar.h"
#include "slots/animals/animal_card_face.h"
#include "slots/animals/animal_card_view.h"
#include "slots/animals/animal_on_base.h"
#include "slots/animals/animal_pictures.h"
#include "slots/animals/animal_popup_views.h"
#include "slots/animals/levelup_animal_card_view.h"
#include "slots/animals/select_animal_popup_view.h"

namespace {

constexpr Vec2 SHORT_CARD = AnimalCardFace::SIZE_WITHOUT_PROGRESS;

void buildAnimalCard(GameObject& root) {
    auto& view = root.Add<AnimalCardView>();
    view.Face = &AddAnimalCardFace(BuildTurningCard(view), {{}, PACKAGE_CARD_SIZE});
    view.Face->ProgressBar->Delay = 0.45F;  // until the card has turned
}

// The view sits on the same object as the face that it refers to. Moving or zooming the view's
// object therefore moves the whole card.
LevelupAnimalCardView& addLevelupCard(GameObject& parent, Vec2 position, std::string_view name) {
    AnimalCardFace& face = AddShortAnimalCardFace(parent, {position, SHORT_CARD, name});
    return face.Object().Add<LevelupAnimalCardView>(face);
}

// The button springs in whenever the view lets it appear.
template <class View>
View& buildCelebration(GameObject& root, std::string_view title, std::string_view submit, Vec2 size) {
    View& view = BuildPopup<View>(root, {.Title = title, .Submit = submit, .Size = size, .Closable = false});
    // The view switches this object off when a show starts and on again when the wait is over, so
    // the spring needs an animator of its own, apart from the popup's Motion.
    view.SubmitContainerGO = &view.Submit->Object();
    PopIn(view.SubmitContainerGO->template Add<Animator>().Add("ShowUp"), *view.SubmitContainerGO);
    return view;
}

// The old card stands alone in the middle, trembles and steps aside; the new one bursts in beside it.
void buildAnimalLevelUpPopup(GameObject& root) {
    constexpr Vec2 OLD{-340, 50}, NEW{280, 50};
    // The old card trembles until 0.65 s and is in its place at 0.95 s. The new one, its rays and
    // both bursts start together shortly after, which is why they share this time.
    constexpr float REVEAL = 1.05F;
    auto& view = buildCelebration<AnimalLevelUppopupView>(root, "AnimalLevelUp.Title", "AnimalLevelUp.Button",
                                                          {1260, 960});
    GameObject& panel = *view.Panel;
    GameObject& shine = AddObject(panel, {NEW});
    AddRays(shine, {{}, {690, 690}});
    view.Card_0 = &addLevelupCard(panel, OLD, "Card_0");
    GameObject& arrow = AddImage(panel, {{-46, 50}, {150, 150}}, "arrow_right").Object();
    view.Card_1 = &addLevelupCard(panel, NEW, "Card_1");
    GameObject& oldCard = view.Card_0->Object();
    GameObject& newCard = view.Card_1->Object().Zoomed(1.18F);
    ParticleSystem& sparkles = AddSparkleBurst(panel, {NEW, SHORT_CARD});
    ParticleSystem& confetti = AddConfetti(panel, {NEW});

    Animation& state = view.Motion->State("ShowUp");
    state.Keys(oldCard, Channel::Rotation, {{0.25F, 0}, {0.35F, 4}, {0.45F, -4}, {0.55F, 5}, {0.65F, 0}})
        .Keys(oldCard, Channel::X, {{0.65F, -OLD.X}, {0.95F, 0, Ease::OutBack}})
        .Keys(oldCard, Channel::Scale, {{0.65F, 1.15F}, {0.95F, 1}})
        .Keys(newCard, Channel::Rotation, {{REVEAL, -25}, {REVEAL + 0.5F, 0, Ease::OutBack}})
        .At(REVEAL, [&sparkles, &confetti] {
            // The captured references lead to particle systems in the panel, not to locals of the
            // builder, so they still hold when the animation runs.
            sparkles.Play();
            confetti.Play();
        });
    // The arrow starts at 0.85 s, while the old card is still on the last stretch of its way.
    PopIn(state, arrow, 0.25F, 0.85F);
    PopIn(state, newCard, 0.45F, REVEAL);
    PopIn(state, shine, 0.6F, REVEAL);
}

void buildNewAnimalPopup(GameObject& root) {
    auto& view =
        buildCelebration<NewAnimalPopupView>(root, "NewAnimal.Title", "NewAnimal.Button", {1160, 1060});
    GameObject& panel = *view.Panel;
    GameObject& spotlight = AddObject(panel, {{0, 175}});
    AddRays(spotlight, {{}, {600, 600}});
    view.MessageImage = &AddImage(spotlight, {{0, -215}, {440, 440}, "Picture"}, AnimalLotteryIcon(0));
    // With the pivot at the bottom, the breathing stretches the picture upwards and leaves the
    // feet where they are.
    MakeBreathe(view.MessageImage->Object().Pivoted(Anchors::BOTTOM));
    view.AnimalName = &AddLabel(panel, {{0, -112}, {900, 96}, "AnimalName"},
                                TextStyles::TITLE.Sized(76).Colored(Palette::COIN));
    view.Description = &AddLabel(panel, {{0, -240}, {1000, 150}, "Description"}, TextStyles::BODY.Sized(42));
    // ShowMessage plays each of these whenever the popup is shown, so an effect left out of this
    // list would not be started there.
    view.Particles = {&AddTwinkles(spotlight, {{}, {760, 420}}),
                      &AddSparkleBurst(spotlight, {{}, {300, 300}}),
                      &AddConfetti(panel, {{0, 60}, {500, 0}})};

    Animation& state = view.Motion->State("ShowUp");
    PopIn(state, spotlight, 0.5F, 0.1F);
    PopIn(state, view.AnimalName->Object(), 0.35F, 0.45F);
    // The text is fully visible at 0.9 s, just before the button comes at 1 s.
    state.Keys(view.Description->Object(), Channel::Alpha, {{0.6F, 0}, {0.9F, 1}});
}

// The whole card is the button; the green plate only says so.
void buildAnimalItem(GameObject& root) {
    // The item is 360 by 580. Raising the card by 55, half of the added 110, brings it flush with
    // the top edge and leaves the lowest 110 units for the plate, which is 104 high.
    root.Sized(SHORT_CARD + Vec2{0, 110});
    addLevelupCard(root, {0, 55}, "Card");
    GameObject& plate = AddImage(root, {{0, -240}, {300, 104}}, Faces::GREEN).Object();
    AddLabel(plate, {{0, 5}, {250, 60}}, TextStyles::OUTLINED.Sized(42).OneLine(), "SelectAnimal.Button");
    // The button belongs on the root, because SelectAnimalPopupView looks for it on the item
    // itself and for the card among the children.
    root.Add<Button>(&plate);
}

void buildSelectAnimalPopup(GameObject& root) {
    auto& view =
        BuildPopup<SelectAnimalPopupView>(root, {.Title = "SelectAnimal.Title", .Size = {1320, 880}});
    view.ContentGridGO = &AddRow(*view.Panel, {{0, 30}, {}, "Animals"}, 44);
    // The view gets the builder as a function and runs it once for each animal it lists, so the
    // look of an item can change here alone.
    view.BuildAnimalItem = buildAnimalItem;
    view.HintGO = &AddLabel(*view.Panel, {{0, -335}, {1180, 110}, "Hint"}, TextStyles::BODY.Sized(38),
                            "SelectAnimal.Hint")
                       .Object();
}

}  // namespace

void RegisterAnimalTemplates(Templates& templates) {
    templates.Register("AnimalCard", buildAnimalCard);
    templates.Register("AnimalLevelUpPopup", buildAnimalLevelUpPopup);
    templates.Register("NewAnimalPopup", buildNewAnimalPopup);
    templates.Register("SelectAnimalPopupView", buildSelectAnimalPopup);
}
