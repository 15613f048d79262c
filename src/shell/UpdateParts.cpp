#include "UpdateParts.h"

#include "ModuleLoader.h"
#include "messages/MessageStyles.h"

// Linked in where the module's code is part of the binary (the tests); null in the program,
// which loads the module.
extern "C" UpdateParts* delk_updates_create() __attribute__((weak));

std::unique_ptr<UpdateParts> LoadUpdateParts(ShellServices& shell, const std::string& title) {
    using Factory = UpdateParts* (*)();
    Factory factory = delk_updates_create;
    QString error;
    if (!factory) factory = reinterpret_cast<Factory>(ModuleLoader::Function("updates", "delk_updates_create", error));
    if (factory) return std::unique_ptr<UpdateParts>(factory());
    MessageBoxRequest box;
    box.text = ModuleLoader::FailureText(QStringLiteral("Program updates"), error);
    box.style = MsgBox::OKOnly + MsgBox::Critical;
    box.title = title;
    shell.messages.Show(box);
    return nullptr;
}
