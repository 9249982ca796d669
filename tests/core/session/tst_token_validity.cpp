/*
 * Checks DataHelper::isValidToken with hand-built tokens and a fixed current time, so the results
 * do not depend on the clock. The helpers encode a raw payload into a token, the data rows pair it
 * with the expected answer and the start of the expected log line, and the test compares both.
 * Logged lines reach the test through a message handler, which must be installed before the first
 * row runs.
 */
#include "data_helper.h"
#include "test_main.h"

#include <QtTest>

using namespace velto;

namespace {
// The malformed exp rows use 1900000000, which lies after this moment, so they fail for their form
// and not for their age.
const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

QString part(const QByteArray &text)
{
    return QString::fromLatin1(text.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}
QString token(const QByteArray &payload)
{
    return part("{\"alg\":\"HS256\"}") + u'.' + part(payload) + QStringLiteral(".sig");
}
QByteArray expIn(qint64 seconds)
{
    return "{\"exp\":" + QByteArray::number(kNow.toSecsSinceEpoch() + seconds) + "}";
}
} // namespace

class TestTokenValidity : public QObject
{
    Q_OBJECT
    QStringList m_lines;
    static inline TestTokenValidity *s_self = nullptr;

private slots:
    void initTestCase()
    {
        s_self = this;
        // Qt takes a plain function pointer here, so the lambda cannot capture this and reaches
        // the object through s_self.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) { s_self->m_lines << m; });
    }

    void isValidToken_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("line");
        QTest::newRow("future") << token(expIn(3600)) << true << "";
        QTest::newRow("one second ahead") << token(expIn(1)) << true << "";
        // An exp equal to the current second already counts as expired.
        QTest::newRow("this second") << token(expIn(0)) << false << "";
        QTest::newRow("one second ago") << token(expIn(-1)) << false << "";
        QTest::newRow("two parts") << QStringLiteral("a.b") << false << "Invalid JWT format";
        QTest::newRow("four parts") << token(expIn(60)) + QStringLiteral(".x") << false << "Invalid JWT format";
        QTest::newRow("real exp") << token("{\"exp\":1.9E9}") << false << "Error decoding token:";
        QTest::newRow("no exp") << token("{\"sub\":\"u1\"}") << false << "Error decoding token:";
        QTest::newRow("text exp") << token("{\"exp\":\"1900000000\"}") << false << "Error decoding token:";
        QTest::newRow("payload not an object") << token("[1900000000]") << false << "Error decoding token:";
        QTest::newRow("payload not JSON") << token("exp") << false << "Error decoding token:";
        QTest::newRow("bad base64") << QStringLiteral("a.@@@@.c") << false << "Error decoding token:";
        QTest::newRow("bad utf-8") << QStringLiteral("a.") + part("{\"x\":\"\xff\"}") + QStringLiteral(".c") << false
                                   << "Error decoding token:";
        QTest::newRow("exp beyond date range")
            << token("{\"exp\":9000000000000000}") << false << "Error decoding token:";
        // 1 to 3 padding characters are added back before decoding.
        QTest::newRow("padding 1") << token(expIn(60) + " ") << true << "";
        // The payload is 20 bytes here, so its 27 base64url characters lack one '='. The 19 bytes
        // of the row above give 26 characters and lack two.
        QTest::newRow("padding 2") << token(expIn(60) + "  ") << true << "";
    }
    void isValidToken()
    {
        QFETCH(QString, token);
        QFETCH(QString, line);
        m_lines.clear();
        QTEST(DataHelper::isValidToken(token, kNow), "valid");
        if (!line.isEmpty()) {
            // A refusal for a malformed token logs exactly one line. Rows with an empty line skip
            // these checks.
            QCOMPARE(m_lines.size(), 1);
            QVERIFY2(m_lines[0].startsWith(line), qPrintable(m_lines[0]));
            // The token itself never reaches the console.
            QVERIFY(!m_lines[0].contains(token.section(u'.', 1, 1)) || token.section(u'.', 1, 1).size() < 4);
        }
    }
};

VELTO_TEST_GUILESS_MAIN(TestTokenValidity)
#include "tst_token_validity.moc"
