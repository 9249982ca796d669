// The main() of a test program: runs one registered test (see test_main.h).

#include "test_main.h"

#include <cstdio>
#include <map>
#include <string>
#include <string_view>

namespace {

using Registry = std::map<std::string, velto::test::TestEntry, std::less<>>;

// Filled by the test files' static initialisers, so made on first use.
Registry &registry()
{
    static Registry tests;
    return tests;
}

std::string_view testName(std::string_view path)
{
    if (const auto slash = path.find_last_of("/\\"); slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    return path.substr(0, path.find('.'));
}

} // namespace

bool velto::test::registerTest(const char *sourceFile, TestEntry entry)
{
    return registry().emplace(std::string(testName(sourceFile)), entry).second;
}

int main(int argc, char *argv[])
{
    const Registry &tests = registry();
    // Started through a test's link: that test, with every argument.
    if (argc > 0) {
        if (const auto test = tests.find(testName(argv[0])); test != tests.end())
            return test->second(argc, argv);
    }
    // Started as the program: the test named first, which sees its name as the program's.
    if (argc > 1) {
        if (const auto test = tests.find(std::string_view(argv[1])); test != tests.end())
            return test->second(argc - 1, argv + 1);
    }
    std::fprintf(stderr, "usage: %s <test> [arguments for the test]\ntests:\n", argc > 0 ? argv[0] : "tests");
    for (const auto &test : tests)
        std::fprintf(stderr, "  %s\n", test.first.c_str());
    return 2;
}
