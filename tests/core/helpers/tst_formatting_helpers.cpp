/*
 * Checks date conversion, form validation, status colours, option lookup and screen size classes
 * through tables of inputs and expected results. A _data function fills the table, and the test
 * function of the same name runs once per row. In the date and validator tables the first column
 * is a text that the test function turns into a call of the matching helper. initTestCase()
 * changes the default locale for the whole run before the first of them.
 */
#include "data_helper.h"
#include "date_helper.h"
#include "responsive_context.h"
#include "test_main.h"
#include "validation_helper.h"

#include <QColor>
#include <QLocale>
#include <QtTest>

using namespace velto;

class TstFormattingHelpers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test. Under French a name taken from the default
    // locale would come out as "janv." or "dimanche", and the date rows would fail.
    void initTestCase()
    {
        // Names must stay English whatever the machine's locale.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }

    // The rows share one rule: text that cannot be converted comes back unchanged, and not as an
    // empty string or an error.
    void dates_data()
    {
        QTest::addColumn<QString>("conversion");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("readable: empty") << "toReadableDate"
                                         << ""
                                         << "";
        QTest::newRow("readable: not a date") << "toReadableDate"
                                              << "tomorrow"
                                              << "tomorrow";
        // Only year-first text is converted. Day-first text is returned as it is, since 05-01
        // could be read as two different dates.
        QTest::newRow("readable: day first") << "toReadableDate"
                                             << "05-01-2025"
                                             << "05-01-2025";
        // The day loses its leading zero: 05 becomes 5.
        QTest::newRow("readable: date") << "toReadableDate"
                                        << "2025-01-05"
                                        << "5 Jan 2025";
        QTest::newRow("readable: time after the date is ignored") << "toReadableDate"
                                                                  << "2025-03-05T10:30:00Z"
                                                                  << "5 Mar 2025";
        // The shape is right but February has no day 30. The text must be left alone, not rolled
        // over to 2 March.
        QTest::newRow("readable: a day that does not exist") << "toReadableDate"
                                                             << "2025-02-30"
                                                             << "2025-02-30";
        // The weekday is worked out from the date, as the input does not hold it.
        QTest::newRow("full: date") << "toFullReadableDate"
                                    << "2025-01-05"
                                    << "Sunday, 5 Jan 2025";
        QTest::newRow("full: empty") << "toFullReadableDate"
                                     << ""
                                     << "";

        // A time without an offset is not shifted, so the date part stays as written.
        QTest::newRow("api: date-time") << "formatDateForApi"
                                        << "2025-01-05T14:30:00"
                                        << "2025-01-05";
        QTest::newRow("api: space and minutes") << "formatDateForApi"
                                                << "2025-01-05 14:30"
                                                << "2025-01-05";
        QTest::newRow("api: fraction and Z") << "formatDateForApi"
                                             << "2025-01-05T10:00:00.123Z"
                                             << "2025-01-05";
        // 23:30 at two hours behind UTC is 01:30 UTC on the following day, so the date moves from
        // the 5th to the 6th.
        QTest::newRow("api: offset behind UTC moves to the UTC date") << "formatDateForApi"
                                                                      << "2025-01-05T23:30:00-02:00"
                                                                      << "2025-01-06";
        // 00:30 at five and a half hours ahead is 19:00 UTC on the day before, so the date moves
        // from the 5th to the 4th.
        QTest::newRow("api: offset ahead of UTC moves to the UTC date") << "formatDateForApi"
                                                                        << "2025-01-05T00:30:00+05:30"
                                                                        << "2025-01-04";
        QTest::newRow("api: basic form") << "formatDateForApi"
                                         << "20250105"
                                         << "2025-01-05";
        // Month 13 and day 45 do not exist, yet text already shaped like the output passes through
        // without complaint. A caller cannot take the result as proof of a real date.
        QTest::newRow("api: already in form, not a real date") << "formatDateForApi"
                                                               << "2025-13-45"
                                                               << "2025-13-45";
        QTest::newRow("api: not ISO") << "formatDateForApi"
                                      << "5 Jan 2025"
                                      << "5 Jan 2025";
        // An offset that moves the date past the calendar's ends leaves the text as it is.
        QTest::newRow("api: offset before year 1") << "formatDateForApi"
                                                   << "0001-01-01T00:30:00+05:30"
                                                   << "0001-01-01T00:30:00+05:30";
        // 23:30 at two hours behind UTC would be 01:30 on 1 January 10000, which no longer fits a
        // four-digit year.
        QTest::newRow("api: offset past year 9999") << "formatDateForApi"
                                                    << "9999-12-31T23:30:00-02:00"
                                                    << "9999-12-31T23:30:00-02:00";
        // The counterpart of the year 1 row above: 10:00 less 5:30 is 04:30 UTC on the same day,
        // so the conversion goes ahead.
        QTest::newRow("api: year 1 kept inside") << "formatDateForApi"
                                                 << "0001-01-01T10:00:00+05:30"
                                                 << "0001-01-01";
        QTest::newRow("api: year 9999 kept inside") << "formatDateForApi"
                                                    << "9999-12-31T10:00:00Z"
                                                    << "9999-12-31";
        // The whole input comes back, time included, so the result is not always ten characters
        // long.
        QTest::newRow("api: a day that does not exist") << "formatDateForApi"
                                                        << "2025-02-30T10:00:00"
                                                        << "2025-02-30T10:00:00";

        // This direction goes from the text shown to the user back to the ISO date. The weekday is
        // dropped and the day gains its leading zero: 5 becomes 05.
        QTest::newRow("backend: shown date") << "toBackendDateString"
                                             << "Sun, Jan 5, 2025"
                                             << "2025-01-05";
        QTest::newRow("backend: two-digit day") << "toBackendDateString"
                                                << "Wed, Dec 31, 2025"
                                                << "2025-12-31";
        // A date already in ISO form is accepted too, so converting twice does no harm.
        QTest::newRow("backend: already ISO") << "toBackendDateString"
                                              << "2025-01-05"
                                              << "2025-01-05";
        // Month names outside the English short forms are not guessed at; the text is returned
        // whole.
        QTest::newRow("backend: unknown month") << "toBackendDateString"
                                                << "Sun, Foo 5, 2025"
                                                << "Sun, Foo 5, 2025";
        QTest::newRow("backend: a day that does not exist") << "toBackendDateString"
                                                            << "Sun, Feb 30, 2025"
                                                            << "Sun, Feb 30, 2025";
    }

    // The last branch takes any name the others do not, so a new conversion needs its own branch
    // here as well as rows in the table.
    void dates()
    {
        QFETCH(QString, conversion);
        QFETCH(QString, text);
        QString out;
        if (conversion == QLatin1String("toReadableDate"))
            out = DateHelper::toReadableDate(text);
        else if (conversion == QLatin1String("toFullReadableDate"))
            out = DateHelper::toFullReadableDate(text);
        else if (conversion == QLatin1String("formatDateForApi"))
            out = DateHelper::formatDateForApi(text);
        else
            out = DateHelper::toBackendDateString(text);
        // QTEST reads the "expected" column itself, which is why that column is not fetched above.
        QTEST(out, "expected");
    }

    // One pattern covers the short weekday, padded and unpadded day, numeric and full month, and
    // quoted text. The quotes mark "at" as literal and do not appear in the result.
    void patterns()
    {
        QCOMPARE(DateHelper::formatLocalDateToReadable(QStringLiteral("2025-09-07"),
                                                       QStringLiteral("E dd/MM/yyyy MMMM 'at' d")),
                 QStringLiteral("Sun 07/09/2025 September at 7"));
    }

    // An empty expected message means valid, answered as a null text.
    void validators_data()
    {
        QTest::addColumn<QString>("validator");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");

        // Only one message is returned, so the order of the checks shows. Where a password breaks
        // several rules, the rows below fix which message wins.
        const QString length = QStringLiteral("Password must be at least 8 characters long");
        const QString upper = QStringLiteral("Must contain at least one uppercase letter");
        const QString number = QStringLiteral("Must contain at least one number");
        const QString special = QStringLiteral("Must contain at least one special character");
        // Seven characters with a capital, a digit and a special character, so length is the only
        // rule it breaks. One more character would make it pass.
        QTest::newRow("password: seven characters") << "password"
                                                    << "Ab1!xyz" << length;
        // This also lacks a special character, but the missing capital is reported first.
        QTest::newRow("password: lower case and digits") << "password"
                                                         << "abcd1234" << upper;
        // É is an upper-case letter in Unicode, so a general test for capitals would let this
        // pass. The rule counts A to Z alone.
        QTest::newRow("password: accented capital is not A-Z") << "password"
                                                               << "Ébcd123!" << upper;
        QTest::newRow("password: no digit") << "password"
                                            << "Abcdefg!" << number;
        QTest::newRow("password: no special") << "password"
                                              << "Abcd1234" << special;
        // Holds both a dash and an inner space, and is still told that a special character is
        // missing.
        QTest::newRow("password: dash and space are not special") << "password"
                                                                  << "Abc 123-" << special;
        QTest::newRow("password: double quote is special") << "password"
                                                           << "Abcd123\""
                                                           << "";
        QTest::newRow("password: no lower case needed") << "password"
                                                        << "ABCD123|"
                                                        << "";
        // The message speaks of a space, but the rule covers a tab as well, as the second row
        // shows.
        const QString blank = QStringLiteral("Password must not begin or end with a space");
        // Meets the other rules, so the space at the end is the sole reason for the message.
        // Without it the same password is valid.
        QTest::newRow("password: trailing space") << "password"
                                                  << "Abcd123! " << blank;
        QTest::newRow("password: leading tab") << "password"
                                               << "\tAbcd123!" << blank;
        // A space between other characters is allowed, though it does not count as the special
        // character; the exclamation mark does.
        QTest::newRow("password: inner space is kept") << "password"
                                                       << "Abcd 123!"
                                                       << "";
        // Five characters with a space in front break two rules, and the length message comes
        // first.
        QTest::newRow("password: short and blank, length first") << "password"
                                                                 << " Ab1!" << length;

        const QString phone = QStringLiteral("Enter a valid Indian phone number");
        QTest::newRow("phone: valid") << "phone"
                                      << "9876543210"
                                      << "";
        // The lowest first digit that is accepted; the next row, starting with 5, is the highest
        // that is not.
        QTest::newRow("phone: starts with 6") << "phone"
                                              << "6000000000"
                                              << "";
        QTest::newRow("phone: starts with 5") << "phone"
                                              << "5876543210" << phone;
        // The number behind the country code is the valid one from above. The prefix is neither
        // stripped nor accepted, so callers must pass the ten digits alone.
        QTest::newRow("phone: country code") << "phone"
                                             << "+919876543210" << phone;
        QTest::newRow("phone: country code digits") << "phone"
                                                    << "919876543210" << phone;
        QTest::newRow("phone: nine digits") << "phone"
                                            << "987654321" << phone;
        // In a regular expression "$" also matches just before a final line break, so a pattern
        // that ends in it would accept this text. The validator must match the text to its very
        // end.
        QTest::newRow("phone: trailing line break") << "phone"
                                                    << "9876543210\n"
                                                    << phone;

        const QString email = QStringLiteral("Enter a valid email");
        // Dots, a dash and an underscore before the @, and more than one dot after it, are
        // accepted. The ending "co" has the shortest allowed length.
        QTest::newRow("email: valid") << "email"
                                      << "a.b-c_d@mail.example.co"
                                      << "";
        QTest::newRow("email: four-letter ending") << "email"
                                                   << "x@y.info"
                                                   << "";
        QTest::newRow("email: one-letter ending") << "email"
                                                  << "user@domain.c" << email;
        // The last part of the domain may have two to four letters. This row and the one above sit
        // just outside the two limits.
        QTest::newRow("email: five-letter ending") << "email"
                                                   << "user@domain.abcde" << email;
        QTest::newRow("email: no dot in domain") << "email"
                                                 << "user@localhost" << email;
        QTest::newRow("email: non-ASCII letter") << "email"
                                                 << "üser@x.com" << email;
        // The same end-of-text rule as for the phone number.
        QTest::newRow("email: trailing line break") << "email"
                                                    << "user@x.com\n"
                                                    << email;

        const QString pin = QStringLiteral("Enter a valid 6-digit Indian Pin Code");
        QTest::newRow("pincode: valid") << "pincode"
                                        << "560001"
                                        << "";
        // Five and seven digits sit on either side of the required six, so neither a short text
        // nor a longer one that contains six digits passes.
        QTest::newRow("pincode: five digits") << "pincode"
                                              << "56000" << pin;
        QTest::newRow("pincode: seven digits") << "pincode"
                                               << "5600011" << pin;
        QTest::newRow("pincode: letter") << "pincode"
                                         << "56000a" << pin;

        QTest::newRow("confirm: equal") << "confirm"
                                        << "Abcd123!"
                                        << "";
        // The value is compared with the fixed password "Abcd123!" in validators(), so a differing
        // first letter is enough to fail.
        QTest::newRow("confirm: case differs") << "confirm"
                                               << "abcd123!"
                                               << "Passwords do not match";
    }

    void validators()
    {
        QFETCH(QString, validator);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QString out;
        if (validator == QLatin1String("password"))
            out = ValidationHelper::validatePassword(value);
        else if (validator == QLatin1String("phone"))
            out = ValidationHelper::validatePhone(value);
        else if (validator == QLatin1String("email"))
            out = ValidationHelper::validateEmail(value);
        else if (validator == QLatin1String("pincode"))
            out = ValidationHelper::validatePincode(value);
        else
            out = ValidationHelper::validateConfirmPassword(value, QStringLiteral("Abcd123!"));
        QCOMPARE(out, message);
        // QString treats null and empty as equal, so the comparison above cannot tell them apart.
        // This line holds the validators to a null text for valid input, and a non-null one for a
        // message.
        QCOMPARE(out.isNull(), message.isEmpty());
    }

    // One code per colour, and the codes that fall back to grey.
    void statusColours_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("colour");
        QTest::newRow("blue grey") << "PLACED"
                                   << "#607d8b";
        QTest::newRow("amber") << "REPORT_PENDING"
                               << "#ffc107";
        QTest::newRow("deep orange accent") << "PAYMENT_FAILED"
                                            << "#ff6e40";
        QTest::newRow("light blue") << "PROVIDER_CONFIRMED"
                                    << "#03a9f4";
        QTest::newRow("orange") << "TECHNICIAN_ASSIGNED"
                                << "#ff9800";
        QTest::newRow("green") << "SAMPLE_COLLECTED"
                               << "#4caf50";
        QTest::newRow("teal") << "SAMPLE_RECEIVED_AT_LAB"
                              << "#009688";
        QTest::newRow("purple") << "PARTIAL_REPORT_GENERATED"
                                << "#9c27b0";
        QTest::newRow("cyan") << "COMPLETED"
                              << "#00bcd4";
        QTest::newRow("light green") << "REPORT_DELIVERED"
                                     << "#8bc34a";
        QTest::newRow("unknown") << "ON_HOLD"
                                 << "#9e9e9e";
        // Status names are compared exactly: neither a change of case nor a surrounding blank is
        // forgiven, and both end in grey like an unknown status.
        QTest::newRow("lower case") << "completed"
                                    << "#9e9e9e";
        QTest::newRow("surrounding blank") << " COMPLETED"
                                           << "#9e9e9e";
        QTest::newRow("none") << QString() << "#9e9e9e";
    }

    void statusColours()
    {
        QFETCH(QString, status);
        // QColor::name() gives "#rrggbb" in lower case without alpha, so the codes in the table
        // must be written that way.
        QTEST(DataHelper::getLabOrderStatusColor(status).name(), "colour");
    }

    void parseOptions()
    {
        // "roles" appears twice on purpose, with different options, so the lookups below can tell
        // which of the two was taken.
        const QList<EntityOption> collections = {
            {QStringLiteral("roles"), {{QStringLiteral("Admin"), QStringLiteral("LAB_ADMIN")}}},
            {QStringLiteral("userStatus"), {{QStringLiteral("Active"), QStringLiteral("ACTIVE")}}},
            {QStringLiteral("roles"), {{QStringLiteral("Other"), QStringLiteral("OTHER")}}},
        };
        // value(0) gives a default option when the list is empty, so a failed lookup shows up as a
        // failed comparison and not as an index out of range.
        QCOMPARE(DataHelper::parseOptions(collections, QStringLiteral("userStatus")).value(0).value,
                 QStringLiteral("ACTIVE"));
        // The first collection of that name wins.
        QCOMPARE(DataHelper::parseOptions(collections, QStringLiteral("roles")).value(0).value,
                 QStringLiteral("LAB_ADMIN"));
        // Names are matched with their case, and a name that is not found gives an empty list.
        QVERIFY(DataHelper::parseOptions(collections, QStringLiteral("Roles")).isEmpty());
        QVERIFY(DataHelper::parseOptions({}, QStringLiteral("roles")).isEmpty());
    }

    // The widths sit on both sides of the limits 600, 900 and 1280. A limit belongs to the larger
    // class: 899 is tablet and 900 is desktop.
    void sizeClasses_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<ScreenSize>("size");
        QTest::newRow("0") << 0.0 << ScreenSize::mobile;
        QTest::newRow("599") << 599.0 << ScreenSize::mobile;
        // A fractional width is compared as it is. Rounded first, 599.5 would become 600 and count
        // as tablet.
        QTest::newRow("599.5") << 599.5 << ScreenSize::mobile;
        QTest::newRow("600") << 600.0 << ScreenSize::tablet;
        QTest::newRow("601") << 601.0 << ScreenSize::tablet;
        QTest::newRow("899") << 899.0 << ScreenSize::tablet;
        QTest::newRow("900") << 900.0 << ScreenSize::desktop;
        QTest::newRow("1279") << 1279.0 << ScreenSize::desktop;
        QTest::newRow("1280") << 1280.0 << ScreenSize::wide;
        QTest::newRow("3840") << 3840.0 << ScreenSize::wide;
    }

    void sizeClasses()
    {
        QFETCH(qreal, width);
        QFETCH(ScreenSize, size);
        QCOMPARE(ResponsiveContext::screenSize(width), size);
        // The three predicates mean exactly one class, not "at least this wide": at 1280 isWide()
        // is true and isDesktop() is false.
        QCOMPARE(ResponsiveContext::isMobile(width), size == ScreenSize::mobile);
        QCOMPARE(ResponsiveContext::isDesktop(width), size == ScreenSize::desktop);
        QCOMPARE(ResponsiveContext::isWide(width), size == ScreenSize::wide);
    }
};

VELTO_TEST_GUILESS_MAIN(TstFormattingHelpers)
#include "tst_formatting_helpers.moc"
