// The rules that every generated record follows, shown on real records and, for the
// kinds that those lack (date-times, enumerations, maps, a renamed key), on a probe record
// declared here exactly as the domain's records are.

#include "enums.h"
#include "record.h"
#include "record_ops.h"
#include "test_main.h"

#include <QSet>
#include <QTest>

namespace velto::test {

// A field that is not optional and has no reader of its own is required, while an optional one
// reads as null when its key is absent. The same rules hold for any record declared this way.
struct Probe
{
    // The initial value serves a Probe made in code. It is no default for reading: JSON without
    // discountType fails.
    EDiscountType discountType = EDiscountType::PERCENTAGE;
    std::optional<DurationPreset> preset;
    std::optional<DateTime> at;
    // Named differently in JSON, see fields(): the key is orderSequence, while the text form still
    // says order.
    std::optional<qint64> order;
    std::optional<JsonObject> metadata;
    // The keys are enumeration values, written as wire texts in JSON. The map remembers the order
    // in which its entries arrived.
    std::optional<OrderedMap<ELabServiceType, Location>> pricing;
    std::optional<QList<ELabDepartment>> departments;
    EOperationalStatus status = EOperationalStatus::ACCEPTING_ORDERS; // with its own reader and writer

    VELTO_RECORD(Probe);
};

// Reads the field in place of the usual enumeration reader, which would refuse an unknown text. An
// absent key (null pointer) and a JSON null both pass nothing on and end as ACCEPTING_ORDERS, as
// does a text that matches no value, such as "busy".
EOperationalStatus readStatus(const Json *value)
{
    // The fallback forgives unknown texts, not other kinds: a status of 3 is still a ReadError.
    if (value && !value->is_null() && !value->is_string())
        throw ReadError("expected a text");
    return operationalStatusFromJson(
        value && value->is_string() ? std::optional(QString::fromStdString(value->get<std::string>())) : std::nullopt);
}

// Writes the value's name, which reads back through readStatus because for this enumeration the
// name is also the wire text, as with BUSY.
Json writeStatus(const EOperationalStatus &status)
{
    return std::string(enumName(status));
}

// The order of this tuple is the order in which keys are written and fields are shown. The return
// type is deduced, so the body has to stand before the code that uses it, and therefore before
// VELTO_DEFINE_RECORD.
auto Probe::fields()
{
    return std::tuple{
        field(&Probe::discountType, "discountType"),
        field(&Probe::preset, "preset"),
        field(&Probe::at, "at"),
        field(&Probe::order, "order").jsonKey("orderSequence"),
        field(&Probe::metadata, "metadata"),
        field(&Probe::pricing, "pricing"),
        field(&Probe::departments, "departments"),
        field(&Probe::status, "status").readWith(&readStatus).writeWith(&writeStatus),
    };
}
VELTO_DEFINE_RECORD(Probe)

} // namespace velto::test

using namespace velto;
using namespace velto::test;

namespace {

// Throws on malformed text, which would stop the test with an error that is not a ReadError.
Json parse(const char *text)
{
    return Json::parse(text);
}

QString dumpedText(const Json &value)
{
    return QString::fromStdString(value.dump());
}

// ordered_json keeps its keys in the order they were inserted, so this list shows the order of
// writing and not an alphabetical one.
QStringList keysOf(const Json &object)
{
    QStringList keys;
    for (const auto &[k, v] : object.items())
        keys << QString::fromStdString(k);
    return keys;
}

// Reads with the record's reader and answers the error, or nothing when it read.
std::optional<ReadError> readError(const QString &record, const Json &json)
{
    // Probe is not in the shared table and is read directly. Only ReadError is caught: a record
    // name the table lacks gives an empty function, whose call throws std::bad_function_call, so a
    // misspelt name cannot pass for an expected failure.
    try {
        if (record == u"Probe")
            Probe::fromJson(json);
        else
            recordOps(record).readWrite(json);
    } catch (const ReadError &e) {
        return e;
    }
    return std::nullopt;
}

} // namespace

class TestRecordRules : public QObject
{
    Q_OBJECT
private slots:
    void readFailures_data();
    void readFailures();
    void integersTruncateTowardZero_data();
    void integersTruncateTowardZero();
    void realsReadAnyNumberAndWriteRealForm();
    void absentNullAndDefaults();
    void emptyListIsNotNull();
    void writesExactlyTheRecordKeysInOrder_data();
    void writesExactlyTheRecordKeysInOrder();
    void listOrderCountsMapOrderDoesNot();
    void numbersCompareByValue_data();
    void numbersCompareByValue();
    void kindsRoundTrip();
    void copyWith();
    void textForm();
    void credentialsAreMaskedInDisplayOnly();
    void qmlMap();
};

void TestRecordRules::readFailures_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("where");   // record and path at the start of what()
    QTest::addColumn<QString>("message"); // exact message, when it is fixed

    // A complete, readable Verification. Each patched row spoils one thing in it, so the error can
    // come from nowhere else.
    const QByteArray verification = R"({"id": 1, "verificationMode": {"label": "Email", "value": "EMAIL"},
        "verificationType": {"label": "Sign up", "value": "SIGNUP"}, "editable": true,
        "attemptExceeded": false, "remainingAttempt": 3, "remainingResendAttempt": 2})";
    // Works on a fresh copy each time, so rows do not affect one another. In a merge patch an
    // object is merged key by key, any other value replaces the old one, and a null removes the
    // key.
    auto patched = [&](const char *patch) {
        Json j = Json::parse(verification.constData());
        j.merge_patch(Json::parse(patch));
        return QByteArray::fromStdString(j.dump());
    };

    // Digits inside a text are not converted to a number.
    QTest::newRow("integer given a text") << "Verification" << patched(R"({"id": "3"})") << "Verification.id"
                                          << "";
    // 1e30 is a valid JSON number but far above the 64-bit limit of about 9.2e18, so the range has
    // to be checked before the value is turned into an integer.
    QTest::newRow("integer out of range") << "Verification" << patched(R"({"id": 1e30})") << "Verification.id"
                                          << "";
    QTest::newRow("boolean given 1") << "Verification" << patched(R"({"editable": 1})") << "Verification.editable"
                                     << "";
    QTest::newRow("boolean given a text")
        << "Verification" << patched(R"({"editable": "true"})") << "Verification.editable"
        << "";
    QTest::newRow("real given a text") << "Location" << QByteArray(R"({"latitude": "12.5", "longitude": 77})")
                                       << "Location.latitude"
                                       << "";
    QTest::newRow("text given a number") << "Option" << QByteArray(R"({"label": "A", "value": 5})") << "Option.value"
                                         << "";
    QTest::newRow("required text absent") << "User" << QByteArray(R"({"name": "x"})") << "User.id"
                                          << "a required value is absent or null";
    // Null counts as missing for a required field. Only the place of the error is fixed here; the
    // row above fixes the wording for an absent key.
    QTest::newRow("required text null") << "User" << QByteArray(R"({"id": null})") << "User.id"
                                        << "";
    // Indexes start at 0, so roles[1] is the null. A list of texts may not hold nulls, even where
    // the list as a whole may be given as null.
    QTest::newRow("list with a null element")
        << "LoginResponse"
        << QByteArray(R"({"token": "t", "type": "Bearer", "refreshToken": "r", "id": "1", "name": "n",
                        "status": "ACTIVE", "roles": ["A", null]})")
        << "LoginResponse.roles[1]"
        << "";
    QTest::newRow("list element of the wrong kind")
        << "User" << QByteArray(R"({"id": "1", "roles": ["A", 1]})") << "User.roles[1]"
        << "";
    QTest::newRow("list given an object") << "User" << QByteArray(R"({"id": "1", "roles": {}})") << "User.roles"
                                          << "";
    QTest::newRow("record given a list") << "Verification" << patched(R"({"verificationMode": []})")
                                         << "Verification.verificationMode"
                                         << "";
    // The null in the patch removes "value" from the inner object and leaves its label, so what
    // fails is an absent key, and the path leads through the outer record to it.
    QTest::newRow("nested record fails the outer one")
        << "Verification" << patched(R"({"verificationMode": {"value": null}})")
        << "Verification.verificationMode.value"
        << "";
    // The first entry is complete and the second has no route, so the index in the path shows that
    // reading stopped at the right element.
    QTest::newRow("record in a list")
        << "AccessDescriptor"
        << QByteArray(R"({"navigation": [{"id": "a", "label": "A", "route": "/a"}, {"id": "b", "label": "B"}]})")
        << "AccessDescriptor.navigation[1].route"
        << "";
    // Each level adds its own step in front of the error from below, so the path reads from the
    // outermost record inwards.
    QTest::newRow("two levels down") << "AccessDescriptor"
                                     << QByteArray(R"({"navigation": [{"id": "a", "label": "A", "route": "/a",
                          "children": [{"id": "c", "route": "/c"}]}]})")
                                     << "AccessDescriptor.navigation[0].children[0].label"
                                     << "";
    // There is no field to name here, so the text begins with the record's name alone.
    QTest::newRow("top level not an object") << "User" << QByteArray("[]") << "User"
                                             << "";
    QTest::newRow("date-time not ISO 8601")
        << "Probe" << QByteArray(R"({"discountType": "FIXED", "at": "01/05/2024"})") << "Probe.at"
        << "";
    // A date-time is read from text only; a number is not taken as a count of seconds or
    // milliseconds.
    QTest::newRow("date-time given a number")
        << "Probe" << QByteArray(R"({"discountType": "FIXED", "at": 1714557600})") << "Probe.at"
        << "";
    QTest::newRow("enumeration value unknown")
        << "Probe" << QByteArray(R"({"discountType": "PERCENT"})") << "Probe.discountType"
        << "`PERCENT` is not one of the supported values: PERCENTAGE, FIXED";
    QTest::newRow("enumeration is case-sensitive")
        << "Probe" << QByteArray(R"({"discountType": "fixed"})") << "Probe.discountType"
        << "`fixed` is not one of the supported values: PERCENTAGE, FIXED";
    // Other fields are present, but the initial PERCENTAGE of discountType does not step in. A
    // missing value has its own message, different from that for an unknown one.
    QTest::newRow("required enumeration absent")
        << "Probe" << QByteArray(R"({"preset": "HOUR_1"})") << "Probe.discountType"
        << "A value must be provided. Supported values: PERCENTAGE, FIXED";
    QTest::newRow("enumeration in a list")
        << "Probe" << QByteArray(R"({"discountType": "FIXED", "departments": ["DENTAL"]})") << "Probe.departments[0]"
        << "`DENTAL` is not one of the supported values: PATHOLOGY, RADIOLOGY, CARDIOLOGY, NEUROLOGY, "
           "PULMONOLOGY, GASTROENTEROLOGY";
    // The refused key itself becomes the last step of the path, and the message lists the values
    // the key could have had.
    QTest::newRow("enumeration map key unknown")
        << "Probe" << QByteArray(R"({"discountType": "FIXED", "pricing": {"HOME": {"latitude": 1, "longitude": 2}}})")
        << "Probe.pricing.HOME"
        << "`HOME` is not one of the supported values: HOME_COLLECTION, LAB_VISIT, HOME_VISIT_WITH_EQUIPMENT";
    // The key is valid, so the failure belongs to the value: an entry has to hold a Location and
    // may not be null.
    QTest::newRow("map value null") << "Probe"
                                    << QByteArray(R"({"discountType": "FIXED", "pricing": {"LAB_VISIT": null}})")
                                    << "Probe.pricing.LAB_VISIT"
                                    << "";
    QTest::newRow("raw map given a list")
        << "Probe" << QByteArray(R"({"discountType": "FIXED", "metadata": [1]})") << "Probe.metadata"
        << "";
}

void TestRecordRules::readFailures()
{
    QFETCH(QString, record);
    QFETCH(QByteArray, json);
    QFETCH(QString, where);
    QFETCH(QString, message);

    const auto error = readError(record, Json::parse(json.constData()));
    // Checked before the dereferences below, since an input that reads without trouble gives no
    // error to look into.
    QVERIFY2(error, "the read should have failed");
    const QString what = QString::fromStdString(error->what());
    // The ": " after the path makes the match exact. Without it "User" would also accept an error
    // reported at "User.id".
    QVERIFY2(what.startsWith(where + QLatin1String(": ")), qPrintable(what));
    if (!message.isEmpty())
        QCOMPARE(QString::fromStdString(error->message()), message);
}

void TestRecordRules::integersTruncateTowardZero_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("3.9") << QByteArray("3.9") << qint64(3);
    QTest::newRow("-3.9") << QByteArray("-3.9") << qint64(-3);
    QTest::newRow("-0.5") << QByteArray("-0.5") << qint64(0);
    QTest::newRow("7.0") << QByteArray("7.0") << qint64(7);
    // This is 2^53 + 1, which a double cannot hold: a reader that went through one would answer
    // ...992. Integers have to be read as integers.
    QTest::newRow("large") << QByteArray("9007199254740993") << qint64(9007199254740993LL);
}

void TestRecordRules::integersTruncateTowardZero()
{
    QFETCH(QByteArray, number);
    QFETCH(qint64, expected);
    // The number is put in as text so that the parser sees 7.0 or -0.5 exactly as the row spells
    // it.
    const Json page = Json::parse(R"({"pageNo": )" + number.toStdString() + R"(, "totalCount": 0, "totalPages": 1})");
    const SearchResponse read = SearchResponse::fromJson(page);
    QCOMPARE(read.pageNo, expected);
    // Compares the text, so 3.9 must come out as 3 and not as 3.0.
    QCOMPARE(read.toJson().at("pageNo").dump(), std::to_string(expected)); // written as an integer
}

void TestRecordRules::realsReadAnyNumberAndWriteRealForm()
{
    const Location l = Location::fromJson(parse(R"({"latitude": 5, "longitude": -3})"));
    QCOMPARE(l.latitude, 5.0);
    // Whole values of real fields keep a ".0" when written, and the altitude that was never given
    // appears as null in its own place.
    QCOMPARE(l.toJson().dump(), std::string(R"({"altitude":null,"latitude":5.0,"longitude":-3.0})"));
}

void TestRecordRules::absentNullAndDefaults()
{
    // An optional key absent and given as null read alike, and the key is written with null.
    const User absent = User::fromJson(parse(R"({"id": "u1"})"));
    const User null = User::fromJson(parse(R"({"id": "u1", "email": null, "roles": null})"));
    QCOMPARE(absent, null);
    QCOMPARE(absent.email, std::nullopt);
    // Two kinds of missing value: email is optional and is written as null, while roles has a
    // default and is written as an empty list, even though null was given for it above.
    QCOMPARE(dumpedText(absent.toJson().at("email")), QString("null"));
    QCOMPARE(dumpedText(absent.toJson().at("roles")), QString("[]")); // default: empty list

    // An empty text is a text.
    QCOMPARE(User::fromJson(parse(R"({"id": ""})")).id, QString(""));

    // Defaults fill absent and null keys; a present value of the wrong kind still fails.
    const NavItem item = NavItem::fromJson(parse(R"({"id": "a", "label": "A", "route": "/a", "order": null})"));
    // Placement is absent and order is null in the input; both take their defaults.
    QCOMPARE(item.placement, QStringLiteral("primary"));
    QCOMPARE(item.order, 0);
    QVERIFY(item.children.isEmpty());
    // The text "2" is not a number, and the default of 0 does not hide that.
    QVERIFY(readError("NavItem", parse(R"({"id": "a", "label": "A", "route": "/a", "order": "2"})")));
    // An integer with a default is truncated like any other: 2.9 reads as 2.
    QCOMPARE(NavItem::fromJson(parse(R"({"id": "a", "label": "A", "route": "/a", "order": 2.9})")).order, 2);
}

void TestRecordRules::emptyListIsNotNull()
{
    const Json base = parse(R"({"token": "t", "type": "Bearer", "refreshToken": "r", "id": "1",
                                "name": "n", "status": "ACTIVE"})");
    Json withEmpty = base;
    // The only difference between the two inputs: authorities is an empty list here and absent in
    // base.
    withEmpty["authorities"] = Json::array();

    const LoginResponse absent = LoginResponse::fromJson(base);
    const LoginResponse empty = LoginResponse::fromJson(withEmpty);
    QCOMPARE(absent.authorities, std::nullopt);
    QCOMPARE(empty.authorities, QList<QString>());
    // An optional list keeps "not given" and "given but empty" apart, in equality as well as in
    // the JSON written below.
    QVERIFY(absent != empty);
    QCOMPARE(dumpedText(absent.toJson().at("authorities")), QString("null"));
    QCOMPARE(dumpedText(empty.toJson().at("authorities")), QString("[]"));
    // Lists with a default are never null.
    QCOMPARE(dumpedText(absent.toJson().at("capabilities")), QString("[]"));
}

// Each input gives its keys in a different order from the record or includes one the record does
// not know, such as zzz, expiresIn or badge. The expected list shows that neither affects what is
// written: unknown keys are dropped and absent ones are added.
void TestRecordRules::writesExactlyTheRecordKeysInOrder_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("keys");

    QTest::newRow("User") << "User" << QByteArray(R"({"zzz": 1, "roleLabel": "Admin", "id": "u1"})")
                          << "id name firstName lastName email phone status roles password roleLabel";
    QTest::newRow("LoginResponse")
        << "LoginResponse"
        << QByteArray(R"({"status": "ACTIVE", "name": "n", "id": "1", "refreshToken": "r", "type": "Bearer",
                          "token": "t", "expiresIn": 3600})")
        << "token type refreshToken id name email phone authorities capabilities roles entity entityId status layout";
    QTest::newRow("NavItem")
        << "NavItem" << QByteArray(R"({"route": "/a", "label": "A", "id": "a", "badge": 3})")
        << "id label route icon iconType placement order entity entityId requiredCapabilities children";
    QTest::newRow("SearchResponse") << "SearchResponse"
                                    << QByteArray(R"({"totalPages": 1, "totalCount": 0, "pageNo": 0, "pageSize": 15})")
                                    << "pageNo totalCount totalPages rows";
    // The input uses the C++ name "order", which the record does not recognise. The output has
    // orderSequence in the position of that field.
    QTest::newRow("renamed key") << "Probe" << QByteArray(R"({"order": 4, "discountType": "FIXED"})")
                                 << "discountType preset at orderSequence metadata pricing departments status";
}

void TestRecordRules::writesExactlyTheRecordKeysInOrder()
{
    QFETCH(QString, record);
    QFETCH(QByteArray, json);
    QFETCH(QString, keys);

    const Json in = Json::parse(json.constData());
    // Probe takes its own path because the shared table has no entry for it.
    const Json out = record == u"Probe" ? Probe::fromJson(in).toJson() : recordOps(record).readWrite(in);
    QCOMPARE(keysOf(out).join(u' '), keys);
    // The 4 given under "order" was ignored, so the value stays null.
    if (record == u"Probe") // read under its own key only: "order" is not it
        QCOMPARE(dumpedText(out.at("orderSequence")), QString("null"));
}

void TestRecordRules::listOrderCountsMapOrderDoesNot()
{
    const User ab = User::fromJson(parse(R"({"id": "u", "roles": ["A", "B"]})"));
    const User ba = User::fromJson(parse(R"({"id": "u", "roles": ["B", "A"]})"));
    QVERIFY(ab != ba);

    const Probe one = Probe::fromJson(parse(R"({"discountType": "FIXED",
        "metadata": {"date": "2024-05-01", "nested": {"x": [1, 2], "y": null}, "n": 1},
        "pricing": {"LAB_VISIT": {"latitude": 1, "longitude": 2}, "HOME_COLLECTION": {"latitude": 3, "longitude": 4}}})"));
    // The same content as above with the keys of metadata, nested and pricing in another order,
    // and n given as 1.0 instead of 1.
    const Probe two = Probe::fromJson(parse(R"({"discountType": "FIXED",
        "metadata": {"n": 1.0, "nested": {"y": null, "x": [1, 2]}, "date": "2024-05-01"},
        "pricing": {"HOME_COLLECTION": {"latitude": 3, "longitude": 4}, "LAB_VISIT": {"latitude": 1, "longitude": 2}}})"));
    QCOMPARE(one, two);
    QCOMPARE(qHash(one), qHash(two));
    // A set finds a duplicate only when both the hash and the equality agree, so this checks the
    // two together.
    QCOMPARE(QSet<Probe>({one, two}).size(), 1);
    // ...but the order they came in is the order they are written in.
    QCOMPARE(keysOf(one.toJson().at("pricing")).join(u' '), QStringLiteral("LAB_VISIT HOME_COLLECTION"));

    // Lists inside a raw map still count their order; values compare deeply.
    const Probe swapped = Probe::fromJson(parse(R"({"discountType": "FIXED",
        "metadata": {"date": "2024-05-01", "nested": {"x": [2, 1], "y": null}, "n": 1}})"));
    // Only metadata is compared, since this record has no pricing and would differ from the first
    // one anyway. The difference is [2, 1] against [1, 2].
    QVERIFY(swapped.metadata != one.metadata);
    // Numbers compare by value, but a number and a text with the same digits stay different.
    QVERIFY(Probe::fromJson(parse(R"({"discountType": "FIXED", "metadata": {"a": 1}})")) !=
            Probe::fromJson(parse(R"({"discountType": "FIXED", "metadata": {"a": "1"}})")));
}

void TestRecordRules::numbersCompareByValue_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("equal");
    // As 64-bit patterns these two are identical, so a comparison that casts one type to the other
    // would call them equal.
    QTest::newRow("2^64-1 and -1") << QByteArray("18446744073709551615") << QByteArray("-1") << false;
    // The same trap at the sign bit: both have only the top bit set.
    QTest::newRow("2^63 and -2^63") << QByteArray("9223372036854775808") << QByteArray("-9223372036854775808") << false;
    // Elements of a list follow the same rule as numbers on their own.
    QTest::newRow("inside lists") << QByteArray("[18446744073709551615]") << QByteArray("[-1]") << false;
    QTest::newRow("1 and 1.0") << QByteArray("1") << QByteArray("1.0") << true;
    QTest::newRow("-1 and -1.0") << QByteArray("-1") << QByteArray("-1.0") << true;
    // The sign of a zero does not count, though the two doubles have different bits; the hash has
    // to level that out as well.
    QTest::newRow("0 and -0.0") << QByteArray("0") << QByteArray("-0.0") << true;
    QTest::newRow("2^64-1 and itself") << QByteArray("18446744073709551615") << QByteArray("18446744073709551615")
                                       << true;
}

void TestRecordRules::numbersCompareByValue()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, equal);
    // The reader keeps non-negative integers unsigned; a signed zero or one is what other
    // sources (a record's own writer) make, so both kinds are compared as well.
    QList<Json> left{Json::parse(a.constData())}, right{Json::parse(b.constData())};
    // Adds a signed twin when the value fits: the limit is 2^63 - 1, the largest signed 64-bit
    // integer. For "1" the left side is then an unsigned and a signed 1, each compared with 1.0,
    // while 2^64 - 1 stays alone.
    if (left[0].is_number_unsigned() && left[0].get<Json::number_unsigned_t>() <= 9223372036854775807ULL)
        left << Json(left[0].get<Json::number_integer_t>());
    for (const Json &l : left) {
        for (const Json &r : right) {
            const JsonValue x(l), y(r);
            QCOMPARE(x == y, equal);
            // Equality must not depend on which side a number stands, so both directions are
            // checked.
            QCOMPARE(y == x, equal);
            if (x == y) // equal values hash alike
                QCOMPARE(qHash(x), qHash(y));
        }
    }
}

void TestRecordRules::kindsRoundTrip()
{
    // Already in the form the record writes: keys in its order, reals with a point, the null
    // altitude in place and a UTC time with six digits. That is why the output can be compared
    // with the input as text. Departments stand in an order other than the enumeration's, to show
    // that it is kept.
    const Json in = parse(R"({"discountType": "FIXED", "preset": "HOURS_12", "at": "2024-05-01T10:00:00.000250Z",
        "orderSequence": 4, "metadata": {"date": "2024-05-01", "deep": [{"a": 1.5}]},
        "pricing": {"LAB_VISIT": {"altitude": null, "latitude": 1.0, "longitude": 2.0}},
        "departments": ["RADIOLOGY", "PATHOLOGY"], "status": "BUSY"})");
    const Probe probe = Probe::fromJson(in);
    QCOMPARE(dumpedText(probe.toJson()), dumpedText(in));
    // The direct text writer is a separate way out from the tree writer, so it is held to the same
    // result.
    QCOMPARE(QString::fromStdString(probe.toJsonText()), dumpedText(in));
    QCOMPARE(Probe::fromJson(probe.toJson()), probe);

    // Texts that need escaping, and numbers at the edges, come out as the tree writer's dump.
    Json tricky = parse(R"({"latitude": 1e21, "longitude": -1.5e-7, "altitude": 0.1, "heading": 100000,
                            "speed": 123456789.125, "accuracy": -0.0})");
    // The two writers are compared with each other and not with a fixed text: they have to agree
    // on exponents, tiny fractions and the negative zero.
    QCOMPARE(QString::fromStdString(recordOps("LiveLocation").jsonText(tricky)),
             dumpedText(recordOps("LiveLocation").readWrite(tricky)));
    User user;
    // A quote, a backslash, control characters, DEL, and characters of two, three and four UTF-8
    // bytes. Escaping must match the tree writer's for each, and the slash in the role below must
    // not be treated differently either.
    user.id = QStringLiteral("q\"uote \\ back\nline\ttab \x01 \u00e9 \u20b9 \U0001F600 \x7f");
    user.roles = {QStringLiteral("</script>")};
    QCOMPARE(QString::fromStdString(user.toJsonText()), dumpedText(user.toJson()));
    // Agreeing on the text is not enough, so the text is also read back to an equal user.
    QCOMPARE(User::fromJson(Json::parse(user.toJsonText())), user);

    // "busy" is not an exact match, so the field's own reader answers ACCEPTING_ORDERS and that is
    // what is written: the original text is not kept.
    const Probe unset = Probe::fromJson(parse(R"({"discountType": "PERCENTAGE", "status": "busy"})"));
    QCOMPARE(dumpedText(unset.toJson().at("preset")), QString("null"));
    QCOMPARE(dumpedText(unset.toJson().at("status")), QString(R"("ACCEPTING_ORDERS")")); // a field's own reader
    // A number is not an unknown text: the own reader refuses it and the whole record fails.
    QVERIFY(readError("Probe", parse(R"({"discountType": "FIXED", "status": 3})")));
    QCOMPARE(dumpedText(unset.toJson().at("discountType")), QString(R"("PERCENTAGE")"));
}

void TestRecordRules::copyWith()
{
    const Verification v = Verification::fromJson(parse(R"({"id": 7, "verificationMode": {"label": "Email",
        "value": "EMAIL"}, "verificationType": {"label": "Sign up", "value": "SIGNUP"}, "editable": true,
        "attemptExceeded": false, "nextAttempt": "soon", "remainingAttempt": 3, "remainingResendAttempt": 2})"));

    // Takes the 3 of the original down to 2 in a copy.
    const Verification counted = v.with<&Verification::remainingAttempt>(v.remainingAttempt - 1);
    QCOMPARE(counted.remainingAttempt, 2);
    // Putting the 3 back gives a record equal to the original, which could not be if the first
    // copy had changed another field.
    QCOMPARE(counted.with<&Verification::remainingAttempt>(3), v); // nothing else changed
    QCOMPARE(v.remainingAttempt, 3);                               // the original is untouched

    // An optional field given null becomes null; one not named keeps its value.
    const Verification cleared = velto::with<&Verification::nextAttempt>(v, std::nullopt);
    QCOMPARE(cleared.nextAttempt, std::nullopt);
    // Clearing nextAttempt leaves the nested record as it was.
    QCOMPARE(cleared.verificationMode, v.verificationMode);
    QCOMPARE(v.with<&Verification::nextAttempt>(v.nextAttempt), v);
}

// The text form is for people and cannot be read back: texts have no quotes, nulls are shown, and
// fields use their C++ names. Reals change to an exponent at 1e21, while 1.2345678901234567e20 is
// still written out in full with zeros at the end.
void TestRecordRules::textForm()
{
    QCOMPARE(Location::fromJson(parse(R"({"latitude": 12.5, "longitude": 77})")).toString(),
             QStringLiteral("Location(altitude: null, latitude: 12.5, longitude: 77.0)"));
    // Whole reals past 2^53 print their shortest digits padded with zeros, not the exact binary value.
    QCOMPARE(
        recordOps("LiveLocation").text(parse(R"({"latitude": 1e21, "longitude": 1.5e-7, "speed": 100000,
                                                     "heading": 1.2345678901234567e20})")),
        QStringLiteral("LiveLocation(altitude: null, latitude: 1e+21, longitude: 1.5e-7, accuracy: null, "
                       "altitudeAccuracy: null, heading: 123456789012345670000.0, speed: 100000.0, timestamp: null)"));
    // Nested records and lists use the same form all the way down, so each Option appears with its
    // own name and fields.
    QCOMPARE(
        recordOps("EntityOption").text(parse(R"({"name": "roles", "options": [{"label": "A", "value": "a"},
                                                    {"label": "B", "value": "b"}]})")),
        QStringLiteral("EntityOption(name: roles, options: [Option(label: A, value: a), Option(label: B, value: b)])"));
    // Numbers in a raw map keep their own kind, so 1 stays 1, while the latitude 1 belongs to a
    // real field and becomes 1.0. Enumerations show type and value name, also as map keys, and the
    // time is shown after its offset was applied: 15:30 less 5:30 is 10:00 UTC.
    QCOMPARE(
        Probe::fromJson(parse(R"({"discountType": "FIXED", "at": "2024-05-01T15:30:00+05:30",
                                       "orderSequence": 2, "metadata": {"k": [1, 2.5, "x", true, null]},
                                       "pricing": {"LAB_VISIT": {"latitude": 1, "longitude": 2}},
                                       "departments": []})"))
            .toString(),
        QStringLiteral("Probe(discountType: EDiscountType.FIXED, preset: null, at: 2024-05-01 10:00:00.000Z, "
                       "order: 2, metadata: {k: [1, 2.5, x, true, null]}, "
                       "pricing: {ELabServiceType.LAB_VISIT: Location(altitude: null, latitude: 1.0, longitude: 2.0)}, "
                       "departments: [], status: EOperationalStatus.ACCEPTING_ORDERS)"));
}

void TestRecordRules::credentialsAreMaskedInDisplayOnly()
{
    // Both tokens begin with the same word, so one search of the text finds either if it leaks.
    const Json login = parse(R"({"token": "secret-access", "type": "Bearer", "refreshToken": "secret-refresh",
                                 "id": "1", "name": "n", "status": "ACTIVE"})");
    const LoginResponse r = LoginResponse::fromJson(login);
    const QString text = r.toString();
    QVERIFY2(!text.contains(u"secret"), qPrintable(text));
    QVERIFY(text.startsWith(u"LoginResponse(token: ***, type: Bearer, refreshToken: ***, id: 1,"));
    // The map made for display is masked like the text, so a screen bound to it sees only the
    // asterisks.
    QCOMPARE(r.toVariantMap().value("token").toString(), QStringLiteral("***"));
    // The JSON has to carry the real values, or a login that was written and read again would hold
    // asterisks for tokens.
    QCOMPARE(dumpedText(r.toJson().at("token")), QString(R"("secret-access")")); // JSON is unchanged
    QCOMPARE(dumpedText(r.toJson().at("refreshToken")), QString(R"("secret-refresh")"));

    const User withPassword = User::fromJson(parse(R"({"id": "u", "password": "Hunter2!"})"));
    QVERIFY(withPassword.toString().contains(u"password: ***,"));
    QVERIFY(!withPassword.toString().contains(u"Hunter2"));
    // A missing password shows as null and not as asterisks, so the text still tells whether one
    // was set.
    QVERIFY(User::fromJson(parse(R"({"id": "u"})")).toString().contains(u"password: null,"));
    QCOMPARE(dumpedText(withPassword.toJson().at("password")), QString(R"("Hunter2!")"));
}

void TestRecordRules::qmlMap()
{
    const QVariantMap user = User::fromJson(parse(R"({"id": "u", "roles": ["A"], "email": null})")).toVariantMap();
    // Each of the ten fields of User has an entry, including those that were absent from the JSON.
    QCOMPARE(user.keys().size(), 10);
    QCOMPARE(user.value("id").toString(), QStringLiteral("u"));
    QCOMPARE(user.value("roles").toList(), QVariantList{QStringLiteral("A")});
    // The entry holds a null pointer and not an invalid QVariant, because QML shows the latter as
    // undefined.
    QCOMPARE(user.value("email").metaType(), QMetaType::fromType<std::nullptr_t>()); // null in QML

    const QVariantMap probe = Probe::fromJson(parse(R"({"discountType": "FIXED", "at": "2024-05-01T10:00:00Z",
        "pricing": {"LAB_VISIT": {"latitude": 1, "longitude": 2}}})"))
                                  .toVariantMap();
    // Here an enumeration is its bare wire text, without the type name that toString puts in
    // front.
    QCOMPARE(probe.value("discountType").toString(), QStringLiteral("FIXED"));
    QCOMPARE(probe.value("at").toDateTime(), QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));
    // Maps and records become nested QVariantMaps, with enumeration keys as wire texts, so a path
    // like pricing.LAB_VISIT.longitude works; the 2 arrives as a real.
    QCOMPARE(probe.value("pricing").toMap().value("LAB_VISIT").toMap().value("longitude").toDouble(), 2.0);
}

VELTO_TEST_GUILESS_MAIN(TestRecordRules)
#include "tst_record_rules.moc"
