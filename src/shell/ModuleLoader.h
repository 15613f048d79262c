#pragma once
// Code that needs heavy libraries (the network with its Kerberos and crypto libraries) lives in
// modules the program loads when first used, so the start-up does not pay for them. A module is
// libdelk_<name>.so beside the program and offers one extern "C" factory function.
#include <QString>

namespace ModuleLoader {

// The factory Function of module Name, loaded once and kept for the rest of the run; null, with
// the reason in Error, when the module is missing or cannot be loaded.
void* Function(const char* name, const char* function, QString& error);

// The text of the box shown when a part of the program cannot be loaded.
std::string FailureText(const QString& part, const QString& error);

}  // namespace ModuleLoader
