#pragma once

class GameView;
class Templates;

// Gives the HUD's friends button its behaviour and its badge.
void BuildInviteFriendsButton(GameView& view);

void RegisterFriendsTemplates(Templates& templates);
