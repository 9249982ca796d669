#pragma once

// The tests of one folder of tests/ share one program. Each test file registers its test
// class under the file's name, and the program runs the test it was started as (a link
// named after the test) or the one its first argument names. Each test still runs in a
// process of its own.

#include <QRegularExpression>
#include <QTest>

namespace velto::test {

// Fails the running test function on a QML error that a view prints and survives: a
// property a page does not have, a script's TypeError or ReferenceError, a bound component
// made outside its file.
inline void failOnQmlErrors()
{
    QTest::failOnWarning(QRegularExpression(
        QStringLiteral("non-existent property|does not exist on|TypeError|ReferenceError|bound component")));
}

using TestEntry = int (*)(int argc, char **argv);

// Registers the test of `sourceFile` (its name without folder and extension).
bool registerTest(const char *sourceFile, TestEntry entry);

} // namespace velto::test

// What QTEST_MAIN_WRAPPER does in main(), as a registered entry.
#define VELTO_TEST_MAIN_WRAPPER(TestObject, ...)                                                                       \
    namespace {                                                                                                        \
    int veltoRun##TestObject(int argc, char *argv[])                                                                   \
    {                                                                                                                  \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                             \
        __VA_ARGS__                                                                                                    \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }                                                                                                                  \
    [[maybe_unused]] const bool veltoRegistered##TestObject = velto::test::registerTest(__FILE__,                      \
                                                                                        &veltoRun##TestObject);        \
    }

// In place of QTEST_MAIN and QTEST_GUILESS_MAIN, with the same application object.
#define VELTO_TEST_MAIN(TestObject) VELTO_TEST_MAIN_WRAPPER(TestObject, QTEST_MAIN_SETUP())
#define VELTO_TEST_GUILESS_MAIN(TestObject) VELTO_TEST_MAIN_WRAPPER(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
