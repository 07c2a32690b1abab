#pragma once

#include "shell/kit/buttons.h"

class Animation;

// Keys that bring `target` in from `away`, and that take it back there. Once out it is invisible and takes no
// taps.
Animation& SlideIn(Animation& state, GameObject& target, Vec2 away);
Animation& SlideOut(Animation& state, GameObject& target, Vec2 away);

struct HudButtonDesign {
    Spot Place;  // anchored to the side or corner that it leaves by
    std::string_view Face;
    std::string_view Icon;
    std::string_view ShowState = "ShowUp";
    std::string_view ExitState = "Exit";
};

// Gives a button an animator with its show and exit states and "shine_single".
void AddHudButtonMotion(const ButtonBody& body, const HudButtonDesign& design);

// A square button at the screen's edge; its view derives from `SlidingView`. Badges go on `Face()`.
template <class Kind = Button>
Kind& AddHudButton(GameObject& parent, const HudButtonDesign& design) {
    const ButtonBody body = AddButtonBody(parent, design.Place, design.Face);
    if (!design.Icon.empty()) AddImage(body.Face, {{0, 6}, design.Place.Size * 0.7F, "Icon"}, design.Icon);
    AddHudButtonMotion(body, design);
    return body.Root.Add<Kind>(&body.Face);
}
