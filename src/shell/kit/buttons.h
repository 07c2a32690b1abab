#pragma once

#include <utility>

#include "engine/widgets/button.h"
#include "shell/kit/elements.h"

// The pictures of a button's face.
namespace Faces {
inline constexpr std::string_view GREEN = "button_green";
inline constexpr std::string_view YELLOW = "button_yellow";
inline constexpr std::string_view BLUE = "button_blue";
inline constexpr std::string_view PINK = "button_pink";
inline constexpr std::string_view PURPLE = "button_purple";
inline constexpr std::string_view RED = "button_red";
inline constexpr std::string_view CREAM = "button_cream";
inline constexpr std::string_view GREY = "button_grey";
}  // namespace Faces

// The least a thumb can be asked to hit.
inline constexpr float MIN_TOUCH_SIZE = 110;

// The touch area at `spot`, and in it the face that sinks under a finger; see `AddPlainButton`.
struct ButtonBody {
    GameObject& Root;
    GameObject& Face;
};

ButtonBody AddButtonBody(GameObject& parent, const Spot& spot, std::string_view face);

// A button with nothing on it yet. `Kind` is `Button` or a class made like it; add to `Face`.
template <class Kind = Button>
struct PlainButton {
    Kind& Control;
    GameObject& Face;
};

template <class Kind = Button>
PlainButton<Kind> AddPlainButton(GameObject& parent, const Spot& spot, std::string_view face) {
    const ButtonBody body = AddButtonBody(parent, spot, face);
    return {body.Root.Add<Kind>(&body.Face), body.Face};
}

// A button with a localized caption, and before it an icon that is hidden when none is named.
struct TextButton {
    Button& Control;
    Image& Icon;
    TextLocalization& Label;
};

TextButton AddButton(GameObject& parent, const Spot& spot, std::string_view key,
                     std::string_view face = Faces::GREEN, std::string_view icon = {});

// A button that shows a price beside its currency's icon.
struct PriceButton {
    Button& Control;
    Amount Price;
};

PriceButton AddPriceButton(GameObject& parent, const Spot& spot, std::string_view icon,
                           std::string_view face = Faces::GREEN);

Button& AddIconButton(GameObject& parent, const Spot& spot, std::string_view icon,
                      std::string_view face = Faces::CREAM);

// The red cross, named "Close", on a panel's top right corner.
Button& AddCloseButton(GameObject& panel);
