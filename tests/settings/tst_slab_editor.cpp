// The fee-slab editor of both chains against the stub backend: the checks of one edit and
// of the whole chain, the default rows, removal and its renumbering, the refused save
// after a failed load, and the bodies the saves send.

#include "session_harness.h"
#include "slab_editor_controller.h"
#include "test_main.h"
#include "widget_helper.h"

#include <nlohmann/json.hpp>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {

const QString kLab = QStringLiteral("LAB-S");
const QString kDistancePath = QStringLiteral("/svc/orderConfig/labDistanceFee/LAB-S");
const QString kCartPath = QStringLiteral("/svc/cartValueFee/LAB-S");

using Kind = SlabEditorController::Kind;

// "0-5,5-10" as slabs named A, B, ... of the chain's kind.
QByteArray slabsJson(Kind kind, const QString &bands)
{
    // Made an array explicitly: a default Json is null, and an empty chain would then be served as
    // "null" instead of "[]".
    Json list = Json::array();
    if (!bands.isEmpty()) {
        const QStringList parts = bands.split(u',');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const double from = parts[i].section(u'-', 0, 0).toDouble();
            const double to = parts[i].section(u'-', 1, 1).toDouble();
            // Letters follow the order in `bands`, not the order of the distances or amounts:
            // "5-10,0-5" names the 5-10 slab A and the 0-5 slab B. That is how the tests can tell
            // whether the controller sorted the chain.
            const std::string name(1, char('A' + i));
            Json slab{{"id", "s" + std::to_string(i + 1)}, {"labId", "LAB-S"}, {"slabName", name}};
            slab[kind == Kind::Distance ? "fromDistance" : "fromAmount"] = from;
            slab[kind == Kind::Distance ? "toDistance" : "toAmount"] = to;
            slab["fee"] = 10.0 * double(i);
            slab["priority"] = i + 1;
            slab["active"] = true;
            if (kind == Kind::CartValue)
                slab["serviceType"] = "HOME_COLLECTION";
            list.push_back(slab);
        }
    }
    return QByteArray::fromStdString(list.dump());
}

// Argument 0 of toastRequested is the text, argument 1 its kind, such as "error". With no toast
// yet this gives a null string, which compares equal to "", so a row expecting "" checks that
// nothing was shown.
QString lastToast(const QSignalSpy &spy)
{
    return spy.isEmpty() ? QString() : spy.last().at(0).toString();
}

} // namespace

// One harness and its stub serve the tests in turn. A reply registered with on() stays until
// another replaces it, so each test first sets the replies it needs, mostly through editor(),
// which also loads the chain. The tests then act on the controller and watch three things: its
// slabs and change count, the toasts of the shared WidgetHelper, and the requests the stub
// recorded.
class TestSlabEditor : public QObject
{
    Q_OBJECT

    test::SessionHarness m_h;

    QString path(Kind kind) const { return kind == Kind::Distance ? kDistancePath : kCartPath; }

    // The body of the last save sent to `to`, or "" when none was sent.
    QByteArray savedBody(const QString &to) const
    {
        const auto sent = m_h.stub.requestsTo(to);
        // Searched from the newest back, and by method, because load and save use the same path:
        // after a good save the reload puts a GET behind the PUT.
        for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
            if (it->method == "PUT")
                return it->body;
        }
        return {};
    }

    void serve(Kind kind, const QString &bands)
    {
        // The stub holds fixed replies, not a chain: after a save it accepted, a reload still
        // returns `bands`. What was saved can therefore be checked only in the PUT body, through
        // savedBody.
        m_h.stub.on("GET", path(kind), test::StubReply::json(slabsJson(kind, bands)));
        m_h.stub.on("PUT", path(kind), test::StubReply::json(R"({"success":true,"message":"Fees saved","data":null})"));
    }

    // An editor of the chain, loaded from the stub with `bands`.
    std::unique_ptr<SlabEditorController> editor(Kind kind, const QString &bands)
    {
        // The order matters. setLabId starts the load, so the replies, the kind that picks the
        // path and the spy must be in place before it.
        serve(kind, bands);
        auto c = std::make_unique<SlabEditorController>();
        c->setKind(kind);
        QSignalSpy loaded(c.get(), &SlabEditorController::loadedChanged);
        c->setLabId(kLab);
        // On failure QVERIFY does a plain return, which wouldn't compile in a function that
        // returns a pointer, hence the void lambda. After a timeout the test is marked failed and
        // the caller still gets the controller.
        [&] { QVERIFY(loaded.wait(5000)); }();
        return c;
    }

    static QStringList bandsOf(const SlabEditorController &c)
    {
        QStringList out;
        for (const Slab &s : c.slabs()->slabs())
            out << QStringLiteral("%1:%2-%3").arg(s.name).arg(s.from).arg(s.to);
        return out;
    }

private slots:
    void initTestCase() { m_h.start({}); }
    void cleanupTestCase() { m_h.finish(); }
    void init() { m_h.stub.clearRequests(); }

    void loadSortsAndShowsOneDecimal()
    {
        serve(Kind::Distance, QStringLiteral("5-10,0-5"));
        SlabEditorController c;
        // Attached before the load, so that the tester sees the model change from empty to filled
        // and reports a broken signal order as a test failure.
        QAbstractItemModelTester tester(c.slabs(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(&c, &SlabEditorController::loadedChanged);
        c.setLabId(kLab);
        QVERIFY(loaded.wait(5000));
        QCOMPARE(bandsOf(c), (QStringList{"B:0-5", "A:5-10"}));
        const SlabRow &first = c.slabs()->at(0);
        QCOMPARE(first.fromText, QStringLiteral("0.0"));
        QCOMPARE(first.toText, QStringLiteral("5.0"));
        QCOMPARE(first.feeText, QStringLiteral("10.0"));
        QCOMPARE(c.changeCount(), 0);
    }

    // Checks of the whole chain, run by Save before anything is sent.
    void chainChecks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("bands");
        QTest::addColumn<QString>("message"); // "" when the chain is sound

        QTest::newRow("distance touching") << int(Kind::Distance) << "0-5,5-10"
                                           << "";
        QTest::newRow("distance gap") << int(Kind::Distance) << "0-5,6-10"
                                      << "Gap between slabs: A ends at 5.0km but B starts at 6.0km";
        QTest::newRow("distance overlap") << int(Kind::Distance) << "0-5,4-10"
                                          << "Slabs overlap: A (0.0-5.0) and B (4.0-10.0)";
        QTest::newRow("distance first slab above 0 is only noted") << int(Kind::Distance) << "2-5,5-10"
                                                                   << "";
        // Cart bands include both ends and are read in steps of one rupee, so 1000 follows
        // directly on 999. A difference above 0 and up to 1 is accepted.
        QTest::newRow("cart closed bands") << int(Kind::CartValue) << "0-999,1000-1999"
                                           << "";
        // The same shared bound that distance slabs need is an overlap here, because an amount of
        // 999 would belong to both slabs.
        QTest::newRow("cart shared end overlaps") << int(Kind::CartValue) << "0-999,999-1999"
                                                  << "Slabs overlap: A (₹0-₹999) and B (₹999-₹1999)";
        QTest::newRow("cart gap") << int(Kind::CartValue) << "0-999,1001-1999"
                                  << "Gap between slabs: A ends at ₹999 but B starts at ₹1001";
        QTest::newRow("cart fractional end within one") << int(Kind::CartValue) << "0-999.5,1000-1999"
                                                        << "";
        QTest::newRow("cart first slab") << int(Kind::CartValue) << "100-999"
                                         << "First slab must start from 0";
        // This chain breaks two rules, starting at 100 and leaving a gap after 999. The gap is
        // what gets reported, so the neighbours are compared before the start of the first slab is
        // judged.
        QTest::newRow("cart gap before first slab") << int(Kind::CartValue) << "100-999,1500-1999"
                                                    << "Gap between slabs: A ends at ₹999 but B starts at ₹1500";
    }
    void chainChecks()
    {
        QFETCH(int, kind);
        QFETCH(QString, bands);
        QFETCH(QString, message);
        auto c = editor(Kind(kind), bands);
        QVERIFY(c);
        // Toggling A switches it off, and the messages expected above still name A: an inactive
        // slab takes part in the checks of the chain like an active one.
        c->toggleActive(0); // something to save
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->save();
        // A sound chain goes to the stub and its toast comes later through the event loop, hence
        // the retry. A refused one is answered inside save(), so its checks need no wait.
        if (message.isEmpty()) {
            QTRY_COMPARE(lastToast(toasts), QStringLiteral("Fees saved"));
        } else {
            QCOMPARE(lastToast(toasts), QStringLiteral("Exception: ") + message);
            QCOMPARE(toasts.last().at(1).toString(), QStringLiteral("error"));
            QVERIFY(!c->saving());
            QCOMPARE(c->changeCount(), 1);
        }
        const auto sent = m_h.stub.requestsTo(path(Kind(kind)));
        QCOMPARE(std::count_if(sent.begin(), sent.end(), [](const auto &r) { return r.method == "PUT"; }),
                 message.isEmpty() ? 1 : 0);
    }

    void noSlabIsRefused_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("distance") << int(Kind::Distance) << "At least one distance slab must be configured";
        QTest::newRow("cart") << int(Kind::CartValue) << "At least one cart value slab must be configured";
    }
    void noSlabIsRefused()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        auto c = editor(Kind(kind), QString());
        QVERIFY(c);
        // Calls the check directly, so the message comes without the "Exception: " that save()
        // puts in front of it in chainChecks.
        QCOMPARE(c->validateSlabs(), message);
    }

    // One card's texts, applied as they are typed.
    void editChecks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message"); // the snack bar; the slab changes only without an error
        QTest::addColumn<bool>("accepted");

        // A already ends at 5, so the value doesn't change, yet the accepted edit counts as a
        // change. Distance edits that succeed show no toast; the cart ones show "Slab updated".
        QTest::newRow("distance end meets next start") << int(Kind::Distance) << "to"
                                                       << "5"
                                                       << "" << true;
        QTest::newRow("distance one km into the next") << int(Kind::Distance) << "to"
                                                       << "6"
                                                       << "Slab overlaps with 'B'" << false;
        QTest::newRow("distance cleared start") << int(Kind::Distance) << "from"
                                                << ""
                                                << "Invalid number format" << false;
        QTest::newRow("distance end not above start") << int(Kind::Distance) << "to"
                                                      << "0"
                                                      << "To distance must be greater than from distance" << false;
        QTest::newRow("distance empty name kept") << int(Kind::Distance) << "name"
                                                  << ""
                                                  << "" << true;
        QTest::newRow("cart end at next start") << int(Kind::CartValue) << "to"
                                                << "1000"
                                                << "Slab overlaps with 'B'" << false;
        // 998 leaves a difference of 2 before 1000, the same that save() refuses in "cart gap". A
        // single edit isn't checked for gaps, so the user can pass through such a state while
        // changing several slabs.
        QTest::newRow("cart end below next start") << int(Kind::CartValue) << "to"
                                                   << "998"
                                                   << "Slab updated" << true;
        QTest::newRow("cart blank name") << int(Kind::CartValue) << "name"
                                         << "   "
                                         << "Slab name cannot be empty" << false;
        QTest::newRow("cart name trimmed") << int(Kind::CartValue) << "name"
                                           << "  Small  "
                                           << "Slab updated" << true;
        QTest::newRow("cart end not above start") << int(Kind::CartValue) << "to"
                                                  << "0"
                                                  << "To amount must be greater than from amount" << false;
    }
    void editChecks()
    {
        QFETCH(int, kind);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(bool, accepted);
        auto c = editor(Kind(kind),
                        kind == int(Kind::Distance) ? QStringLiteral("0-5,5-10") : QStringLiteral("0-999,1000-1999"));
        QVERIFY(c);
        const Slab before = c->slabs()->at(0).slab;
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        // A number goes into the slab, or is refused, within editText. For a name the test also
        // calls submitName before it looks at the result.
        c->editText(0, field, text);
        if (field == u"name")
            c->submitName(0);
        QCOMPARE(lastToast(toasts), message);
        const SlabRow &row = c->slabs()->at(0);
        // The field keeps what was typed, accepted or not.
        QCOMPARE(field == u"name" ? row.nameText : field == u"from" ? row.fromText : row.toText, text);
        if (accepted) {
            QCOMPARE(c->changeCount(), 1);
            QVERIFY(c->slabs()->data(c->slabs()->index(0), SlabListModel::ChangedRole).toBool());
            if (field == u"name")
                QCOMPARE(row.slab.name, text.trimmed());
            else
                QCOMPARE(row.slab.to, text.toDouble());
        } else {
            QCOMPARE(c->changeCount(), 0);
            QCOMPARE(row.slab.name, before.name);
            QCOMPARE(row.slab.from, before.from);
            QCOMPARE(row.slab.to, before.to);
        }
    }

    void numberFieldsKeepDigitsAndOnePoint_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // All three rows keep the part before the first character that doesn't fit. The second
        // point ends "12.5.1" at "12.5", and the sign ends "-3" at once, leaving nothing rather
        // than 3.
        QTest::newRow("second point") << "12.5.1"
                                      << "12.5";
        QTest::newRow("sign") << "-3"
                              << "";
        QTest::newRow("letters after digits") << "7km"
                                              << "7";
    }
    void numberFieldsKeepDigitsAndOnePoint()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        auto c = editor(Kind::Distance, QStringLiteral("0-5"));
        QVERIFY(c);
        QCOMPARE(c->editText(0, QStringLiteral("fee"), typed), kept);
        QCOMPARE(c->slabs()->at(0).feeText, kept);
    }

    void addDefaults_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("first"); // name, from, to, fee texts
        QTest::addColumn<QStringList>("second");
        // A new distance slab starts where the last one ends and is 5 wide: 0 to 5, then 5 to 10.
        // Its name takes its position, its fee is 0.
        QTest::newRow("distance") << int(Kind::Distance) << QStringList{"Slab 1", "0.0", "5.0", "0.0"}
                                  << QStringList{"Slab 2", "5.0", "10.0", "0.0"};
        // A new cart slab starts one above the last end, 999 + 1 = 1000, and ends 999 higher at
        // 1999. Its name is built from the bounds, with "Below" for the one that starts at 0, and
        // the fee is 50.
        QTest::newRow("cart") << int(Kind::CartValue) << QStringList{"Below ₹1000", "0", "999", "50"}
                              << QStringList{"₹1000-₹1999", "1000", "1999", "50"};
    }
    void addDefaults()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        auto c = editor(Kind(kind), QString());
        QVERIFY(c);
        c->addSlab();
        c->addSlab();
        const QList<QStringList> expected{first, second};
        for (int i = 0; i < 2; ++i) {
            const SlabRow &row = c->slabs()->at(i);
            QCOMPARE((QStringList{row.nameText, row.fromText, row.toText, row.feeText}), expected[i]);
            QCOMPARE(row.slab.name, expected[i][0]);
            QCOMPARE(row.slab.priority, std::optional<qint64>(i + 1));
            QVERIFY(row.slab.active);
            QVERIFY(!row.slab.id);
        }
        QCOMPARE(c->slabs()->at(0).slab.serviceType, kind == int(Kind::CartValue)
                                                         ? std::optional<QString>(QStringLiteral("HOME_COLLECTION"))
                                                         : std::nullopt);
        QCOMPARE(c->changeCount(), 2);
        QCOMPARE(c->validateSlabs(), QString());
    }

    void removeRenumbersAndKeepsOneSlab()
    {
        auto c = editor(Kind::Distance, QStringLiteral("0-5,5-10,10-20"));
        QVERIFY(c);
        // Removing B leaves its 5-10 open: the neighbours keep their bounds, and only the priority
        // of C moves, from 3 to 2.
        c->removeSlab(1);
        QCOMPARE(bandsOf(*c), (QStringList{"A:0-5", "C:10-20"}));
        QCOMPARE(c->slabs()->at(0).slab.priority, std::optional<qint64>(1));
        QCOMPARE(c->slabs()->at(1).slab.priority, std::optional<qint64>(2));
        QCOMPARE(c->slabs()->data(c->slabs()->index(1), SlabListModel::PositionRole).toInt(), 2);
        QCOMPARE(c->changeCount(), 2);
        c->removeSlab(0);
        c->removeSlab(0); // the last one stays
        QCOMPARE(bandsOf(*c), QStringList{"C:10-20"});
    }

    void changeSetIsKeyedByName()
    {
        auto c = editor(Kind::Distance, QStringLiteral("0-5,5-10"));
        QVERIFY(c);
        c->toggleActive(0);
        c->toggleActive(0); // back on, still counted
        // Changes are gathered as a set of slabs, not worked out against the loaded values: two
        // toggles of A count once, and restoring its state doesn't take it out.
        QCOMPARE(c->changeCount(), 1);
        c->editText(0, QStringLiteral("name"), QStringLiteral("Near"));
        c->submitName(0);
        QCOMPARE(c->changeCount(), 2); // "A" stays beside "Near"
    }

    // A failed load leaves only what the user adds; saving that would replace the lab's
    // whole chain on the server, so Save waits for a load that succeeded.
    void saveIsRefusedAfterFailedLoad()
    {
        m_h.stub.on("GET", kDistancePath, test::StubReply::json("{}", 500));
        SlabEditorController c;
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        QSignalSpy loading(&c, &SettingsSection::loadingChanged);
        c.setLabId(kLab);
        // loadingChanged comes twice, when the load starts and when it ends. Asking for both
        // emissions makes sure the load has run and not merely that it hasn't begun.
        QTRY_VERIFY(!c.loading() && loading.size() == 2);
        QCOMPARE(lastToast(toasts), QStringLiteral("Error fetching distance fees: Exception: Error fetching data"));
        QVERIFY(!c.loaded());
        c.addSlab();
        QCOMPARE(c.changeCount(), 1);
        c.save();
        QCOMPARE(toasts.last().at(1).toString(), QStringLiteral("error"));
        QVERIFY(!c.saving());
        // Gives the event loop time to deliver a PUT if save() had sent one; without the wait the
        // body would be empty in either case.
        QTest::qWait(50);
        QVERIFY(savedBody(kDistancePath).isEmpty());

        // Once a load succeeds the same edits save.
        serve(Kind::Distance, QString());
        QSignalSpy loaded(&c, &SlabEditorController::loadedChanged);
        c.load();
        QVERIFY(loaded.wait(5000));
        c.addSlab();
        c.save();
        QTRY_VERIFY(savedBody(kDistancePath).contains("\"Slab 1\""));
    }

    void saveSendsTheWholeChain_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("bands");
        QTest::addColumn<QByteArray>("body");
        // Loading sorts the slabs but leaves their priorities: B comes first and still has 2.
        // toggleActive(1) therefore hits A. The added slab goes from 10 to 15 with priority 3, and
        // its id and labId are sent as null.
        QTest::newRow("distance")
            << int(Kind::Distance) << "5-10,0-5"
            << QByteArray(
                   R"({"slabs":[)"
                   R"({"id":"s2","labId":"LAB-S","slabName":"B","fromDistance":0.0,"toDistance":5.0,"fee":10.0,"priority":2,"active":true},)"
                   R"({"id":"s1","labId":"LAB-S","slabName":"A","fromDistance":5.0,"toDistance":10.0,"fee":0.0,"priority":1,"active":false},)"
                   R"({"id":null,"labId":null,"slabName":"Slab 3","fromDistance":10.0,"toDistance":15.0,"fee":0.0,"priority":3,"active":true}]})");
        QTest::newRow("cart")
            << int(Kind::CartValue) << "1000-1999,0-999"
            << QByteArray(
                   R"({"slabs":[)"
                   R"({"id":"s2","labId":"LAB-S","slabName":"B","fromAmount":0.0,"toAmount":999.0,"fee":10.0,"priority":2,"active":true,"serviceType":"HOME_COLLECTION"},)"
                   R"({"id":"s1","labId":"LAB-S","slabName":"A","fromAmount":1000.0,"toAmount":1999.0,"fee":0.0,"priority":1,"active":false,"serviceType":"HOME_COLLECTION"},)"
                   R"({"id":null,"labId":null,"slabName":"₹2000-₹2999","fromAmount":2000.0,"toAmount":2999.0,"fee":50.0,"priority":3,"active":true,"serviceType":"HOME_COLLECTION"}],)"
                   R"("serviceType":"HOME_COLLECTION"})");
    }
    void saveSendsTheWholeChain()
    {
        QFETCH(int, kind);
        QFETCH(QString, bands);
        QFETCH(QByteArray, body);
        auto c = editor(Kind(kind), bands);
        QVERIFY(c);
        c->toggleActive(1);
        c->addSlab();
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->save();
        QVERIFY(c->saving());
        QTRY_VERIFY(!c->saving());
        QCOMPARE(lastToast(toasts), QStringLiteral("Fees saved"));
        // Parsing makes the layout irrelevant, and 0 equals 0.0. The order of the keys still
        // counts, because an ordered_json object compares as a sequence.
        QCOMPARE(Json::parse(savedBody(path(Kind(kind))).toStdString()), Json::parse(body.toStdString()));
        QCOMPARE(c->changeCount(), 0);
        // The chain is read again from the server.
        QTRY_COMPARE(m_h.stub.requestsTo(path(Kind(kind))).last().method, QByteArray("GET"));
    }

    void refusedSaveKeepsTheChanges()
    {
        auto c = editor(Kind::Distance, QStringLiteral("0-5"));
        QVERIFY(c);
        // Has to follow editor(), whose serve() registers a PUT that succeeds; the later reply
        // replaces it.
        m_h.stub.on("PUT", kDistancePath,
                    test::StubReply::json(R"({"success":false,"message":"Slabs are locked","data":null})"));
        c->toggleActive(0);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        c->save();
        QTRY_COMPARE(lastToast(toasts), QStringLiteral("Slabs are locked"));
        QVERIFY(!c->saving());
        QCOMPARE(c->changeCount(), 1);
    }
};

// Q_OBJECT is used in a class declared in this .cpp, so its moc output is included here, after the
// class is complete.
VELTO_TEST_GUILESS_MAIN(TestSlabEditor)
#include "tst_slab_editor.moc"
