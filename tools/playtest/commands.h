#pragma once

#include <iosfwd>
#include <string_view>

#include "platform/formats/value.h"

class Driver;

// Carries out one line of a script. The answer is {"ok": true, ...} or {"ok": false, "error": "..."}.
Value RunCommand(Driver& driver, std::string_view line);

// Answers each command at once with one line of JSON; empty lines and those that start with '#' get none.
// True when every command succeeded.
bool RunScript(Driver& driver, std::istream& script, std::ostream& answers);
