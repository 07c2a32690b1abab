#pragma once

#include <vector>

#include "core/game.h"

class ScrollView;
class WikiAnimalCardView;

// The encyclopedia: a card for every animal of the game, made when the page is first opened.
class WikiView : public ViewBase<Game> {
public:
    explicit WikiView(ScrollView& list) : _list(list) {}

    // Scrolls to the start, and brings every card up to date.
    void UpdateCards();

private:
    void Init();

    ScrollView& _list;
    std::vector<WikiAnimalCardView*> _wikiCardsList;
};
