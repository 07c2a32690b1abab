/*
 * Checks the packers of texts, art and the icon on small sources made up in memory. The text tests
 * pack six languages of which only the German varies, and either read the packed resource back or
 * expect an error. The art and icon tests write into a temporary folder of their own, so they
 * share no state.
 */
#include <gmock/gmock.h>

#include "pack/pack_art.h"
#include "pack/pack_icon.h"
#include "pack/pack_texts.h"
#include "platform/files/files.h"
#include "platform/files/temporary_folder.h"
#include "platform/formats/json.h"
#include "platform/formats/nrbf.h"
#include "shell/localization/localization_data.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

std::vector<ContentFile> textsWithGerman(const std::string& german) {
    std::vector<ContentFile> files{{"texts/de.json", german}};
    for (const std::string language : {"en", "es", "fr", "ru", "zh"}) {
        // Each text ends in its language's code, so a text in the wrong column shows up.
        files.push_back({"texts/" + language + ".json", R"({"Gift": "<N> <Pet> )" + language + R"("})"});
    }
    return files;
}

}  // namespace

TEST(PackTexts, PutsEachLanguageInItsColumn) {
    // The German text has its placeholders in the other order, which is allowed: the set has to
    // match, not the sequence.
    const auto resource =
        Nrbf::Read<Localization::RawData>(PackTexts(textsWithGerman(R"({"Gift": "<Pet> für <N>"})")));

    EXPECT_THAT(resource.ObjNypeNames, testing::ElementsAre("ingame"));
    // The columns have an order of their own, unlike the files, which come as de, en, es, fr, ru,
    // zh.
    EXPECT_THAT(resource.JsonData,
                testing::ElementsAre(R"([{"Key":"Gift","English":"<N> <Pet> en","Russian":"<N> <Pet> ru",)"
                                     R"("German":"<Pet> für <N>","French":"<N> <Pet> fr",)"
                                     R"("Spanish":"<N> <Pet> es","Chinese":"<N> <Pet> zh"}])"));
}

TEST(PackTexts, NamesTheTranslationAtFault) {
    // An empty translation counts as a missing one. In the case of the repeated key both values
    // are valid and equal, so the repetition alone is the fault.
    const std::pair<const char*, const char*> cases[] = {
        {"{}", R"(de.json: "Gift" is not translated)"},
        {R"({"Gift": ""})", R"(de.json: "Gift" is not translated)"},
        {R"({"Gift": "<N> <Tier>"})",
         R"(de.json: "Gift" must have the placeholders of English: {<N>, <Pet>})"},
        {R"({"Gift": "<N> <Pet>", "Old": "alt"})", R"(de.json: "Old" has no English text)"},
        {R"({"Gift": "<N> <Pet>", "Gift": "<N> <Pet>"})", R"(de.json: "Gift" occurs twice)"},
        {R"({"Gift": )", "de.json: malformed JSON"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { PackTexts(textsWithGerman(fault.first)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(fault.second)));
    }
}

TEST(PackArt, FlattensFoldersAndDropsPicturesThatAreGone) {
    const TemporaryFolder folder;
    PackArt({{{"icons/coin.svg", "old"}, {"icons/star.svg", "star"}}}, folder.Path());
    // The second packing goes to the same folder: it overwrites coin.svg, adds fox.svg and removes
    // star.svg, which is no longer among the sources.
    PackArt({{{"icons/coin.svg", "new"}, {"animals/fox.svg", "fox"}}}, folder.Path());

    EXPECT_EQ(ReadFile(folder.PathOf("coin.svg")), "new");
    EXPECT_EQ(ReadFile(folder.PathOf("fox.svg")), "fox");
    EXPECT_FALSE(FileExists(folder.PathOf("star.svg")));
}

TEST(PackArt, RefusesTwoPicturesOfOneName) {
    const TemporaryFolder folder;
    // Without their folders both would be written as star.svg. The names are enough to clash, so
    // no bytes are given.
    const std::vector<ContentFile> pictures{{"icons/star.svg"}, {"effects/star.svg"}};

    EXPECT_THAT(
        [&] { PackArt(pictures, folder.Path()); },
        ThrowsMessage<std::runtime_error>(HasSubstr("effects/star.svg has the same name as icons/star.svg")));
}

TEST(PackIcon, RefusesWhatIsNoPicture) {
    const TemporaryFolder folder;

    EXPECT_THAT(
        [&] {
            // The name ends as a picture's should, so it is the content that has to be refused.
            PackIcon({"story/app_icon.svg", "<html></html>"}, folder.PathOf("icon"));
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("story/app_icon.svg is no picture")));
}
