#pragma once

class Templates;

// The popups that need little more than the base's behaviour.
void RegisterPlainPopups(Templates& templates);
