/*
 * Carries out a press on an order's tool. The QML overload of dispatchAction first builds a full
 * action from the press and the held order; the other overload then picks one of four routes: a
 * utility request through the ActionRunner, the file view, a sheet request, or runEffect, which
 * acts on the code alone. Dialogs, sheets and file views are only asked for by signal, while
 * links, the clipboard, toasts and page changes happen here. Until an order is set, presses do
 * nothing.
 */
#include "order_tools_controller.h"

#include "url_encoding.h"

#include "screen_context.h"

#include "clipboard.h"
#include "json_value.h"
#include "navigator.h"
#include "order/lab_order_api.h"
#include "order_access.h"
#include "order_answer.h"
#include "router.h"
#include "url_launcher.h"
#include "widget_helper.h"

#include <QLoggingCategory>

#include <nlohmann/json.hpp>

Q_LOGGING_CATEGORY(lcTools, "velto.orders.tools")

namespace velto {

namespace {

// The web map that shows a position given as "lat,lng" in its "q" parameter.
constexpr const char *kMapBase = "https://maps.google.com/maps";

// A missing key, a null and a value of another type all count as no text, so callers need a single
// fallback. An empty string does count as text.
std::optional<QString> textOf(const Json &payload, const char *key)
{
    const auto it = payload.find(key);
    if (it == payload.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

// A number or a text as it was received; nothing for anything else.
std::optional<QString> coordinate(const Json &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    // The number's JSON text is used, which has a point as decimal separator in every locale: 12.5
    // gives "12.5".
    if (value.is_number())
        return QString::fromStdString(value.dump());
    return std::nullopt;
}

} // namespace

OrderToolsController::OrderToolsController(QObject *parent) : QObject(parent), m_actions(new ActionRunner(this))
{
    // Passes the runner's signal on, so QML can follow a request's progress without knowing the
    // runner, which is a child of this object and is deleted with it.
    connect(m_actions, &ActionRunner::busyChanged, this, &OrderToolsController::busyChanged);
}

QVariant OrderToolsController::order() const
{
    return m_order ? orders::toVariant(*m_order) : QVariant();
}

void OrderToolsController::setOrder(const QVariant &order)
{
    // A value that holds no order is ignored: the previous order stays and no signal is sent.
    if (const std::optional<LabOrderItem> item = orders::fromVariant(order))
        setOrder(*item);
}

void OrderToolsController::setOrder(const LabOrderItem &order)
{
    m_order = order;
    emit orderChanged();
}

QUrl OrderToolsController::telLink(const QString &number)
{
    if (number.isEmpty())
        return {};
    QUrl link;
    link.setScheme(QStringLiteral("tel"));
    link.setPath(number); // decoded mode: "?" or "#" in the text stay part of the number
    return link;
}

QUrl OrderToolsController::smsLink(const QString &number)
{
    if (number.isEmpty())
        return {};
    QUrl link;
    link.setScheme(QStringLiteral("sms"));
    link.setPath(number);
    return link;
}

QUrl OrderToolsController::mapLink(const Json &lat, const Json &lng)
{
    const std::optional<QString> la = coordinate(lat);
    const std::optional<QString> ln = coordinate(lng);
    // Both halves are needed; a null, boolean or object on either side gives an empty URL, which
    // runEffect takes as nothing to open.
    if (!la || !ln)
        return {};
    QUrl link(QString::fromLatin1(kMapBase));
    // Encoded here, whole: a text coordinate reads as written ("%41" stays "%41", not "A";
    // "+" is not a blank) and cannot add parameters with "&", "=" or "#".
    const QByteArray value = QUrl::toPercentEncoding(*la + u',' + *ln, ",");
    // The value is already percent-encoded, and strict mode keeps the parser from repairing or
    // reinterpreting it.
    link.setQuery(QStringLiteral("q=") + QString::fromLatin1(value), QUrl::StrictMode);
    return link;
}

QUrl OrderToolsController::webLink(const QString &text)
{
    // Blanks around the text are dropped, but errors inside it are not repaired: strict parsing
    // makes the URL invalid. Text without a scheme, such as a bare host name, is refused below
    // because its scheme is empty.
    const QUrl link(text.trimmed(), QUrl::StrictMode);
    const QString scheme = link.scheme().toLower();
    if (!link.isValid() || link.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return {};
    return link;
}

// The checks build on each other: the type test reads iterators that the test before it has shown
// to exist. An empty result promises openFileView that both fields are present and are strings.
QString OrderToolsController::fileViewProblem(const Json *payload)
{
    if (!payload || !payload->is_object())
        return QStringLiteral("Cannot open file view: payload is null");
    const auto id = payload->find("fileId");
    const auto name = payload->find("fileName");
    if (id == payload->end() || name == payload->end() || id->is_null() || name->is_null())
        return QStringLiteral("Cannot open file view: fileId or fileName is null");
    if (!id->is_string() || !name->is_string())
        return QStringLiteral("Cannot open file view: invalid types. Expected String for both");
    return {};
}

void OrderToolsController::dispatchAction(const QString &code, const QString &actionType, const QVariant &payload)
{
    dispatchAction(actionOf(code, actionType, payload));
}

// Only the label comes from the order; type and payload are those of the press. A code the order
// does not offer keeps the code itself as its label, which then appears in the toasts.
LabOrderAction OrderToolsController::actionOf(const QString &code, const QString &actionType,
                                              const QVariant &payload) const
{
    LabOrderAction action;
    action.action = code;
    action.actionType = actionType;
    action.label = code;
    if (m_order && m_order->allowedActions) {
        for (const LabOrderAction &offered : *m_order->allowedActions) {
            if (offered.action == code) {
                action.label = offered.label;
                break;
            }
        }
    }
    // The type must be exactly JsonObject. Anything else, such as a QVariantMap, is not converted
    // and leaves the action without a payload.
    if (payload.metaType() == QMetaType::fromType<JsonObject>())
        action.payload = payload.value<JsonObject>();
    return action;
}

void OrderToolsController::dispatchAction(const LabOrderAction &action)
{
    if (!m_order)
        return;
    const QString &code = action.action;
    // Tested before the action type, so these two codes send their request even when the tool is
    // typed "BOTTOM_SHEET" or "FILE_VIEW".
    if (code == u"SEND_APPOINTMENT_REMINDER" || code == u"NOTIFY_PATIENT_EN_ROUTE") {
        callUtilityAction(action);
        return;
    }
    if (action.actionType == u"FILE_VIEW") {
        openFileView(action.payload);
        return;
    }
    if (action.actionType == u"BOTTOM_SHEET") {
        emit sheetRequested(code, action.payload ? QVariant::fromValue(*action.payload) : QVariant());
        return;
    }
    runEffect(action);
}

void OrderToolsController::runEffect(const LabOrderAction &action)
{
    if (!m_order)
        return;
    const QString &code = action.action;
    static const Json empty = Json::object();
    // An action without a payload reads from the shared empty object, so the lookups below find
    // nothing and take their fallbacks without a null check in each branch.
    const Json &payload = action.payload ? action.payload->json() : empty;
    const LabOrderItem &order = *m_order;
    Navigator *navigator = ScreenContext::currentNavigator();
    const QString orderPages = QStringLiteral("/order/") + pathSegment(order.labId) + u'/' + pathSegment(order.id);

    if (code == u"CALL_CUSTOMER") {
        UrlLauncher::launch(telLink(textOf(payload, "phone").value_or(order.patient.phone)));
    } else if (code == u"CALL_AGENT") {
        // An empty number counts as missing here: the payload's phone is tried first, then the
        // phlebotomist's, then the technician's. If all are empty, nothing is launched.
        QString number = textOf(payload, "phone").value_or(QString());
        if (number.isEmpty() && order.phlebotomist)
            number = order.phlebotomist->phone;
        if (number.isEmpty() && order.technician)
            number = order.technician->phone;
        if (!number.isEmpty())
            UrlLauncher::launch(telLink(number));
    } else if (code == u"MESSAGE_CUSTOMER") {
        UrlLauncher::launch(smsLink(textOf(payload, "phone").value_or(order.patient.phone)));
    } else if (code == u"VIEW_PATIENT_ADDRESS_ON_MAP") {
        // Both keys must be checked first, because reading a missing key with [] on a const Json
        // is undefined behaviour.
        if (payload.contains("lat") && payload.contains("lng")) {
            const QUrl link = mapLink(payload["lat"], payload["lng"]);
            if (!link.isEmpty())
                UrlLauncher::launch(link);
        }
    } else if (code == u"COPY_PATIENT_ADDRESS") {
        if (const std::optional<QString> address = textOf(payload, "address")) {
            Clipboard::instance()->setText(*address);
            WidgetHelper::instance()->showToast(QStringLiteral("Address copied"), QStringLiteral("success"));
        }
    } else if (code == u"VIEW_ORDER_DETAIL") {
        navigator->push(orders::orderLocation(order.labId, order.id));
    } else if (code == u"VIEW_PATIENT_PROFILE") {
        // Without a text "profileId" in the payload the press has no effect; the order's own
        // patient is not used instead.
        if (const std::optional<QString> id = textOf(payload, "profileId"))
            navigator->push(QStringLiteral("/patient/") + pathSegment(*id));
    } else if (code == u"VIEW_SPECIAL_INSTRUCTIONS") {
        emit instructionsDialogRequested(
            QStringLiteral("Special Instructions"),
            order.specialInstructions.value_or(QStringLiteral("No special instructions.")));
    } else if (code == u"VIEW_PRESCRIPTION") {
        if (const std::optional<QString> url = textOf(payload, "url")) {
            const QUrl link = webLink(*url);
            if (!link.isEmpty())
                UrlLauncher::launch(link);
        }
    } else if (code == u"VIEW_AGENT_PROFILE") {
        if (const std::optional<QString> id = textOf(payload, "agentId"))
            navigator->push(QStringLiteral("/agent/") + pathSegment(*id));
    } else if (code == u"VIEW_COLLECTION_RECEIPT") {
        navigator->push(orderPages + QStringLiteral("/receipt"));
    } else if (code == u"VIEW_INVOICE") {
        navigator->push(orderPages + QStringLiteral("/invoice"));
    } else if (code == u"VIEW_STAGE_HISTORY") {
        navigator->push(orderPages + QStringLiteral("/history"));
    } else if (code == u"RAISE_ISSUE") {
        navigator->push(orderPages + QStringLiteral("/issue"));
    } else if (code == u"ESCALATE_ORDER") {
        navigator->push(orderPages + QStringLiteral("/escalate"));
    } else {
        // Any code without a branch above ends here, including the two utility codes if runEffect
        // is called with them directly.
        WidgetHelper::instance()->showToast(action.label + QStringLiteral(" \u2014 coming soon"),
                                            QStringLiteral("info"));
    }
}

// Needs m_order to be set, which dispatchAction has checked before calling.
void OrderToolsController::callUtilityAction(const LabOrderAction &action)
{
    const QString code = action.action;
    const QString labId = m_order->labId;
    const QString orderId = m_order->id;
    const std::optional<Json> payload = action.payload ? std::optional<Json>(action.payload->json()) : std::nullopt;
    Action utility;
    // Everything is captured by value, so the request keeps the order and payload of the press
    // even if m_order is replaced before the call runs. The pointer handed on refers to the
    // captured copy and is null without a payload.
    utility.call = [code, labId, orderId, payload](const std::optional<QString> &) {
        return answerOf(LabOrderApi().performUtilityAction(code, labId, orderId, payload ? &*payload : nullptr));
    };
    utility.successText = action.label + QStringLiteral(" sent");
    // The code is the key of the run, the same one isBusy(code) asks about.
    m_actions->run(code, utility);
}

void OrderToolsController::openFileView(const std::optional<JsonObject> &payload)
{
    const QString problem = fileViewProblem(payload ? &payload->json() : nullptr);
    if (!problem.isEmpty()) {
        qCWarning(lcTools).noquote() << problem;
        return;
    }
    // Reached only when fileViewProblem found nothing, so the payload exists and neither at() nor
    // get() can throw for these two fields.
    const Json &p = payload->json();
    emit fileViewRequested(QString::fromStdString(p.at("fileId").get<std::string>()),
                           QString::fromStdString(p.at("fileName").get<std::string>()));
}

} // namespace velto
