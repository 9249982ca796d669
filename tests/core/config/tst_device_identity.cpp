/*
 * Runs the device identifier and its encrypted storage against a real preferences file, and looks
 * at both the returned values and the raw stored text. init() points the preferences at a fresh
 * file before a test, so no test inherits an identifier or salt. The small helpers in the
 * anonymous namespace read or alter that file directly, around the classes under test. The tests
 * then go through DeviceHelper for whole identifiers and SecureStorageHelper for single steps. The
 * libcrypto test must stay first, because it depends on nothing in the process having used
 * encryption yet.
 */
#include "async_wait.h"
#include "device_helper.h"
#include "preferences.h"
#include "secure_storage_helper.h"
#include "test_main.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <nlohmann/json.hpp>

using namespace velto;

namespace {

// Lower-case hex only. The third group must start with 4, the version, and the fourth with 8, 9, a
// or b, the variant.
const QRegularExpression
    uuidV4(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));

// Opens the store anew for the read, so it follows the path that init() or a test set last.
QVariant preference(const char *key)
{
    return Preferences::open()->value(QLatin1String(key));
}

// An invalid QVariant means "remove the key". An empty string is still a valid QVariant and would
// be stored, which is why the salt removal row needs its own flag.
void setPreference(const char *key, const QVariant &value)
{
    const auto settings = Preferences::open();
    if (value.isValid())
        settings->setValue(QLatin1String(key), value);
    else
        settings->remove(QLatin1String(key));
}

// Parsed as ordered_json so that the keys keep the order they have in the stored text, which
// storedForm() compares. Text that is not JSON makes parse() throw, so call this only after a
// successful write.
nlohmann::ordered_json storedDeviceId()
{
    return nlohmann::ordered_json::parse(preference(SecureStorageHelper::deviceIdKey).toString().toStdString());
}

// Gives the decoded bytes, so sizes can be checked in bytes and not in Base64 characters. A
// missing name or a value that is not text throws.
QByteArray member(const nlohmann::ordered_json &json, const char *name)
{
    return QByteArray::fromBase64(QByteArray::fromStdString(json.at(name).get<std::string>()));
}

// Returns an empty string if the wait fails, which the UUID pattern then rejects. If the future
// ended with an exception, result() throws it again here.
QString deviceId()
{
    auto future = DeviceHelper::getDeviceId();
    if (!test::waitFor(future))
        return {};
    return future.result();
}

} // namespace

class TstDeviceIdentity : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Incremented before use: the first run gets prefs-1.ini, the next prefs-2.ini, all inside the
    // temporary directory that goes away with this object.
    int m_run = 0;

private slots:
    // Qt Test calls this before each test function and again before each data row, so rows of one
    // table do not share a store either.
    void init()
    {
        QCoreApplication::setApplicationName(QStringLiteral("VeltoProvider"));
        Preferences::setStorePath(m_dir.filePath(QStringLiteral("prefs-%1.ini").arg(++m_run)));
    }

    // The program does not link libcrypto: the first operation that needs it binds it.
    // Kept first: any earlier use in this process would have bound it already.
    void libcryptoBoundOnFirstUse()
    {
        // Looks for the library among the files mapped into this process. The name is matched
        // without its end, so a version suffix does not matter. If the maps file cannot be opened
        // the answer is false, and the last check of the test fails.
        const auto mapped = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libcrypto.so");
        };
        QVERIFY(!mapped());
        QCOMPARE(SecureStorageHelper::generateRandomSalt().size(), 64);
        QVERIFY(mapped());
    }

    void firstCallsShareOneIdentifierAndSalt()
    {
        // The three calls start before any of them is awaited, so they overlap on an empty store.
        // Awaiting one before starting the next would only test reading back a stored identifier.
        const QList<QFuture<QString>> calls{DeviceHelper::getDeviceId(), DeviceHelper::getDeviceId(),
                                            DeviceHelper::getDeviceId()};
        QList<QString> ids;
        for (const auto &call : calls) {
            QVERIFY(test::waitFor(call));
            ids << call.result();
        }
        QVERIFY2(uuidV4.match(ids.first()).hasMatch(), qPrintable(ids.first()));
        QCOMPARE(ids, QList<QString>(3, ids.first()));

        const QString salt = preference(SecureStorageHelper::saltKey).toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(salt).hasMatch(), qPrintable(salt));
        // A later call must find the stored identifier and leave the salt alone, since a new salt
        // would make the stored value unreadable.
        QCOMPARE(deviceId(), ids.first());
        QCOMPARE(preference(SecureStorageHelper::saltKey).toString(), salt);
    }

    void storedForm()
    {
        const QString id = deviceId();
        QVERIFY(!preference(SecureStorageHelper::deviceIdKey).toString().contains(id));
        const auto json = storedDeviceId();
        std::vector<std::string> keys;
        for (const auto &item : json.items())
            keys.push_back(item.key());
        QCOMPARE(keys, (std::vector<std::string>{"iv", "value"}));
        QCOMPARE(member(json, "iv").size(), 16);
        // A UUID has 36 characters. Padding fills them up to the next multiple of the 16-byte
        // block: 36 + 12 = 48.
        QCOMPARE(member(json, "value").size(), 48);
    }

    // A stored identifier that cannot be read is replaced by a new one, which then sticks.
    void unreadableIdentifierIsReplaced_data()
    {
        // The preference to damage: the identifier itself or the salt its key is derived from.
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("replacement"); // %iv, %value, %value32: the stored parts
        QTest::addColumn<bool>("remove");

        const QByteArray id = SecureStorageHelper::deviceIdKey;
        const QByteArray salt = SecureStorageHelper::saltKey;
        QTest::newRow("not JSON") << id << "not json" << false;
        QTest::newRow("JSON array") << id << R"(["%iv","%value"])" << false;
        QTest::newRow("value missing") << id << R"({"iv":"%iv"})" << false;
        QTest::newRow("iv not text") << id << R"({"iv":16,"value":"%value"})" << false;
        QTest::newRow("value not Base64") << id << R"({"iv":"%iv","value":"***"})" << false;
        QTest::newRow("iv of 8 bytes") << id << R"({"iv":"AAAAAAAAAAA=","value":"%value"})" << false;
        // The cut keeps the first 32 of 48 bytes, so the block with the last 4 characters and the
        // padding is lost.
        QTest::newRow("value cut to 32 bytes") << id << R"({"iv":"%iv","value":"%value32"})" << false;
        // This IV decodes to the right 16 bytes, so the row differs from the 8-byte one: the form
        // is correct and only the decrypted content is wrong.
        QTest::newRow("other iv") << id << R"({"iv":"AAAAAAAAAAAAAAAAAAAAAA==","value":"%value"})" << false;
        QTest::newRow("salt removed") << salt << QString() << true;
        // A well-formed salt of 64 hex digits that leads to a different key, while the stored
        // identifier stays untouched.
        QTest::newRow("salt replaced") << salt << QString(64, QLatin1Char('f')) << false;
    }

    void unreadableIdentifierIsReplaced()
    {
        QFETCH(QByteArray, key);
        QFETCH(QString, replacement);
        QFETCH(bool, remove);

        const QString first = deviceId();
        const auto json = storedDeviceId();
        // %value32 must be replaced before %value. In the other order "%value32" would become the
        // full value followed by "32", and the row would no longer test a cut value.
        replacement.replace(QLatin1String("%iv"), QString::fromStdString(json.at("iv")))
            .replace(QLatin1String("%value32"), QString::fromLatin1(member(json, "value").left(32).toBase64()))
            .replace(QLatin1String("%value"), QString::fromStdString(json.at("value")));
        setPreference(key.constData(), remove ? QVariant() : QVariant(replacement));
        // Checked before deviceId() is called again, because that call stores a new identifier
        // over the damaged one.
        QCOMPARE(test::await(SecureStorageHelper::readEncrypted()), std::nullopt);

        const QString second = deviceId();
        QVERIFY(uuidV4.match(second).hasMatch());
        QVERIFY(second != first);
        QCOMPARE(deviceId(), second);
    }

    void twoWritesDiffer()
    {
        const QString id = QStringLiteral("5f0c7e9e-8f4b-4c1e-9a57-0d6b2f3c4a1d");
        QList<nlohmann::ordered_json> stored;
        for (int i = 0; i < 2; ++i) {
            auto write = SecureStorageHelper::writeEncrypted(id);
            QVERIFY(test::waitFor(write));
            stored << storedDeviceId();
            QCOMPARE(test::await(SecureStorageHelper::readEncrypted()), std::optional<QString>(id));
        }
        // With the same key and IV, counter mode gives the same output for the same text, so a
        // fresh IV per write is what makes the two values differ.
        QVERIFY(stored[0]["iv"] != stored[1]["iv"]);
        QVERIFY(stored[0]["value"] != stored[1]["value"]);
    }

    // Fixed vectors: the cipher is AES-256-CTR (NIST SP 800-38A, F.5.5) plus one full
    // padding block, and the key text's form never changes between releases.
    void cipherAndKeyVectors()
    {
        const QByteArray key = QByteArray::fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
        // The last byte is ff, so the step to the second block carries into the byte before it:
        // ...feff becomes ...ff00.
        const QByteArray counter = QByteArray::fromHex("f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");
        const QByteArray plain = QByteArray::fromHex(
            "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
            "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
        const QByteArray expected = QByteArray::fromHex(
            "601ec313775789a5b7a7f504bbf3d228f443e3ca4d62b59aca84e990cacaf5c5"
            "2b0930daa23de94ce87017ba2d84988ddfc9c58db67aada613c2dd08457941a6");
        const QByteArray cipher = SecureStorageHelper::encrypt(key, counter, plain);
        // The 64 bytes of plain text already fill four blocks, and a whole block of padding is
        // still added: 64 + 16 = 80. The vector covers only the first 64, hence left(64) below.
        QCOMPARE(cipher.size(), 80);
        QCOMPARE(cipher.left(64).toHex(), expected.toHex());
        QCOMPARE(SecureStorageHelper::decrypt(key, counter, cipher), std::optional<QByteArray>(plain));

        // The salt is normally random, so it is fixed here before the key is derived. The result
        // is 64 hex digits, or 32 bytes, the key length of AES-256.
        setPreference(SecureStorageHelper::saltKey, QString(64, QLatin1Char('0')));
        QCOMPARE(test::await(SecureStorageHelper::_getKey()).toHex(),
                 QByteArray("83c75b2005add388720bb15394c31881025d019f585d32ae5fcff18d8cc0d81e"));
    }

    void unwritableStoreFailsTheCaller()
    {
        // /dev/null is not a directory, so no file can be created beneath it. Reading then reports
        // no identifier, while getDeviceId() has to store one and its future ends with an
        // exception that result() rethrows.
        Preferences::setStorePath(QStringLiteral("/dev/null/prefs.ini"));
        QCOMPARE(test::await(SecureStorageHelper::readEncrypted()), std::nullopt);
        auto id = DeviceHelper::getDeviceId();
        QVERIFY(test::waitFor(id));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, id.result());
    }
};

VELTO_TEST_GUILESS_MAIN(TstDeviceIdentity)
#include "tst_device_identity.moc"
