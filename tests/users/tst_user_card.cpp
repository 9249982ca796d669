// How a staff user reads on its card: the name, the initials, the contact line, the role
// chips and the status chip's text and colour.

#include "test_main.h"
#include "user.h"
#include "user_card.h"

#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velto;

namespace {

// ordered_json::parse throws on malformed text, so a typo in a row's JSON stops the test instead
// of yielding an empty user.
User userOf(const char *json)
{
    return User::fromJson(nlohmann::ordered_json::parse(json));
}

} // namespace

// Each test slot runs once for every row of the slot with the same name plus "_data". QFETCH finds
// a column by the variable's name and type, so renaming one means renaming the other. The tests
// share no state: each row builds its own user or status value.
class TestUserCard : public QObject
{
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("initials");
        // A filled name wins over firstName and lastName, so X and Y show nowhere. The initials
        // stop after two words: "maria", "de" give "MD" and "souza" adds nothing.
        QTest::newRow("name of three words") << R"({"id":"1","name":"maria de souza","firstName":"X","lastName":"Y"})"
                                             << "maria de souza"
                                             << "MD";
        QTest::newRow("name of one word") << R"({"id":"1","name":"lakshmi"})"
                                          << "lakshmi"
                                          << "L";
        // An empty name counts as no name at all, and the two parts are joined with one space.
        QTest::newRow("empty name: first and last") << R"({"id":"1","name":"","firstName":"ravi","lastName":"kumar"})"
                                                    << "ravi kumar"
                                                    << "RK";
        // A missing last name must leave no trailing space. The full name keeps its case while the
        // initial is upper-cased.
        QTest::newRow("first name only, lower case") << R"({"id":"1","firstName":"ravi"})"
                                                     << "ravi"
                                                     << "R";
        // The e-mail is present here but must not supply the initial while any part of a name
        // exists.
        QTest::newRow("last name only") << R"({"id":"1","lastName":"Kumar","email":"k@x.in"})"
                                        << "Kumar"
                                        << "K";
        QTest::newRow("e-mail only") << R"({"id":"1","email":"zoe@x.in"})"
                                     << ""
                                     << "Z";
        QTest::newRow("nothing") << R"({"id":"1"})"
                                 << ""
                                 << "?";
        // Words left empty by stray spaces are skipped rather than failing.
        QTest::newRow("leading and double spaces") << R"({"id":"1","name":" asha  rao"})"
                                                   << " asha  rao"
                                                   << "AR";
        // The full name comes back untrimmed, three spaces long, but splitting it leaves no word,
        // so the initials fall back to "?".
        QTest::newRow("spaces only") << R"({"id":"1","name":"   "})"
                                     << "   "
                                     << "?";
    }
    void names()
    {
        QFETCH(QString, json);
        QFETCH(QString, fullName);
        QFETCH(QString, initials);
        // The QByteArray from toUtf8() lives until the end of this statement, which is long enough
        // for the parse. Storing the pointer first and using it on a later line would leave it
        // dangling.
        const User user = userOf(json.toUtf8().constData());
        QCOMPARE(usercard::fullName(user), fullName);
        QCOMPARE(usercard::initials(user), initials);
    }

    void contactAndRoles_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<bool>("isEmail");
        QTest::addColumn<QStringList>("roles");
        // The role label is ignored once the list holds a role, and the chips keep the raw values
        // in the order given.
        QTest::newRow("e-mail and roles kept as values")
            << R"({"id":"1","email":"a@x.in","phone":"9800000000","roles":["LAB_ADMIN","PATHOLOGIST"],"roleLabel":"Admin"})"
            << "a@x.in" << true << QStringList{"LAB_ADMIN", "PATHOLOGIST"};
        // An empty string and an empty list count like missing ones, so both fallbacks are taken
        // in one row.
        QTest::newRow("empty e-mail: the phone, the role label")
            << R"({"id":"1","email":"","phone":"9800000000","roles":[],"roleLabel":"Lab Admin"})"
            << "9800000000" << false << QStringList{"Lab Admin"};
        QTest::newRow("neither: no contact, unknown role") << R"({"id":"1"})"
                                                           << "No contact" << false << QStringList{"Unknown"};
    }
    void contactAndRoles()
    {
        QFETCH(QString, json);
        QFETCH(QString, contact);
        QFETCH(bool, isEmail);
        QFETCH(QStringList, roles);
        const User user = userOf(json.toUtf8().constData());
        QCOMPARE(usercard::contact(user), contact);
        QCOMPARE(usercard::contactIsEmail(user), isEmail);
        QCOMPARE(usercard::roleChips(user), roles);
    }

    // Only lower-casing is applied: an underscore does not read as a space.
    void statusChip_data()
    {
        // A QVariant column lets a row say "no status" with an invalid value, which a QString
        // column could not tell from an empty text.
        QTest::addColumn<QVariant>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        QTest::newRow("active") << QVariant("ACTIVE") << "ACTIVE"
                                << "#4caf50";
        QTest::newRow("pending verification") << QVariant("Pending Verification") << "PENDING VERIFICATION"
                                              << "#ff9800";
        QTest::newRow("suspended") << QVariant("suspended") << "SUSPENDED"
                                   << "#f44336";
        QTest::newRow("archived") << QVariant("ARCHIVED") << "ARCHIVED"
                                  << "#9e9e9e";
        QTest::newRow("underscore") << QVariant("PENDING_VERIFICATION") << "PENDING_VERIFICATION"
                                    << "#607d8b";
        // The colour needs the whole status to match: "pending" is not taken as a beginning of
        // "pending verification" and gets the fallback colour.
        QTest::newRow("pending alone") << QVariant("PENDING") << "PENDING"
                                       << "#607d8b";
        QTest::newRow("none") << QVariant() << "UNKNOWN"
                              << "#607d8b";
    }
    void statusChip()
    {
        QFETCH(QVariant, status);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        // Only an invalid variant becomes nullopt; an empty string would still be passed on as a
        // status.
        const std::optional<QString> value = status.isValid() ? std::optional(status.toString()) : std::nullopt;
        QCOMPARE(usercard::statusText(value), text);
        // QColor::name() gives "#rrggbb" in lower case, so the expected colours have to be written
        // that way too.
        QCOMPARE(usercard::statusColour(value).name(), colour);
    }
};

// The class declares Q_OBJECT inside a .cpp file, so its moc output is included at the end, after
// the class definition it refers to.
VELTO_TEST_GUILESS_MAIN(TestUserCard)
#include "tst_user_card.moc"
