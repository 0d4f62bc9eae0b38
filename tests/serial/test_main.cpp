#include <QCoreApplication>
#include <gtest/gtest.h>

// The serial layer lives on Qt's event loop, so the tests run inside an application object.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
