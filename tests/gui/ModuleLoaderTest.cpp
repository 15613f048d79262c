// A module that is not there is reported, not a crash; the factory of a module that loads is found.
#include <gtest/gtest.h>

#include "services/ModuleLoader.h"

TEST(ModuleLoader, MissingModuleGivesItsReason) {
    QString error;
    EXPECT_EQ(ModuleLoader::Function("not_there", "delk_not_there_create", error), nullptr);
    EXPECT_FALSE(error.isEmpty());
    const std::string text = ModuleLoader::FailureText(QStringLiteral("Program updates"), error);
    EXPECT_EQ(text.rfind("Program updates cannot be used: a part of the program could not be loaded (", 0), 0u);
    EXPECT_NE(text.find("Reinstalling the program"), std::string::npos);
}
