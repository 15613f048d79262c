// A module that is not there is reported, not a crash; the factory of a module that loads is found.
#include <gtest/gtest.h>

#include "services/ModuleLoader.h"
#include "ScriptedShell.h"

TEST(ModuleLoader, MissingModuleGivesItsReason) {
    QString error;
    EXPECT_EQ(ModuleLoader::Function("not_there", "delk_not_there_create", error), nullptr);
    EXPECT_FALSE(error.isEmpty());
    const std::string text = ModuleLoader::FailureText(QStringLiteral("Program updates"), error);
    EXPECT_EQ(text.rfind("Program updates cannot be used: a part of the program could not be loaded (", 0), 0u);
    EXPECT_NE(text.find("Reinstalling the program"), std::string::npos);
}

// The failure's box is logged to the history, as every other message is.
TEST(ModuleLoader, FailureBoxIsLoggedToTheHistory) {
    ScriptedShell shell;
    shell.history.SetDisplayHistoryWin(1);
    shell.boxes.Answer(MsgBox::ResultOK);
    EXPECT_EQ(ModuleLoader::Factory(nullptr, "not_there", "delk_not_there_create", QStringLiteral("The graph"),
                                    shell.services, "Brindlecap"),
              nullptr);
    ASSERT_EQ(shell.boxes.Shown().size(), 1u);
    EXPECT_EQ(shell.boxes.Shown()[0].title, "Brindlecap");
    EXPECT_EQ(shell.boxes.Shown()[0].style, MsgBox::OKOnly + MsgBox::Critical);
    EXPECT_NE(shell.history.Text().find("Brindlecap: The graph cannot be used: a part of the program could not be loaded ("),
              std::string::npos)
        << shell.history.Text();
}
