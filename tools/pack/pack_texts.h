#pragma once

#include <string>

#include "pack/content_file.h"

// The "localization" resource, from one JSON object of keys and texts for each language ("en.json" and so
// on). Every translation must have the keys of English, each with the same <placeholders>; the error lists
// all that do not.
std::string PackTexts(ContentFiles languages);
