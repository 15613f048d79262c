// The program gives its buttons and list boxes its own accessible interfaces as it starts. The
// window tests install them for every test, so this one takes them away before it starts the
// program, and gives them back afterwards.
#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QToolBar>
#include <QToolButton>

#include <filesystem>
#include <string>
#include <typeinfo>

#include "MainWindowTestSupport.h"
#include "VisibleWindow.h"
#include "input/frmQUILParm.h"
#include "services/AccessibleButtons.h"
#include "services/AccessibleComboBoxes.h"

namespace {

void InstallTheProgramsInterfaces() {
    Utilities::InstallAccessibleButtons();
    Utilities::InstallAccessibleComboBoxes();
}

// Puts the program's interfaces back for the tests that follow, however this one ends.
struct ReinstalledAtTheEnd {
    ~ReinstalledAtTheEnd() { InstallTheProgramsInterfaces(); }
};

// The class of Widget's accessible interface.
std::string InterfaceOf(QWidget* widget) { return typeid(*QAccessible::queryAccessibleInterface(widget)).name(); }

}  // namespace

class AccessibleStartUpTest : public MainWindowTest {};

// The main window's tool buttons, and the parameters dialog's check boxes and list boxes, read and
// act through the program's interfaces.
TEST_F(AccessibleStartUpTest, TheProgramsInterfacesAreInPlaceFromTheStart) {
    ReinstalledAtTheEnd reinstalled;
    QAccessible::removeFactory(Utilities::AccessibleButtonFactory);
    QAccessible::removeFactory(Utilities::AccessibleComboBoxFactory);
    Start();
    ASSERT_NE(window, nullptr);
    auto* toolbar = window->findChild<QToolBar*>();
    ASSERT_NE(toolbar, nullptr);
    QWidget* tool = toolbar->widgetForAction(window->findChild<QAction*>(QStringLiteral("Toolbar1_1")));
    ASSERT_NE(tool, nullptr);
    const std::string project = Path("projects/english_default.QIL");
    std::filesystem::copy_file(std::string(DELK_TEST_DATA) + "/params/english_default.qil", project);
    window->LoadProjFile(project);
    frmQUILParm* dialog = VisibleWindow<frmQUILParm>();
    ASSERT_NE(dialog, nullptr);
    auto* check = dialog->findChild<QAbstractButton*>(QStringLiteral("chkCMRRManual"));
    auto* list = dialog->findChild<QComboBox*>(QStringLiteral("cmbBoltDiameterPrimary"));
    ASSERT_TRUE(check && list);
    const std::string toolsInterface = InterfaceOf(tool);
    const std::string checksInterface = InterfaceOf(check);
    const std::string listsInterface = InterfaceOf(list);
    dialog->close();

    InstallTheProgramsInterfaces();
    QWidget form;
    EXPECT_EQ(toolsInterface, InterfaceOf(new QToolButton(&form))) << "tool button";
    EXPECT_EQ(checksInterface, InterfaceOf(new QCheckBox(&form))) << "check box";
    EXPECT_EQ(listsInterface, InterfaceOf(new QComboBox(&form))) << "list box";
}
