/*
 * Declares the one call that makes the shop's item cards available by template name.
 */
#pragma once

class Templates;

void RegisterShopItemTemplates(Templates& templates);
