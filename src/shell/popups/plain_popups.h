#pragma once

class Templates;

// The popups that need no more than the base's behaviour.
void RegisterPlainPopups(Templates& templates);
