/*
 * Places the icon and caption from the row's left edge and the figure from its right, leaving the
 * caption the width between.
 */
#include "shell/kit/figure_row.h"

FigureRow AddFigureRow(GameObject& parent, const Spot& spot, std::string_view icon, std::string_view key) {
    constexpr float RIM = 24;
    constexpr float FIGURE_WIDTH = 240;
    const float height = spot.Size.Y - 16;
    const float captionStart = height + 1.5F * RIM;
    // In a spot of 800 by 116, `height` is 100, the caption spans 136 to 536 and the figure 536 to
    // 776.
    const float captionWidth = spot.Size.X - captionStart - FIGURE_WIDTH - RIM;

    GameObject& row = AddPlate(parent, spot, INSET_PLATE).Object();
    AddImage(row, {{RIM + height / 2, 0}, {height, height}, {}, Anchors::LEFT}, icon);
    AddLabel(row, {{captionStart + captionWidth / 2, 0}, {captionWidth, height}, {}, Anchors::LEFT},
             TextStyles::BODY.Sized(38).Aligned(Align::Start), key);
    const Spot figure{{-RIM - FIGURE_WIDTH / 2, 0}, {FIGURE_WIDTH, height}, "Value", Anchors::RIGHT};
    return {row, AddValue(row, figure, TextStyles::FIGURE.Aligned(Align::End))};
}
