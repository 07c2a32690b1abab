#pragma once

class Templates;

// The language choice, the request for a rating and the placeholder.
void RegisterSettingsPopups(Templates& templates);
