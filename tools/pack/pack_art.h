#pragma once

#include <string>

#include "pack/content_file.h"

// Makes `folder` hold exactly these pictures. The game asks for one by its bare name, so two pictures
// of one name are an error.
void PackArt(ContentFiles pictures, const std::string& folder);
