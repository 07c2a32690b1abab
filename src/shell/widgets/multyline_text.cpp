#include "shell/widgets/multyline_text.h"

#include <algorithm>

#include "platform/system/log.h"

namespace {

// The byte at which the character after the first `count` begins; the text's size if there is none.
std::size_t endOfCharacters(std::string_view text, int count) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continuesCharacter = (static_cast<unsigned char>(text[i]) & 0xC0U) == 0x80U;
        if (!continuesCharacter && count-- == 0) return i;
    }
    return text.size();
}

}  // namespace

void MultylineText::SetMLText(std::string value) {
    const std::size_t lineEnd = endOfCharacters(value, MaxLineLength);
    if (lineEnd < value.size()) {
        const std::string_view line = std::string_view(value).substr(0, lineEnd);
        Log::Info("SpaceIndexes.count: {}", std::ranges::count(line, ' '));
        if (const std::size_t space = line.rfind(' '); space != std::string::npos) value[space] = '\n';
    }
    SetText(value);
}
