#pragma once

#include "shell/kit/elements.h"

// A line of a popup's table, in a hollow: an icon, what the line is about, and a figure at its end.
struct FigureRow {
    GameObject& Row;
    ValueText& Figure;
};

FigureRow AddFigureRow(GameObject& parent, const Spot& spot, std::string_view icon, std::string_view key);
