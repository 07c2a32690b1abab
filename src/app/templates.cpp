#include "app/templates.h"

#include "shell/popups/plain_popups.h"

void RegisterTemplates(Templates& templates) {
    RegisterPlainPopups(templates);
}
