// The order page's information cards: the creation line, origin chips, the header's
// chips and reason, the patient's rows and contact links, directions, the tests card;
// then the order page offscreen with every card showing the demo order's data.

#include "data_helper.h"
#include "find_named.h"
#include "fonts.h"
#include "icon_helper.h"
#include "order/lab_order_api.h"
#include "order_address_card_controller.h"
#include "order_card_format.h"
#include "order_header_widget_controller.h"
#include "order_origin_helper.h"
#include "order_patient_card_controller.h"
#include "order_tests_card_controller.h"
#include "test_main.h"
#include "theme.h"
#include "uiconfig_resolver.h"
#include "widget_helper.h"

#include "order_harness.h"
#include "order_views.h"
#include "recording_launcher.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

#include <memory>

using namespace velto;
using Json = nlohmann::ordered_json;

namespace {

// The smallest test order has no address of its own, so the address tests patch this one in. Its
// formatted address is the text that navigate() expects the card to show.
const Json kAddress{{"formattedAddress", "1 MG Road"}, {"areaLocality", "MG Road"}, {"countryCode", "IN"}};

// The smallest order, then the patch on top.
LabOrderItem orderWith(const Json &patch)
{
    // The patch is applied with JSON merge rules: nested objects are merged key by key, arrays are
    // replaced whole, and a null value removes the key. Patching {"patient":{"name":"A"}}
    // therefore keeps the fixture's other patient fields, while patching "items" drops whatever
    // list was there. An empty patch returns the fixture unchanged.
    QFile file(QStringLiteral(VELTO_TEST_DATA_DIR "/orders/order_minimal.json"));
    // QVERIFY expands to a plain return, which does not compile in a function that returns a
    // value, so a missing fixture ends the whole run here instead of failing one test.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("order fixture missing");
    Json order = Json::parse(file.readAll().toStdString());
    // The merge works on the JSON before parsing, so every patched field goes through the same
    // fromJson path as received data.
    order.merge_patch(patch);
    return LabOrderItem::fromJson(order);
}

// Builds one entry for an order's "allowedActions". The tests vary the code, the enabled flag and
// the payload; the other fields are fixed filler, whatever the code is. The payload defaults to
// JSON null, which survives the merge in orderWith because it sits inside an array, where nulls
// are copied and not treated as removals.
Json action(const char *code, bool enabled, Json payload = nullptr)
{
    return Json{{"action", code},
                {"targetScope", "PROVIDER"},
                {"label", code},
                {"icon", "phone"},
                {"color", "PRIMARY"},
                {"actionType", "CALL"},
                {"category", "COMMUNICATION"},
                {"payload", payload},
                {"enabled", enabled},
                {"displayOrder", 1}};
}

// Reads the glyph out of a row's QVariant, as QML would receive it, and gives its code point as
// lowercase hex without a prefix, so it can be compared with plain strings such as "e468". A
// variant holding another type gives a default-constructed glyph, so the comparison fails instead
// of crashing.
QString glyphOf(const QVariant &icon)
{
    return QString::number(icon.value<IconGlyph>().codePoint, 16);
}

QString hex(const IconGlyph &glyph)
{
    return QString::number(glyph.codePoint, 16);
}

} // namespace

// Tests at two levels. Most slots fill a card controller directly from orderWith() and read its
// properties; the page slots open the real order page in m_page and look items up by object name.
// Links go to m_launcher instead of the system, and toasts are watched through signal spies on
// WidgetHelper. The launcher, the page and the theme are shared by all slots, so cleanup() puts
// them back after every test row.
class TestOrderCards : public QObject
{
    Q_OBJECT

    test::OrderHarness m_h;
    // Keeps every link it is offered and, separately, those it accepted. Setting accepts to false
    // makes opening fail, which is how the error toasts are reached.
    test::RecordingUrlLauncher m_launcher;
    test::ViewWindow m_page;

    QObject *find(const QString &name) const { return m_page.find(name); }
    QQuickItem *item(const QString &name) const { return m_page.item(name); }
    QString text(const QString &name) const { return m_page.text(name); }
    bool shown(const QString &name) const { return m_page.shown(name); }
    // Collects the text of every visible item with this name, for names that repeat on the page,
    // such as section titles and test names. The walk goes parent first and then children in
    // order, so the result follows the item tree and the first entry can be compared with the
    // order's first item.
    QStringList texts(const QString &name) const
    {
        QStringList out;
        // The type is spelled out as std::function because the lambda calls itself, which a lambda
        // held in an auto variable cannot do by name.
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
            // isVisible() is false when a parent is hidden too, so texts inside a hidden card are
            // left out although the items still exist.
            if (at->objectName() == name && at->isVisible())
                out << at->property("text").toString();
            for (QQuickItem *child : at->childItems())
                walk(child);
        };
        walk(m_page.window()->contentItem());
        return out;
    }
    void openOrder(const QString &orderId, int width, int height = 900)
    {
        // Void, like click(), because QVERIFY needs a function without a return value.
        QVERIFY(test::openOrderPage(m_page, orderId, width, height));
    }
    // Scrolls the page until the item shows, then clicks its middle.
    void click(QQuickItem *target)
    {
        QVERIFY(target);
        QQuickItem *page = item("orderContent");
        QVERIFY(page);
        // The position is taken relative to the scrolled content and not the window, so it does
        // not depend on how far the page is already scrolled.
        const qreal y = target->mapToItem(page->property("contentItem").value<QQuickItem *>(), QPointF(0, 0)).y();
        // Leaves the target 40 pixels below the top of the view: an item at 600 scrolls the
        // content to 560. An item within the first 40 pixels would give a negative offset, so that
        // is held at 0.
        page->setProperty("contentY", qMax<qreal>(0, y - 40));
        // The mouse event goes to window coordinates, so the click waits until the target's top
        // and bottom both lie inside the window. Clicking earlier could hit whatever is at that
        // place before the scroll has settled.
        QTRY_VERIFY(target->mapToScene(QPointF(0, 0)).y() >= 0 &&
                    target->mapToScene(QPointF(0, target->height())).y() <= m_page.window()->height());
        QTest::mouseClick(m_page.window(), Qt::LeftButton, {},
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }
    // Fetches the order through the API, waiting for the answer, so the page tests compare against
    // the demo data itself and need no second copy of its values. The order has to exist, as the
    // result is dereferenced directly.
    LabOrderItem demoOrder(const QString &id)
    {
        return *test::await(LabOrderApi().getLabOrder(QStringLiteral("LAB-001"), id)).data;
    }

private slots:
    void initTestCase()
    {
        m_h.startPages();
        // From here on links are recorded and no phone, message or map application is started by
        // the tests.
        UrlLauncher::setInstance(&m_launcher);
    }
    void cleanupTestCase()
    {
        m_page.close();
        // The launcher is a member of this test object, so the global pointer to it is taken back
        // before the object goes away.
        UrlLauncher::setInstance(nullptr);
        m_h.finishSession();
    }
    // Qt Test runs this after every test function and every data row, also after a failed one, so
    // no row sees the links, theme or page of the one before. screenshots() also calls it by hand
    // between pictures.
    void cleanup()
    {
        m_page.close();
        // Assigns a fresh value to the same object, which empties the recorded links and resets
        // accepts. The address stays the same, so the pointer given to setInstance in initTestCase
        // remains valid.
        m_launcher = test::RecordingUrlLauncher();
        Theme::instance()->setTheme(Theme::Light);
    }

    // Whole 24-hour periods, not calendar days (the tests run in UTC).
    void createdAt_data()
    {
        // Rows are measured against 2025-03-05 10:30 UTC, the fixed time in createdAt(). For
        // example, 4 March 11:30 is 23 hours back, which is no whole day and so "Today", while 4
        // March 09:07 is 25 hours 23 minutes back, one whole day, and so "Yesterday".
        QTest::addColumn<QString>("created");
        QTest::addColumn<QString>("wording");
        QTest::newRow("23 h, the previous calendar day") << "2025-03-04T11:30:00Z"
                                                         << "Today, 11:30";
        QTest::newRow("25 h") << "2025-03-04T09:07:00Z"
                              << "Yesterday, 09:07";
        QTest::newRow("49 h") << "2025-03-03T09:00:00Z"
                              << "2 days ago";
        QTest::newRow("3 d") << "2025-03-02T10:30:00Z"
                             << "3 days ago";
        // The last row that still counts days: 6 days, 23 hours and 30 minutes hold six whole
        // days. The next row, just over eight days back, already gets the full date.
        QTest::newRow("6 d 23 h") << "2025-02-26T11:00:00Z"
                                  << "6 days ago";
        QTest::newRow("8 d: day/month/year") << "2025-02-25T09:07:00Z"
                                             << "25/2/2025, 09:07";
        QTest::newRow("no leading zeros") << "2024-03-05T09:07:00Z"
                                          << "5/3/2024, 09:07";
        // 08:00 at +05:30 is 02:30 UTC, so the wording shows the converted time and not the digits
        // received.
        QTest::newRow("an offset is read") << "2025-03-05T08:00:00+05:30"
                                           << "Today, 02:30";
        QTest::newRow("an hour ahead") << "2025-03-05T11:30:00Z"
                                       << "Today, 11:30";
        // Times in the future give a negative age and are still worded as "Today", even two days
        // ahead, with only the time of day shown.
        QTest::newRow("two days ahead") << "2025-03-07T10:30:00Z"
                                        << "Today, 10:30";
        QTest::newRow("unreadable: as received") << "yesterday-ish"
                                                 << "yesterday-ish";
        QTest::newRow("empty") << ""
                               << "";
    }
    void createdAt()
    {
        QFETCH(QString, created);
        QFETCH(QString, wording);
        // The current time is passed in, so the rows do not depend on when the tests run. It is
        // converted to local time, in which the wording's hours are given.
        const QDateTime now = QDateTime::fromString(QStringLiteral("2025-03-05T10:30:00Z"), Qt::ISODate).toLocalTime();
        QCOMPARE(orders::formatCreatedAt(created, now), wording);
    }

    // One row per code, with the field it arrives in, the expected label, the name of a theme
    // colour and the icon as hex. The colour follows the field: primary for the channel, info for
    // the checkout source, accent for the partner type. Unknown codes still get a chip, with a
    // label made from the code itself, so KIOSK reads "Kiosk".
    void originChips_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("icon"); // code point in hex
        // Looks the expected glyph up by name, so these rows follow the icon font. The other rows
        // state the code point directly.
        const auto lucide = [](const char *name) { return hex(IconHelper::getLucideIcon(QString::fromLatin1(name))); };
        QTest::newRow("channel CONSUMER") << "channel"
                                          << "CONSUMER"
                                          << "Consumer"
                                          << "primary" << lucide("user");
        QTest::newRow("channel PARTNER") << "channel"
                                         << "PARTNER"
                                         << "Partner"
                                         << "primary" << lucide("users");
        QTest::newRow("channel DIRECT") << "channel"
                                        << "DIRECT"
                                        << "Direct"
                                        << "primary" << lucide("building-2");
        QTest::newRow("channel WALK_IN") << "channel"
                                         << "WALK_IN"
                                         << "Walk In"
                                         << "primary"
                                         << "e0e2";
        QTest::newRow("source CONSUMER_APP") << "checkoutSource"
                                             << "CONSUMER_APP"
                                             << "Consumer App"
                                             << "info"
                                             << "e163";
        QTest::newRow("source PARTNER_APP") << "checkoutSource"
                                            << "PARTNER_APP"
                                            << "Partner App"
                                            << "info" << lucide("users");
        QTest::newRow("source WHATSAPP_FLOW") << "checkoutSource"
                                              << "WHATSAPP_FLOW"
                                              << "Whatsapp Flow"
                                              << "info" << lucide("message-circle");
        QTest::newRow("source DASHBOARD") << "checkoutSource"
                                          << "DASHBOARD"
                                          << "Dashboard"
                                          << "info"
                                          << "e11d";
        QTest::newRow("source other") << "checkoutSource"
                                      << "KIOSK"
                                      << "Kiosk"
                                      << "info"
                                      << "e0e8";
        QTest::newRow("partner AGENT") << "partnerType"
                                       << "AGENT"
                                       << "Agent"
                                       << "accent" << lucide("user-check");
        QTest::newRow("partner CORPORATE") << "partnerType"
                                           << "CORPORATE"
                                           << "Corporate"
                                           << "accent" << lucide("building-2");
        QTest::newRow("partner REFERRER") << "partnerType"
                                          << "REFERRER"
                                          << "Referrer"
                                          << "accent" << lucide("share-2");
        QTest::newRow("partner other") << "partnerType"
                                       << "HOSPITAL_DESK"
                                       << "Hospital Desk"
                                       << "accent" << lucide("users");
        // The label comes out the same as for CONSUMER, but the icon does not: lowercase
        // "consumer" misses the exact match and gets the glyph that WALK_IN has, not the "user"
        // one.
        QTest::newRow("codes compare exactly") << "channel"
                                               << "consumer"
                                               << "Consumer"
                                               << "primary"
                                               << "e0e2";
    }
    void originChips()
    {
        QFETCH(QString, field);
        QFETCH(QString, code);
        QFETCH(QString, label);
        QFETCH(QString, color);
        QFETCH(QString, icon);
        const SemanticColors &colors = Theme::instance()->colors();
        std::optional<QString> channel, source, partner;
        (field == u"channel" ? channel : field == u"checkoutSource" ? source : partner) = code;
        const QList<orders::OriginChip> chips = orders::originChips(channel, source, partner, colors);
        QCOMPARE(chips.size(), 1);
        QCOMPARE(chips.first().field, field);
        QCOMPARE(chips.first().label, label);
        QCOMPARE(chips.first().color, color == u"primary" ? colors.primary
                                      : color == u"info"  ? colors.info
                                                          : colors.accent);
        QCOMPARE(hex(chips.first().icon), icon);
    }
    // The chips come in the order channel, source, partner type. A field without a value is
    // skipped and leaves no gap, and with no values at all the list is empty.
    void originChipsInFieldOrder()
    {
        const QList<orders::OriginChip> chips = orders::originChips(
            QStringLiteral("PARTNER"), std::nullopt, QStringLiteral("AGENT"), Theme::instance()->colors());
        QCOMPARE(chips.size(), 2);
        QCOMPARE(chips.at(0).field, QString("channel"));
        QCOMPARE(chips.at(1).field, QString("partnerType"));
        QVERIFY(orders::originChips(std::nullopt, std::nullopt, std::nullopt, Theme::instance()->colors()).isEmpty());
    }

    // Each expectation is written as "text|icon name", or left empty when nothing should show. The
    // prescriber line depends on a doctor being named; the type only picks the icon. So SELF with
    // Dr. Rao still names the doctor, with the user icon, and DOCTOR without a name shows nothing.
    void header_data()
    {
        QTest::addColumn<QString>("patch");
        QTest::addColumn<QString>("prescriber"); // text|icon name, or ""
        QTest::addColumn<QString>("reason");     // text|icon name, or ""
        QTest::newRow("nothing extra") << "{}"
                                       << ""
                                       << "";
        QTest::newRow("doctor") << R"({"prescriberType":"DOCTOR","prescribedDoctor":{"name":"Dr. Rao"}})"
                                << "Prescribed by: Dr. Rao|stethoscope"
                                << "";
        QTest::newRow("self with a doctor named")
            << R"({"prescriberType":"SELF","prescribedDoctor":{"name":"Dr. Rao"}})"
            << "Prescribed by: Dr. Rao|user"
            << "";
        QTest::newRow("no type") << R"({"prescribedDoctor":{"name":"Dr. Rao"}})"
                                 << "Prescribed by: Dr. Rao|user"
                                 << "";
        QTest::newRow("type without a doctor") << R"({"prescriberType":"DOCTOR"})"
                                               << ""
                                               << "";
        QTest::newRow("both reasons: reschedule wins")
            << R"({"rescheduleReason":"Patient travelling","cancellationReason":"Duplicate"})"
            << ""
            << "Patient travelling|calendar-clock";
        QTest::newRow("cancellation only") << R"({"cancellationReason":"Duplicate"})"
                                           << ""
                                           << "Duplicate|circle-x";
    }
    void header()
    {
        QFETCH(QString, patch);
        QFETCH(QString, prescriber);
        QFETCH(QString, reason);
        OrderHeaderWidgetController header;
        header.setOrder(orderWith(Json::parse(patch.toStdString())));
        // Turns the controller's map back into the "text|icon name" form of the rows by trying the
        // four icons the header tests expect. A glyph that is none of these ends in "|?", so a
        // wrong icon shows up as a readable mismatch.
        const auto described = [](const QVariantMap &m) {
            if (m.isEmpty())
                return QString();
            const IconGlyph icon = m.value("icon").value<IconGlyph>();
            for (const char *name : {"stethoscope", "user", "calendar-clock", "circle-x"}) {
                if (IconHelper::getLucideIcon(QString::fromLatin1(name)) == icon)
                    return m.value("text").toString() + u'|' + QString::fromLatin1(name);
            }
            return m.value("text").toString() + QStringLiteral("|?");
        };
        QCOMPARE(described(header.prescriber()), prescriber);
        QCOMPARE(described(header.reason()), reason);
    }

    // Covers the header's title and chips, then the choice of colours and icons with and without a
    // configuration.
    void headerChips()
    {
        LabOrderItem order = orderWith(Json{{"slaBreached", true}, {"channel", "CONSUMER"}, {"partnerType", "AGENT"}});
        OrderHeaderWidgetController header;
        header.setOrder(order);
        QCOMPARE(header.title(), order.id);
        // Created after setOrder(), so it counts only the one signal that switching to the desktop
        // layout should give.
        QSignalSpy changed(&header, &OrderHeaderWidgetController::changed);
        header.setDesktop(true);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(header.title(), QStringLiteral("Order #") + order.id);
        QCOMPARE(header.department().value("label").toString(), order.department.label);
        QCOMPARE(header.serviceType().value("label").toString(), order.serviceType.label);
        QCOMPARE(header.status().value("label").toString(), order.statusLabel);
        QVERIFY(header.slaBreached());
        // The two chips are the patched channel and partner type.
        QCOMPARE(header.originChips().size(), 2);

        // Without a configuration the fixed colours and icons; with one, its entries.
        const SemanticColors &colors = Theme::instance()->colors();
        // A null resolver stands for a missing configuration, which must still give every chip a
        // colour and an icon.
        const auto fallback = OrderHeaderWidgetController::looksOf(order, nullptr, colors);
        QCOMPARE(fallback.department, colors.info);
        QCOMPARE(fallback.departmentIcon, IconHelper::getLucideIcon("building-2"));
        QCOMPARE(fallback.serviceType, colors.primary);
        QCOMPARE(fallback.serviceTypeIcon, IconHelper::getLucideIcon("truck"));
        QCOMPARE(fallback.stage, DataHelper::getLabOrderStatusColor(order.stage));
        QFile file(QStringLiteral(VELTO_TEST_DATA_DIR "/lab_order_ui_config.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        Json config = Json::parse(file.readAll().toStdString());
        // Accepts the configuration either bare or wrapped in a "data" object. Assigning a child
        // to its own parent works here because the JSON type's assignment takes its argument by
        // value, so the child is copied before the parent is replaced.
        if (config.contains("data"))
            config = config["data"];
        const UIConfigResolver resolver(LabOrderUIConfig::fromJson(config));
        // The expected values are asked from the same resolver, so this checks that looksOf() uses
        // its answers and does not depend on what the configuration file says.
        const auto configured = OrderHeaderWidgetController::looksOf(order, &resolver, colors);
        QCOMPARE(configured.stage, resolver.getStageColor(order.stage, Theme::instance()->data()));
        QCOMPARE(configured.departmentIcon, resolver.getDepartmentIcon(order.department.value));
        QCOMPARE(configured.serviceType,
                 resolver.getServiceTypeColor(order.serviceType.value, Theme::instance()->data()));
    }

    // Rows appear in the order name, phone, email, details, whatever the order of the keys. An
    // empty phone or email gives no row. Gender and age share the details row, joined by a bullet
    // only when both are present.
    void patientRows_data()
    {
        QTest::addColumn<QString>("patient");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("name only") << R"({"name":"Arjun","phone":""})" << QStringList{"Name=Arjun"};
        QTest::newRow("gender without age") << R"({"name":"A","phone":"+9198","gender":"MALE"})"
                                            << QStringList{"Name=A", "Phone=+9198", "Details=MALE"};
        QTest::newRow("age without gender")
            << R"({"name":"A","phone":"","age":34,"email":""})" << QStringList{"Name=A", "Details=34 yrs"};
        // An age of 0 is a real age and must show as "0 yrs"; only a missing age is left out.
        QTest::newRow("everything") << R"({"name":"A","phone":"+9198","email":"a@x.in","gender":"FEMALE","age":0})"
                                    << QStringList{"Name=A", "Phone=+9198", "Email=a@x.in",
                                                   "Details=FEMALE \u2022 0 yrs"};
    }
    void patientRows()
    {
        QFETCH(QString, patient);
        QFETCH(QStringList, rows);
        OrderPatientCardController card;
        // The patient is merged into the fixture's own, so the phone is given in each row, empty
        // where no phone row is expected.
        card.setOrder(orderWith(Json{{"patient", Json::parse(patient.toStdString())}}));
        QStringList got;
        for (const QVariant &row : card.rows())
            got << row.toMap().value("label").toString() + u'=' + row.toMap().value("value").toString();
        QCOMPARE(got, rows);
        // The first row is the name. The comparison above has already returned on any mismatch,
        // and no data row expects an empty list, so first() has an element here.
        QCOMPARE(glyphOf(card.rows().first().toMap().value("icon")), QString("e468"));
    }

    // Which chips show and the number both of them dial.
    void patientContact_data()
    {
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("patientPhone");
        QTest::addColumn<bool>("canCall");
        QTest::addColumn<bool>("canMessage");
        QTest::addColumn<QString>("number"); // "" for none
        QTest::newRow("none offered") << "[]"
                                      << "+9111" << false << false << "+9111";
        // A disabled action hides its chip and its payload number is not used either, so the
        // message goes to the patient's +9111 and not to +9122.
        QTest::newRow("call disabled, message enabled")
            << R"([{"c":"CALL_CUSTOMER","on":false,"phone":"+9122"},{"c":"MESSAGE_CUSTOMER","on":true}])"
            << "+9111" << false << true << "+9111";
        // The message action carries no number here, yet the link uses +9122, because an enabled
        // call action's payload decides the number for both chips.
        QTest::newRow("message takes the call payload's number")
            << R"([{"c":"CALL_CUSTOMER","on":true,"phone":"+9122"},{"c":"MESSAGE_CUSTOMER","on":true}])"
            << "+9111" << true << true << "+9122";
        QTest::newRow("empty payload number: the patient's") << R"([{"c":"CALL_CUSTOMER","on":true,"phone":""}])"
                                                             << "+9111" << true << false << "+9111";
        // The call chip still shows without a number; the missing number is only reported when the
        // chip is used.
        QTest::newRow("no number at all") << R"([{"c":"CALL_CUSTOMER","on":true}])"
                                          << "" << true << false << "";
    }
    void patientContact()
    {
        QFETCH(QString, actions);
        QFETCH(QString, patientPhone);
        QFETCH(bool, canCall);
        QFETCH(bool, canMessage);
        QFETCH(QString, number);
        Json list = Json::array();
        // Expands the rows' short form into full actions. Without a "phone" key the payload is
        // null, while an empty phone still gives a payload object, so the two cases reach the card
        // differently.
        for (const Json &a : Json::parse(actions.toStdString()))
            list.push_back(action(a["c"].get<std::string>().c_str(), a["on"],
                                  a.contains("phone") ? Json{{"phone", a["phone"]}} : Json(nullptr)));
        const LabOrderItem order = orderWith(
            Json{{"allowedActions", list}, {"patient", {{"name", "P"}, {"phone", patientPhone.toStdString()}}}});
        OrderPatientCardController card;
        card.setOrder(order);
        QCOMPARE(card.canCall(), canCall);
        QCOMPARE(card.canMessage(), canMessage);
        // No number comes back as an empty optional, which is turned into "" to match the rows.
        QCOMPARE(OrderPatientCardController::resolvePhone(order).value_or(QString()), number);

        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        QSignalSpy busy(&card, &OrderPatientCardController::busyChanged);
        // Called in every row, also where the message chip is hidden: canMessage() only decides
        // what is shown, and message() itself depends on the number alone.
        card.message();
        if (number.isEmpty()) {
            QCOMPARE(toasts.size(), 1);
            QCOMPARE(toasts.first().at(0).toString(), QString("Phone number not available"));
            QCOMPARE(toasts.first().at(1).toString(), QString("error"));
            QVERIFY(m_launcher.opened.isEmpty());
            // The number is checked before the busy state is set, so a missing number never makes
            // the chip flicker.
            QCOMPARE(busy.size(), 0);
        } else {
            QCOMPARE(toasts.size(), 0);
            QCOMPARE(m_launcher.opened, QList<QUrl>{QUrl(QStringLiteral("sms:") + number)});
            QCOMPARE(busy.size(), 2); // set, then cleared
            QVERIFY(!card.messaging());
        }
    }

    // A number as received never adds a query, a fragment or a host, nor changes the scheme.
    void hostilePhoneNumbers_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("opens"); // else it fails as a link that cannot be opened
        QTest::newRow("query") << "+919845?body=pay" << true;
        QTest::newRow("fragment") << "+919845#x" << true;
        QTest::newRow("ampersand") << "+919845&x=1" << true;
        QTest::newRow("plus and blanks") << "+91 98450 12345" << true;
        QTest::newRow("another scheme") << "javascript:alert(1)" << true;
        // The text already looks percent-encoded, but it must stay as it is: the percent signs are
        // encoded themselves, so the link's path decodes back to %2B91%3Fx and not to +91?x.
        QTest::newRow("percent") << "%2B91%3Fx" << true;
        // A path starting with two slashes in a link without a host is not valid for QUrl, so
        // there is nothing to open and the user gets the error toast.
        QTest::newRow("an authority") << "//evil.example/x" << false;
    }
    void hostilePhoneNumbers()
    {
        QFETCH(QString, number);
        QFETCH(bool, opens);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        const LabOrderItem order = orderWith(Json{{"allowedActions", Json::array({action("CALL_CUSTOMER", true)})},
                                                  {"patient", {{"name", "P"}, {"phone", number.toStdString()}}}});
        OrderPatientCardController card;
        card.setOrder(order);
        card.call();
        // For the row that does not open, this loop runs zero times; the counts after it are what
        // check that case.
        for (const QUrl &link : std::as_const(m_launcher.opened)) {
            QCOMPARE(link.scheme(), QString("tel"));
            QVERIFY(!link.hasQuery());
            QVERIFY(!link.hasFragment());
            QVERIFY(link.host().isEmpty());
            // path() decodes, so comparing it with the raw number shows that the question mark,
            // hash and other characters ended up in the path and none was dropped.
            QCOMPARE(link.path(), number);
            // The text handed on reads back to the same link.
            QCOMPARE(QUrl(link.toString(QUrl::FullyEncoded)).path(), number);
        }
        QCOMPARE(m_launcher.opened.size(), opens ? 1 : 0);
        QCOMPARE(toasts.size(), opens ? 0 : 1);
        if (!opens)
            QCOMPARE(toasts.first().at(0).toString(), QString("Could not open phone app"));
    }

    // With the launcher refusing, both links are still offered but neither counts as opened. Each
    // action has its own message, and both busy flags must be cleared after a failure, or the
    // chips would stay busy.
    void contactFailures()
    {
        m_launcher.accepts = false;
        const LabOrderItem order = orderWith(Json{{"patient", {{"name", "P"}, {"phone", "+9111"}}}});
        OrderPatientCardController card;
        card.setOrder(order);
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        card.call();
        card.message();
        QCOMPARE(toasts.size(), 2);
        QCOMPARE(toasts.at(0).at(0).toString(), QString("Could not open phone app"));
        QCOMPARE(toasts.at(1).at(0).toString(), QString("Could not open messages app"));
        QVERIFY(!card.calling() && !card.messaging());
        QCOMPARE(m_launcher.offered.size(), 2);
        QVERIFY(m_launcher.opened.isEmpty());
    }

    // The coordinates are chosen for their number formatting and not as real places. Whole numbers
    // keep one decimal, so 12 becomes "12.0", and others use the shortest text that reads back to
    // the same double, so 0.1 + 0.2 gives 0.30000000000000004.
    void directionsLink_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("destination");
        QTest::newRow("decimals") << 12.9719 << 77.6412 << "12.9719,77.6412";
        QTest::newRow("whole numbers") << 12.0 << -77.0 << "12.0,-77.0";
        QTest::newRow("shortest form") << 0.1 + 0.2 << 1.5 << "0.30000000000000004,1.5";
        QTest::newRow("exponent keeps its plus") << 1e21 << 1.5e-7 << "1e+21,1.5e-7";
    }
    void directionsLink()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, destination);
        Location location;
        location.latitude = latitude;
        location.longitude = longitude;
        const QUrl link = OrderAddressCardController::directionsLink(location);
        QCOMPARE(link.scheme(), QString("https"));
        QCOMPARE(link.path(), QString("/maps/dir/"));
        // The query is read back from the fully encoded text, the form in which a link is handed
        // on, so the comma and the exponent's plus have to survive the encoding.
        const QUrlQuery query(QUrl(link.toString(QUrl::FullyEncoded)));
        // Compares the whole list, so a missing, extra or reordered parameter fails too. The extra
        // parentheses keep the macro from splitting the braces at their commas.
        QCOMPARE(query.queryItems(QUrl::FullyDecoded),
                 (QList<std::pair<QString, QString>>{
                     {"api", "1"}, {"destination", destination}, {"travelmode", "driving"}}));
    }

    // Goes through one card's life: no location, a launcher that refuses, a launcher that accepts,
    // and finally an order without an address.
    void navigate()
    {
        QSignalSpy toasts(WidgetHelper::instance(), &WidgetHelper::toastRequested);
        OrderAddressCardController card;
        card.setOrder(orderWith(Json{{"address", kAddress}}));
        QVERIFY(card.hasAddress());
        QCOMPARE(card.addressText(), QString("1 MG Road"));
        card.navigate();
        QCOMPARE(toasts.size(), 1);
        // takeFirst() also empties the spy, so each later count covers only the step just made.
        QCOMPARE(toasts.takeFirst().at(0).toString(), QString("Location not available"));
        // Without a location the card stops before building a link, so the launcher is not even
        // asked.
        QVERIFY(m_launcher.offered.isEmpty());

        card.setOrder(
            orderWith(Json{{"address", kAddress}, {"customerLocation", {{"latitude", 12.5}, {"longitude", 77.0}}}}));
        m_launcher.accepts = false;
        card.navigate();
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.takeFirst().at(0).toString(), QString("Error opening maps: Could not open maps"));
        m_launcher.accepts = true;
        // Created after the failed attempt, so the two changes counted below are the successful
        // one's set and clear.
        QSignalSpy busy(&card, &OrderAddressCardController::navigatingChanged);
        card.navigate();
        QCOMPARE(toasts.size(), 0);
        QCOMPARE(m_launcher.opened.size(), 1);
        QCOMPARE(QUrlQuery(m_launcher.opened.first()).queryItemValue("destination"), QString("12.5,77.0"));
        QCOMPARE(busy.size(), 2);
        QVERIFY(!card.navigating());

        // The bare fixture has no address, so this also checks that a new order replaces the
        // earlier address and does not leave it showing.
        card.setOrder(orderWith(Json::object()));
        QVERIFY(!card.hasAddress());
    }

    void testsCard_data()
    {
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("none") << "[]"
                              << "Tests Booked (0)" << QStringList{};
        // Prices are rounded to whole rupees, with halves going up: 498.5 becomes 499 and 299.49
        // becomes 299. The rows keep the order's own sequence and are not sorted by name.
        QTest::newRow("halves go up, list order kept")
            << R"([{"testName":"Lipid Profile","effectivePrice":498.5},{"testName":"CBC","effectivePrice":299.49}])"
            << "Tests Booked (2)" << QStringList{"Lipid Profile=₹499", "CBC=₹299"};
    }
    void testsCard()
    {
        QFETCH(QString, items);
        QFETCH(QString, title);
        QFETCH(QStringList, rows);
        Json lines = Json::parse(items.toStdString());
        // The data rows give only the name and the price; the remaining fields of an order line
        // are filled in here, with the base price copied from the effective one.
        for (Json &line : lines) {
            line["labTestId"] = "LT";
            line["testId"] = "T";
            line["basePrice"] = line["effectivePrice"];
        }
        OrderTestsCardController card;
        card.setOrder(orderWith(Json{{"items", lines}}));
        QCOMPARE(card.title(), title);
        QStringList got;
        for (const QVariant &row : card.rows())
            got << row.toMap().value("name").toString() + u'=' + row.toMap().value("price").toString();
        QCOMPARE(got, rows);
    }

    // The order page shows every card with the demo order's own data; Call opens the
    // patient's number and Navigate the directions.
    void orderPageCards_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("desktop") << 1280;
        QTest::newRow("phone") << 420;
    }
    void orderPageCards()
    {
        QFETCH(int, width);
        const LabOrderItem order = demoOrder(QStringLiteral("ORD-2026-001042"));
        openOrder(order.id, width);
        // The two widths, 1280 and 420, lie on either side of this limit, so both title forms are
        // covered.
        const bool desktop = width > 900;
        // Waits for the order to load. The checks after it compare at once, relying on the cards
        // being filled from the same order as the title.
        QTRY_COMPARE(text("orderTitle"), desktop ? QStringLiteral("Order #") + order.id : order.id);
        QCOMPARE(find("departmentChip")->property("label").toString(), order.department.label);
        QCOMPARE(find("serviceTypeChip")->property("label").toString(), order.serviceType.label);
        QCOMPARE(find("statusChip")->property("label").toString(), order.statusLabel);
        QVERIFY(shown("slaBadge"));
        QCOMPARE(find("originChip:channel")->property("label").toString(),
                 orders::OrderOriginHelper::pretty(*order.channel));
        // No time is passed, so the expected wording is worked out against the current time, as
        // the page's is.
        QCOMPARE(text("createdText"), orders::formatCreatedAt(order.createdAt));
        QCOMPARE(text("prescriberText"), QStringLiteral("Prescribed by: ") + order.prescribedDoctor->name);

        QVERIFY(texts("sectionTitle").contains(QStringLiteral("Tests Booked (%1)").arg(order.items.size())));
        QVERIFY(texts("sectionTitle").contains("Patient Information"));
        QVERIFY(texts("sectionTitle").contains("Address"));
        QVERIFY(texts("sectionTitle").contains("Order Timeline"));
        QCOMPARE(texts("testName").size(), order.items.size());
        QCOMPARE(texts("testName").first(), order.items.first().testName);
        QCOMPARE(find("patientRow:name")->property("value").toString(), order.patient.name);
        QCOMPARE(find("patientRow:phone")->property("value").toString(), order.patient.phone);
        QCOMPARE(text("addressText"), order.address->formattedAddress);
        QVERIFY(shown("currentStep"));

        click(item("callChip"));
        // Waits for the first link before the second click, so the counts tell which click opened
        // which link: the call first, then the directions.
        QTRY_COMPARE(m_launcher.opened.size(), 1);
        QCOMPARE(m_launcher.opened.first().scheme(), QString("tel"));
        click(item("navigateChip"));
        QTRY_COMPARE(m_launcher.opened.size(), 2);
        QCOMPARE(m_launcher.opened.last().path(), QString("/maps/dir/"));
    }

    // An order without an address or reason: the card is gone, the reason box too.
    void orderWithoutAddress()
    {
        openOrder(QStringLiteral("ORD-2026-001043"), 1280);
        // Waiting for the patient card first matters: on a page still loading, the three checks
        // below would pass without proving anything.
        QTRY_VERIFY(shown("OrderPatientCard"));
        QVERIFY(!shown("OrderAddressCard"));
        QVERIFY(!shown("reasonBox"));
        QVERIFY(!shown("prescriberText"));
    }

    // With VELTO_SCREENSHOT_DIR set (run under Xvfb), the whole order page with every card
    // (desktop in both themes, phone width) and the header of a cancelled order.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("VELTO_SCREENSHOT_DIR");
        // Skipped in ordinary runs, as the pictures are meant for looking at and nothing compares
        // them.
        if (dir.isEmpty())
            QSKIP("VELTO_SCREENSHOT_DIR is not set");
        const struct
        {
            const char *order;
            int width;
            int height;
            bool dark;
            const char *name;
        } shots[] = {{"ORD-2026-001042", 1280, 1480, false, "order-detail-cards-1280-light"},
                     {"ORD-2026-001042", 1280, 1480, true, "order-detail-cards-1280-dark"},
                     {"ORD-2026-001042", 420, 2200, false, "order-detail-cards-420-light"},
                     {"ORD-2026-001047", 1280, 700, false, "order-detail-cancelled-1280-light"}};
        for (const auto &shot : shots) {
            // The theme is set before the page opens and put back to light by cleanup() after each
            // picture, so a dark shot does not affect the next one.
            Theme::instance()->setTheme(shot.dark ? Theme::Dark : Theme::Light);
            openOrder(QString::fromLatin1(shot.order), shot.width, shot.height);
            QTRY_VERIFY(shown("OrderTestsCard"));
            QVERIFY(m_page.save(QString::fromLatin1(shot.name)));
            // Closes the page so that the next shot opens its own at a new size. Qt Test calls
            // cleanup() once more when the function ends, so it has to work with the page already
            // closed.
            cleanup();
        }
    }
};

// The test class is declared in this .cpp file, so the generated moc code is included after it;
// without that include the program would not link.
VELTO_TEST_MAIN(TestOrderCards)
#include "tst_order_cards.moc"
