#pragma once

// The Linux hack's command line: "-name" and "--name" both name the option
// "name"; anything else names none. The hack's window choice and its
// settings read the same words, so they share this rule.
inline const char* commandOptionName(const char* argument) {
    if (argument[0] != '-') return nullptr;
    return argument[1] == '-' ? argument + 2 : argument + 1;
}
