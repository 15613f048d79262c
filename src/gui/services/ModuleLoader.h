#pragma once
// Code that needs heavy libraries (the network with its Kerberos and crypto libraries) lives in
// modules the program loads when first used, so the start-up does not pay for them. A module is
// libdelk_<name>.so beside the program and offers one extern "C" factory function.
#include <QString>

#include <memory>
#include <string>

#include "services/ShellServices.h"

namespace ModuleLoader {

// The library file of module Name: beside the program in a build tree; in its modules/ folder
// once installed (a private folder of their own, which no library search path or ldconfig run
// needs to know).
QString ModulePath(const char* name);

// The factory Function of module Name, loaded once and kept for the rest of the run; null, with
// the reason in Error, when the module is missing or cannot be loaded.
void* Function(const char* name, const char* function, QString& error);

// The factory of module Name: LinkedIn when the module's code is part of this binary (the
// tests), else the module's Function; null, after a box naming Part, when it cannot be loaded.
void* Factory(void* linkedIn, const char* name, const char* function, const QString& part, ShellServices& shell,
              const std::string& title);

// The factory function's name of module Name: delk_<name>_create.
inline std::string FactoryName(const char* name) { return std::string("delk_") + name + "_create"; }

// The parts a factory makes; null for no factory.
template <class Parts>
std::unique_ptr<Parts> Made(void* factory) {
    using Create = Parts* (*)();
    return std::unique_ptr<Parts>(factory ? reinterpret_cast<Create>(factory)() : nullptr);
}

// The parts module Name makes with its factory delk_<name>_create (LinkedIn when its code is
// part of this binary); null, after a box naming Part, when the module cannot be loaded.
template <class Parts>
std::unique_ptr<Parts> Load(Parts* (*linkedIn)(), const char* name, const QString& part, ShellServices& shell,
                            const std::string& title) {
    return Made<Parts>(Factory(reinterpret_cast<void*>(linkedIn), name, FactoryName(name).c_str(), part, shell, title));
}

// The text of the box shown when a part of the program cannot be loaded.
std::string FailureText(const QString& part, const QString& error);

// Loads every module of the program and finds its factory; false, with the reasons in Failures,
// when one cannot be used (the build's own check that the program offers what its modules call).
bool LoadAll(QString& failures);

}  // namespace ModuleLoader
