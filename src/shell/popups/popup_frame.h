#pragma once

#include "shell/kit/buttons.h"
#include "shell/popups/pop_up_view.h"

// What a popup shows; a part whose key or picture is left empty is left out.
//
// Popups are laid out within 2048 x 1280 around the screen's middle. One that shows the currency counters as
// well keeps below y = 425.
struct PopupDesign {
    enum class Arrangement {
        Stacked,      // picture, message and button, one below the other
        PictureLeft,  // the picture on the left; message and button in a column beside it
    };

    std::string_view Title;
    std::string_view Picture;
    std::string_view Message;
    std::string_view Submit;
    std::string_view SubmitIcon;
    std::string_view SubmitFace = Faces::GREEN;
    Vec2 Size{1160, 960};
    Arrangement Parts = Arrangement::Stacked;
    bool Closable = true;  // by the red cross, the back key and the backdrop
};

// The frame that all popups share: a panel that springs in, with the title on a ribbon. The objects are named
// "Title", "Picture", "Message", "Submit" and "Close".
void BuildPopupFrame(PopUpView& view, const PopupDesign& design);

// A template adds whatever else it needs to the view's `Panel`, and may move the usual parts to make room.
template <class View = PopUpView>
View& BuildPopup(GameObject& root, const PopupDesign& design) {
    View& view = root.Hidden().Add<View>();
    BuildPopupFrame(view, design);
    return view;
}

// The ribbon across a panel's top edge.
TextLocalization& AddTitleRibbon(GameObject& panel, std::string_view key);

// A stacked popup of this height can `MakeRoomForFigures`.
inline constexpr Vec2 TALL_POPUP{1160, 1080};

// Shortens the message, and gives a place for figures between it and the button.
GameObject& MakeRoomForFigures(PopUpView& view);

// An amount of coins on a plate.
ValueText& AddCoinPlate(GameObject& parent, const Spot& spot, Color fill = Palette::INSET);
