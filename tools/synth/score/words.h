#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Synth {

// A word of a recipe. It keeps its line, so a mistake inside a phrase is reported where it was written.
struct Word {
    std::string Text;
    int Line = 0;

    // Throws a ScoreError that reads: "<word>" <complaint>.
    [[noreturn]] void Reject(std::string_view complaint) const;
    double Number(double min, double max) const;
    std::vector<Word> Split(char separator) const;
};

using Words = std::vector<Word>;

// Drops the comments and joins each indented line to the statement above it.
std::vector<Words> SplitStatements(const std::string& recipe);

}  // namespace Synth
