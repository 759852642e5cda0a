#include <QCoreApplication>
#include <gtest/gtest.h>

// Tests of the plain parts run with a QCoreApplication only: they prove that the core needs no
// widgets, no fonts and no display.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
