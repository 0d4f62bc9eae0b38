/*
 * Checks how a failed serial open is sorted into a kind by ExamineOpenFailure and then turned into
 * advice by DescribeOpenFailure. ExamineOpenFailure takes the device path, the driver's verdict
 * and the driver's error text. The tests search the described text only for the fragments a user
 * needs, so the wording around those fragments can change freely. The second argument of the
 * describers picks the language: 1 gives the English text and 2 the Chinese text.
 */
#include "link/serial/open_failure.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace r4mxt::link;

namespace {

TEST(OpenFailure, MissingDeviceIsToldAsSuch) {
    // The path does not exist, so the kind comes out as NotFound even though the driver's verdict
    // is only Other.
    const OpenFailure failure =
        ExamineOpenFailure("/dev/ttyUSB77", DriverVerdict::Other, "No such file or directory");
    EXPECT_EQ(failure.kind, OpenFailureKind::NotFound);
    const std::string text = DescribeOpenFailure(failure);
    EXPECT_NE(text.find("/dev/ttyUSB77 does not exist"), std::string::npos) << text;
}

TEST(OpenFailure, UsableNodeThatTheDriverRefusesIsBusy) {
    r4mxt::testing::TempHome home(false);
    const std::string node = (home.path() / "ttyUSB0").string();
    // Writing one byte makes the node exist, so a refusal cannot be blamed on a missing path.
    std::ofstream(node).put('x');
    // For a node that exists, a Permission verdict is read as Busy and not as NoPermission.
    EXPECT_EQ(ExamineOpenFailure(node, DriverVerdict::Permission, "").kind, OpenFailureKind::Busy);
    // An existing node with an Other verdict stays Other, and the driver's own error text is
    // passed on to the user.
    const OpenFailure other = ExamineOpenFailure(node, DriverVerdict::Other, "Input/output error");
    EXPECT_EQ(other.kind, OpenFailureKind::Other);
    EXPECT_NE(DescribeOpenFailure(other).find("Input/output error"), std::string::npos);
}

struct MessageCase {
    const char* name;
    // The brace order used below is: device path, kind, the group that the advice names, and the
    // driver's text.
    OpenFailure failure;
    std::vector<std::string> mentions;
};
// Gives each case its name in the test output instead of a dump of its bytes.
void PrintTo(const MessageCase& c, std::ostream* out) {
    *out << c.name;
}

class OpenFailureText : public ::testing::TestWithParam<MessageCase> {};

TEST_P(OpenFailureText, TellsTheUserWhatToDo) {
    // Every listed fragment must appear somewhere in the text, and the failure message names the
    // fragment that is missing.
    const std::string text = DescribeOpenFailure(GetParam().failure);
    for (const std::string& part : GetParam().mentions)
        EXPECT_NE(text.find(part), std::string::npos) << "missing \"" << part << "\" in: " << text;
}

// The group comes from the failure itself, so the usermod command follows it, as with uucp. A
// root-owned device sends the user to an administrator instead.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OpenFailureText,
    ::testing::Values(MessageCase{"NoPermission",
                                  {"/dev/ttyUSB0", OpenFailureKind::NoPermission, "dialout", ""},
                                  {"/dev/ttyUSB0", "group \"dialout\"",
                                   "sudo usermod -aG dialout $USER", "log in again"}},
                      MessageCase{"NoPermissionOtherGroup",
                                  {"/dev/ttyACM0", OpenFailureKind::NoPermission, "uucp", ""},
                                  {"sudo usermod -aG uucp $USER"}},
                      MessageCase{"NoPermissionRootOnly",
                                  {"/dev/ttyS4", OpenFailureKind::NoPermission, "root", ""},
                                  {"/dev/ttyS4", "administrator"}},
                      MessageCase{"Busy",
                                  {"/dev/ttyUSB1", OpenFailureKind::Busy, "", ""},
                                  {"/dev/ttyUSB1", "in use by another program"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpenFailureText, EveryKindIsToldInChineseToo) {
    for (const OpenFailureKind kind : {OpenFailureKind::NotFound, OpenFailureKind::NoPermission,
                                       OpenFailureKind::Busy, OpenFailureKind::Other}) {
        const OpenFailure failure{"/dev/ttyUSB3", kind, "dialout", "Input/output error"};
        // Language 2 is Chinese and the one-argument call is English, so the two texts must differ
        // for every kind.
        const std::string chinese = DescribeOpenFailure(failure, 2);
        EXPECT_NE(chinese, DescribeOpenFailure(failure, 1));
        EXPECT_NE(chinese.find("/dev/ttyUSB3"), std::string::npos) << chinese;
        // The Chinese text must still name the device, but it must not fall back to the English
        // opening phrase.
        EXPECT_EQ(chinese.find("The serial device"), std::string::npos) << chinese;
    }
    // DescribeUnlistedPort takes a port number and spells it as a COM name, so 7 appears as COM7.
    EXPECT_NE(DescribeUnlistedPort(7, 2).find("COM7"), std::string::npos);
    EXPECT_NE(DescribeNoPortChosen(2), DescribeNoPortChosen(1));
}

TEST(OpenFailureText, RootOwnedDeviceGivesNoAdviceToJoinRoot) {
    const std::string text =
        DescribeOpenFailure({"/dev/ttyS4", OpenFailureKind::NoPermission, "root", ""});
    // Telling the user to join the root group would be no help, so the text has no usermod command
    // at all.
    EXPECT_EQ(text.find("usermod"), std::string::npos) << text;
}

} // namespace
