/*
 * Fills the encyclopedia's list with cards on first use and afterwards only refreshes them.
 */
#include "shop/wiki/wiki_view.h"

#include "core/model/game_model.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "engine/widgets/scroll_view.h"
#include "shop/wiki/wiki_animal_card_view.h"

void WikiView::UpdateCards() {
    _list.SetOffset(0);
    // `Init` fills each new card as it makes it, so no update is needed after it.
    if (_wikiCardsList.empty()) return Init();
    for (WikiAnimalCardView* card : _wikiCardsList) card->UpdateCard();
}

// Adds to the list without clearing it, so it may run only while the list is empty.
void WikiView::Init() {
    for (const AnimalsSettingsData& animal : Model().AnimalsSettings) {
        GameObject& card = *Instantiate("WikiAnimalCard", _list.Content());
        card.Named("WikiCard_" + std::to_string(animal.Id));
        _wikiCardsList.emplace_back(card.Get<WikiAnimalCardView>())->Init(animal.Id);
    }
}
