/*
 * Lists the animals of the slot being activated and announces the one chosen. Each showing
 * rebuilds the row from the model, so levels gained since the last one are seen.
 */
#include "slots/animals/select_animal_popup_view.h"

#include "core/events/slot_events.h"
#include "core/model/game_model.h"
#include "engine/motion/tweener.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "engine/widgets/button.h"
#include "slots/animals/levelup_animal_card_view.h"

void SelectAnimalPopupView::ShowMessage() {
    // Hidden as well, since they would keep their places in the row until the frame has ended.
    for (const auto& item : ContentGridGO->GetChildren()) item->SetActive(false);
    ContentGridGO->DestroyChildren();
    for (const AnimalsSettingsData& animal : Model().AnimalsSettings) {
        if (animal.SlotId == Model().CurrentSlotActivationId) addItem(animal.Id);
    }
    show();
}

void SelectAnimalPopupView::OnEnable() {
    // A fade left from an earlier opening would go on changing the alpha that is reset here.
    Tweener::Cancel(*HintGO);
    HintGO->Alpha = 0;
    Tweener::Fade(*HintGO, 1, 0.3F).With(Ease::InCubic).Delayed(0.25F);
}

void SelectAnimalPopupView::addItem(int animalId) {
    GameObject& item = Build("Animal_" + std::to_string(animalId), *ContentGridGO, BuildAnimalItem);
    auto& card = *item.GetInChildren<LevelupAnimalCardView>();
    card.Init(animalId, true);

    Button& button = *item.Get<Button>();
    // The card must be filled first, since its level decides this: at level 0 the item is shown
    // but cannot be pressed.
    button.SetInteractable(card.IsActive());
    // The id is captured by value, as the press comes long after this call has returned.
    button.OnClick.Add(*this, [this, animalId] { choose(animalId); });
}

void SelectAnimalPopupView::choose(int animalId) {
    Broadcast(SlotEvents::ACTIVATE_SLOT, Model().CurrentSlotActivationId, animalId);
    onSubmitPressed();
}
