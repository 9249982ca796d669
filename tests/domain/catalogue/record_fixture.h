#pragma once

// What the catalogue and lab record tests share: their fixture files and the round
// trip of a fixture through a record's reader and writers.

#include "../record_ops.h"

#include <QFile>
#include <QTest>

namespace velto::test {

// A JSON object of tests/data, e.g. "catalogue/records.json"; empty when missing.
inline Json dataFile(const char *relativePath)
{
    QFile file(QStringLiteral(VELTO_TEST_DATA_DIR "/") + QLatin1String(relativePath));
    if (!file.open(QIODevice::ReadOnly))
        return Json::object();
    return Json::parse(file.readAll().toStdString());
}

inline QByteArray dumped(const Json &value)
{
    return QByteArray::fromStdString(value.dump());
}

// The fixtures hold every key in declaration order and reals in real form, so both
// writers must give back exactly the same text, and the record must read back equal.
inline void checkRoundTrip(const RecordOps &ops, const QString &record, const QByteArray &json)
{
    QVERIFY2(ops.readWrite, "no such record");
    const Json in = Json::parse(json.constData());
    QCOMPARE(dumped(ops.readWrite(in)), json);
    QCOMPARE(QByteArray::fromStdString(ops.jsonText(in)), json);
    QVERIFY(ops.stable(in));
    QVERIFY(ops.text(in).startsWith(record + u'('));
}

// Reads `in` with the record, expecting the read to fail with a message that starts
// with `message`.
inline void checkReadFails(const RecordOps &ops, const Json &in, const QByteArray &message)
{
    try {
        ops.readWrite(in);
        QFAIL("the read did not fail");
    } catch (const ReadError &e) {
        QVERIFY2(QByteArray::fromStdString(e.message()).startsWith(message), e.what());
    }
}

} // namespace velto::test
