#pragma once

class Templates;

// Makes every template of the game known by its name.
void RegisterTemplates(Templates& templates);
