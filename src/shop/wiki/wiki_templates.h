/*
 * Registers the encyclopedia's card and popup, and puts the book that opens it on the board.
 */
#pragma once

class GameObject;
class Templates;

// "WikiAnimalCard" and "WikiLevelUpPopup".
void RegisterWikiTemplates(Templates& templates);

// Returns the book's own object, with its press already connected.
GameObject& BuildWikiBook(GameObject& board);
