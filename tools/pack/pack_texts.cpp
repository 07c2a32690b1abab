/*
 * Joins the texts of all languages into one sheet of rows, with English as the measure for the
 * others. PackTexts makes a row for each English key, then addTranslation fills one column per
 * language and notes what does not match. The faults of all languages are gathered before anything
 * is thrown, and the sheet is written only if there are none.
 */
#include "pack/pack_texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "platform/formats/json.h"
#include "platform/formats/nrbf.h"
#include "shell/localization/localization_data.h"

namespace {

using Row = Localization::LocalizationData;
using Texts = std::map<std::string, std::string>;

struct Translation {
    const char* Language;
    std::string Row::*Column;
};

constexpr Translation TRANSLATIONS[] = {{"ru", &Row::Russian},
                                        {"de", &Row::German},
                                        {"fr", &Row::French},
                                        {"es", &Row::Spanish},
                                        {"zh", &Row::Chinese}};

Texts parseTexts(std::string_view json) {
    const Value object = Json::Parse(json);
    Texts texts;
    // Goes by position, since a lookup by name could not tell the two members of a repeated key
    // apart.
    for (std::size_t i = 0; i < object.Names().size(); ++i) {
        const std::string& key = object.Names()[i];
        if (!texts.emplace(key, object.Member(i).AsText()).second)
            throw FormatError(fmt::format("\"{}\" occurs twice", key));
    }
    return texts;
}

Texts textsOf(ContentFiles files, const std::string& language) {
    const auto file = std::ranges::find(files, language, &ContentFile::Name);
    if (file == files.end()) throw std::runtime_error(language + ".json is missing");
    try {
        return parseTexts(file->Bytes);
    } catch (const FormatError& error) {
        throw std::runtime_error(fmt::format("{}: {}", file->Path, error.what()));
    }
}

// The results point into the text, which has to outlive them.
std::set<std::string_view> placeholdersOf(std::string_view text) {
    std::set<std::string_view> found;
    // In "a < b <name>" the first bracket meets another "<" before any ">" and is passed over, so
    // "<name>" alone is found. The set ignores order and repetition, so a translation may change
    // both.
    for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find_first_of("<>", open + 1);
        if (close != text.npos && text[close] == '>') found.insert(text.substr(open, close - open + 1));
    }
    return found;
}

void addTranslation(std::vector<Row>& rows, Translation translation, Texts texts, std::string& faults) {
    const auto report = [&](const std::string& key, std::string_view fault) {
        faults += fmt::format("\n  {}.json: \"{}\" {}", translation.Language, key, fault);
    };
    for (Row& row : rows) {
        // Taking entries out of this function's own copy leaves, at the end, the keys that English
        // does not have.
        const auto entry = texts.extract(row.Key);
        // An empty translation passes if the English text is empty too.
        if (!entry || (entry.mapped().empty() && !row.English.empty())) {
            report(row.Key, "is not translated");
        } else if (const auto wanted = placeholdersOf(row.English);
                   placeholdersOf(entry.mapped()) != wanted) {
            report(row.Key,
                   fmt::format("must have the placeholders of English: {{{}}}", fmt::join(wanted, ", ")));
        } else {
            row.*translation.Column = entry.mapped();
        }
    }
    for (const auto& [key, text] : texts) report(key, "has no English text");
}

}  // namespace

std::string PackTexts(ContentFiles languages) {
    std::vector<Row> rows;
    // The map hands out its keys sorted, so the rows do not depend on the order in the file.
    for (const auto& [key, text] : textsOf(languages, "en")) rows.push_back({.Key = key, .English = text});

    std::string faults;
    for (const Translation& translation : TRANSLATIONS) {
        addTranslation(rows, translation, textsOf(languages, translation.Language), faults);
    }
    if (!faults.empty()) throw std::runtime_error("the translations do not match English:" + faults);

    return Nrbf::Write(Localization::RawData{{Localization::INGAME_SHEET}, {Json::Write(rows)}});
}
