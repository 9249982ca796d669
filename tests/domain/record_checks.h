#pragma once

// The checks that every record test of a business area runs on its fixture file and its
// table of singled-out cases.

#include "record_ops.h"

#include <QFile>
#include <QTest>

namespace velto::test {

// A fixture file under tests/data, one record name to one JSON object.
inline Json loadFixtures(const char *relativePath)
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

inline const RecordOps &opsIn(const QHash<QString, RecordOps> &all, const QString &name)
{
    static const RecordOps none;
    const auto it = all.constFind(name);
    return it == all.cend() ? none : *it;
}

// One row per record of the fixture file.
inline void addFixtureRows(const Json &all)
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("json");
    for (const auto &[name, value] : all.items())
        QTest::newRow(name.c_str()) << QString::fromStdString(name) << dumped(value);
}

// The fixtures hold every key in declaration order and reals in real form, so the
// writers give back the same text; a second read gives an equal record.
inline void checkRoundTrip(const RecordOps &ops, const QString &record, const QByteArray &json)
{
    QVERIFY2(ops.readWrite, "no such record");
    const Json in = Json::parse(json.constData());
    QCOMPARE(dumped(ops.readWrite(in)), json);
    QCOMPARE(QByteArray::fromStdString(ops.jsonText(in)), json);
    QVERIFY(ops.stable(in));
    QVERIFY(ops.text(in).startsWith(record + u'('));
}

// `written` empty: the read fails.
inline void checkSingledOut(const RecordOps &ops, const QByteArray &json, const QByteArray &written)
{
    QVERIFY2(ops.readWrite, "no such record");
    const Json in = Json::parse(json.constData());
    if (written.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(ReadError, ops.readWrite(in));
        return;
    }
    QCOMPARE(dumped(ops.readWrite(in)), written);
    QCOMPARE(QByteArray::fromStdString(ops.jsonText(in)), written);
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
