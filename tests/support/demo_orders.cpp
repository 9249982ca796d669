// The demo lab's orders: a handful of orders of "LAB-001" in different states
// (tests/data/orders/demo_orders.json), served by every call of the order clients. Events
// move an order through a small workflow, so the order screens can be walked end to end.

#include "demo_data.h"
#include "demo_wire.h"

#include "order/order_event_endpoint.h"
#include "stub_backend.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>

namespace velto::test {

namespace {

using Json = nlohmann::ordered_json;

// Registry paths of tests/data/app_config.json, which the demo serves.
using demo::kOrders;

// One row of the event table: what a screen needs to draw and guard the button of a workflow
// event. Whether an order offers the event comes from eventsFor, and where it leads comes from
// kSteps; the rows meet those two through the code text alone.
struct EventDef
{
    // Spelled exactly as in eventsFor, kSteps and apply. refreshWorkflow drops an offered code
    // that has no row here, without an error.
    const char *code;
    const char *label;
    const char *icon;
    const char *color;
    const char *actionType;
    const char *remarksPrompt;     // non-null: remarks required
    const char *confirmationTitle; // non-null: confirmation required
    const char *confirmationMessage;
};

// The last three rows must stay last and in this order: refreshWorkflow picks the payment events
// by counting from the end of the table. New events belong above them. The order of the other rows
// is free, since they are found by code and displayed in the order eventsFor gives.
const EventDef kEvents[] = {
    {"PROVIDER_CONFIRM", "Confirm Order", "check-circle", "SUCCESS", "PRIMARY_BUTTON", nullptr, "Confirm this order?",
     "The patient is told that the lab accepted the order."},
    {"PROVIDER_REJECT", "Reject", "circle-x", "ERROR", "TRANSITION", "Why is the order rejected?", nullptr, nullptr},
    {"ASSIGN_AGENT", "Assign Agent", "user-plus", "PRIMARY", "BOTTOM_SHEET", nullptr, nullptr, nullptr},
    {"UNASSIGN_AGENT", "Unassign Agent", "user-minus", "WARNING", "TRANSITION", nullptr, "Unassign the agent?",
     "The order goes back to the assignment queue."},
    {"RESCHEDULED", "Reschedule", "calendar-clock", "INFO", "BOTTOM_SHEET", nullptr, nullptr, nullptr},
    {"AGENT_EN_ROUTE", "Start Trip", "navigation", "PRIMARY", "TRANSITION", nullptr, nullptr, nullptr},
    {"START_SERVICE", "Start Service", "play-circle", "PRIMARY", "TRANSITION", nullptr, nullptr, nullptr},
    {"COMPLETE_SERVICE", "Complete Service", "check-circle", "SUCCESS", "BOTTOM_SHEET", nullptr, nullptr, nullptr},
    {"FAIL_ATTEMPT", "Failed Attempt", "alert-triangle", "WARNING", "TRANSITION", "What went wrong?", nullptr, nullptr},
    {"NO_SHOW", "Patient No-Show", "user-x", "WARNING", "TRANSITION", "Add a note about the visit", nullptr, nullptr},
    {"RECEIVE_SAMPLE", "Receive Sample", "package-check", "PRIMARY", "TRANSITION", nullptr, "Receive the sample?",
     "The sample is logged at the lab."},
    {"REJECT_SAMPLE", "Reject Sample", "ban", "ERROR", "TRANSITION", "Why is the sample rejected?", nullptr, nullptr},
    {"START_PROCESSING", "Start Processing", "flask-conical", "PRIMARY", "TRANSITION", nullptr, "Start processing?",
     "The samples move to processing."},
    {"GENERATE_REPORT", "Upload Report", "upload", "SUCCESS", "BOTTOM_SHEET", nullptr, nullptr, nullptr},
    {"GENERATE_PARTIAL_REPORT", "Upload Partial Report", "file-plus", "INFO", "BOTTOM_SHEET", nullptr, nullptr,
     nullptr},
    {"DELIVER_REPORT", "Deliver Report", "send", "SUCCESS", "TRANSITION", nullptr, "Deliver the report?",
     "The patient receives the report on WhatsApp and e-mail."},
    {"ON_HOLD", "Put on Hold", "pause-circle", "WARNING", "WARNING_BUTTON", "Why is the order on hold?", nullptr,
     nullptr},
    {"RESUME", "Resume", "play-circle", "PRIMARY", "TRANSITION", nullptr, nullptr, nullptr},
    {"CANCEL", "Cancel Order", "ban", "ERROR", "DANGER_BUTTON", "Why is the order cancelled?", "Cancel this order?",
     "A paid order is refunded to the patient."},
    {"PAYMENT_COLLECTED_AT_HOME", "Cash Collected", "banknote", "WARNING", "TRANSITION", nullptr,
     "Payment collected at home?", "Mark the balance as paid in cash to the agent."},
    {"PAYMENT_COLLECTED_AT_COUNTER", "Paid at Counter", "banknote", "WARNING", "TRANSITION", nullptr, nullptr, nullptr},
    {"COLLECT_PAYMENT", "Collect Payment", "indian-rupee", "SUCCESS", "PAYMENT_SHEET", nullptr, nullptr, nullptr},
};

// The events each status offers; home and equipment visits differ from lab visits.
std::vector<std::string> eventsFor(const Json &order)
{
    // These reads go through a const reference, where operator[] doesn't add a missing key and a
    // missing one is undefined behaviour. An order must therefore carry "status", "serviceType"
    // and "workflowType" before it gets here.
    const std::string status = order["status"];
    const std::string service = order["serviceType"]["value"];
    // A lab visit has no travelling agent, so a confirmed one starts the service directly. Other
    // service types go by way of ASSIGN_AGENT and AGENT_EN_ROUTE before START_SERVICE.
    const bool lab = service == "LAB_VISIT";
    // An order without samples skips the lab steps: from SERVICE_COMPLETED it goes straight to the
    // report, while a sample-based one passes through RECEIVE_SAMPLE and START_PROCESSING first.
    const bool sample = order["workflowType"] == "SAMPLE_BASED";
    if (status == "PENDING_PROVIDER_CONFIRMATION")
        return {"PROVIDER_CONFIRM", "PROVIDER_REJECT"};
    if (status == "PROVIDER_CONFIRMED")
        return lab ? std::vector<std::string>{"START_SERVICE", "NO_SHOW", "RESCHEDULED", "CANCEL"}
                   : std::vector<std::string>{"ASSIGN_AGENT", "RESCHEDULED", "CANCEL"};
    if (status == "PHLEBOTOMIST_ASSIGNED" || status == "TECHNICIAN_ASSIGNED")
        return {"AGENT_EN_ROUTE", "UNASSIGN_AGENT", "RESCHEDULED", "CANCEL"};
    if (status == "OUT_FOR_SERVICE")
        return {"START_SERVICE", "NO_SHOW"};
    if (status == "SERVICE_IN_PROGRESS")
        return {"COMPLETE_SERVICE", "FAIL_ATTEMPT"};
    if (status == "SERVICE_COMPLETED")
        return sample ? std::vector<std::string>{"RECEIVE_SAMPLE"} : std::vector<std::string>{"GENERATE_REPORT"};
    if (status == "SAMPLE_RECEIVED_AT_LAB")
        return {"START_PROCESSING", "REJECT_SAMPLE", "ON_HOLD"};
    if (status == "PROCESSING_IN_PROGRESS")
        return {"GENERATE_REPORT", "GENERATE_PARTIAL_REPORT", "ON_HOLD"};
    if (status == "REPORT_PARTIALLY_GENERATED")
        return {"GENERATE_REPORT", "ON_HOLD"};
    if (status == "REPORT_GENERATED")
        return {"DELIVER_REPORT"};
    if (status == "ON_HOLD")
        return {"RESUME", "CANCEL"};
    if (status == "PENDING_SLOT_SELECTION")
        return {"RESCHEDULED", "CANCEL"};
    // REPORT_DELIVERED and CANCELLED end here, as does a status not listed above. Such an order
    // gets no workflow event, though refreshWorkflow can still add payment events to a delivered
    // one with a balance.
    return {};
}

// The result of an event, written into the order by DemoOrders::apply. One table row covers an
// event whatever state it came from. RESCHEDULED and the payment events have no row, because they
// change other fields and not a fixed status.
struct Step
{
    const char *status;
    // DELIVER_REPORT is the one row that sets it: the status becomes REPORT_DELIVERED while the
    // stage becomes COMPLETED.
    const char *stage; // nullptr: the status
    // The order's "statusLabel", which describes the state reached. It can differ from the
    // timeline text: UNASSIGN_AGENT returns to "Confirmed" but is recorded as "Agent unassigned".
    const char *label;
    // Title of the timeline entry. DemoOrders::touch removes a planned step with exactly this
    // title, so a different wording would leave the planned step standing beside the finished one.
    const char *timeline;
};

// Where an event takes the order.
const std::map<std::string, Step> kSteps = {
    {"PROVIDER_CONFIRM", {"PROVIDER_CONFIRMED", nullptr, "Confirmed", "Order confirmed"}},
    {"PROVIDER_REJECT", {"CANCELLED", nullptr, "Rejected by the lab", "Order rejected"}},
    {"ASSIGN_AGENT", {"PHLEBOTOMIST_ASSIGNED", nullptr, "Agent assigned", "Agent assigned"}},
    {"UNASSIGN_AGENT", {"PROVIDER_CONFIRMED", nullptr, "Confirmed", "Agent unassigned"}},
    {"AGENT_EN_ROUTE", {"OUT_FOR_SERVICE", nullptr, "Agent on the way", "Agent on the way"}},
    {"START_SERVICE", {"SERVICE_IN_PROGRESS", nullptr, "Service in progress", "Service started"}},
    {"COMPLETE_SERVICE", {"SERVICE_COMPLETED", nullptr, "Service completed", "Service completed"}},
    {"FAIL_ATTEMPT",
     {"PENDING_SLOT_SELECTION", nullptr, "Collection failed – reschedule", "Collection attempt failed"}},
    {"NO_SHOW", {"PENDING_SLOT_SELECTION", nullptr, "Patient not available – reschedule", "Patient not available"}},
    {"RECEIVE_SAMPLE", {"SAMPLE_RECEIVED_AT_LAB", nullptr, "Sample received at lab", "Sample received at lab"}},
    {"REJECT_SAMPLE", {"PENDING_SLOT_SELECTION", nullptr, "Sample rejected – recollect", "Sample rejected"}},
    {"START_PROCESSING", {"PROCESSING_IN_PROGRESS", nullptr, "Processing", "Processing started"}},
    {"GENERATE_REPORT", {"REPORT_GENERATED", nullptr, "Report ready", "Report ready"}},
    {"GENERATE_PARTIAL_REPORT",
     {"REPORT_PARTIALLY_GENERATED", nullptr, "Partial report ready", "Partial report uploaded"}},
    {"DELIVER_REPORT", {"REPORT_DELIVERED", "COMPLETED", "Report delivered", "Report delivered"}},
    {"ON_HOLD", {"ON_HOLD", nullptr, "On hold", "Order put on hold"}},
    {"RESUME", {"PROCESSING_IN_PROGRESS", nullptr, "Processing", "Order resumed"}},
    {"CANCEL", {"CANCELLED", nullptr, "Cancelled", "Order cancelled"}},
};

// UTC with milliseconds, which Qt writes with a trailing "Z", for example
// "2026-12-15T08:30:00.123Z".
std::string nowIso()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
}

// The two "requires" flags are derived from the same pointers as their texts, so a flag and its
// text can't disagree. Both branches of each conditional are wrapped in Json to give them one
// type, and so that a null pointer becomes a JSON null and is not read as a C string.
Json eventJson(const EventDef &e, int order)
{
    return Json{{"event", e.code},
                {"targetScope", "PROVIDER"},
                {"label", e.label},
                {"description", nullptr},
                {"icon", e.icon},
                {"color", e.color},
                {"actionType", e.actionType},
                {"requiresRemarks", e.remarksPrompt != nullptr},
                {"remarksPrompt", e.remarksPrompt ? Json(e.remarksPrompt) : Json(nullptr)},
                {"displayOrder", order},
                {"requiresConfirmation", e.confirmationTitle != nullptr},
                {"confirmationTitle", e.confirmationTitle ? Json(e.confirmationTitle) : Json(nullptr)},
                {"confirmationMessage", e.confirmationMessage ? Json(e.confirmationMessage) : Json(nullptr)}};
}

// Builds a tool entry that is enabled and has no reason for being disabled. A nullptr passed as
// the payload turns into a JSON null, which is how tools without parameters are written.
Json actionJson(const char *code, const char *label, const char *icon, const char *color, const char *type,
                const char *category, Json payload, int order)
{
    return Json{{"action", code},
                {"targetScope", "PROVIDER"},
                {"label", label},
                {"description", nullptr},
                {"icon", icon},
                {"color", color},
                {"actionType", type},
                {"category", category},
                {"payload", payload},
                {"enabled", true},
                {"disabledReason", nullptr},
                {"displayOrder", order}};
}

// The phlebotomist wins if both are set. The order has to carry both keys, with null for an
// unassigned agent, as the const reads can't add them. The pointer refers into the order, so it
// holds only until the order's members are changed.
const Json *agentOf(const Json &order)
{
    if (order["phlebotomist"].is_object())
        return &order["phlebotomist"];
    if (order["technician"].is_object())
        return &order["technician"];
    return nullptr;
}

// The order's events and tools follow from its state.
void refreshWorkflow(Json &order)
{
    // Both lists are rebuilt from nothing, so what an earlier state offered can't linger, and the
    // lists read from the data file are replaced. The order isn't const here: reading an optional
    // key that is missing, such as "address", adds it as null.
    Json events = Json::array();
    int n = 0;
    // The outer loop runs over the offered codes, so the numbering follows eventsFor and not the
    // table. For a confirmed home order, ASSIGN_AGENT gets 1, RESCHEDULED 2 and CANCEL 3, and the
    // payment events below continue with 4 and 5.
    for (const std::string &code : eventsFor(order)) {
        for (const EventDef &e : kEvents) {
            if (code == e.code)
                events.push_back(eventJson(e, ++n));
        }
    }
    const std::string status = order["status"];
    // Payment is independent of the workflow: an amount still due is offered in any status but
    // CANCELLED, even after the report is delivered.
    if (order["balance"].get<double>() > 0 && status != "CANCELLED") {
        // A visit at home is paid to the agent; a lab visit at the counter.
        const bool home = order["serviceType"]["value"] != "LAB_VISIT";
        // Counted from the end of kEvents: minus 3 is PAYMENT_COLLECTED_AT_HOME, minus 2 is
        // PAYMENT_COLLECTED_AT_COUNTER, and the next line's minus 1 is COLLECT_PAYMENT.
        events.push_back(eventJson(kEvents[std::size(kEvents) - (home ? 3 : 2)], ++n));
        events.push_back(eventJson(kEvents[std::size(kEvents) - 1], ++n));
    }
    // This list is more than display data. DemoOrders::apply accepts an event only if it is found
    // here, so a state change that isn't followed by a refresh would leave the old events in
    // force.
    order["allowedEvents"] = events;

    Json actions = Json::array();
    int a = 0;
    const std::string phone = order["patient"]["phone"];
    actions.push_back(actionJson("CALL_CUSTOMER", "Call Patient", "phone", "PRIMARY", "CALL", "COMMUNICATION",
                                 Json{{"phone", phone}}, ++a));
    actions.push_back(actionJson("MESSAGE_CUSTOMER", "Message Patient", "message-circle", "PRIMARY", "MESSAGE",
                                 "COMMUNICATION", Json{{"phone", phone}}, ++a));
    // The map tool needs the coordinates and the copy tool the address text. Both are left out
    // unless the order has both objects.
    if (order["address"].is_object() && order["customerLocation"].is_object()) {
        const std::string address = order["address"]["formattedAddress"];
        actions.push_back(actionJson("VIEW_PATIENT_ADDRESS_ON_MAP", "View on Map", "map-pin", "INFO", "MAP",
                                     "NAVIGATION",
                                     Json{{"lat", order["customerLocation"]["latitude"]},
                                          {"lng", order["customerLocation"]["longitude"]},
                                          {"address", address}},
                                     ++a));
        actions.push_back(actionJson("COPY_PATIENT_ADDRESS", "Copy Address", "copy", "INFO", "COPY", "NAVIGATION",
                                     Json{{"address", address}}, ++a));
    }
    actions.push_back(actionJson("VIEW_PATIENT_PROFILE", "Patient Profile", "user", "SECONDARY", "NAVIGATE", "PATIENT",
                                 Json{{"profileId", order["patient"]["id"]}}, ++a));
    if (order["specialInstructions"].is_string())
        actions.push_back(actionJson("VIEW_SPECIAL_INSTRUCTIONS", "Special Instructions", "info", "WARNING",
                                     "BOTTOM_SHEET", "PATIENT", nullptr, ++a));
    // Tools for the agent appear with the assignment and go with UNASSIGN_AGENT, which sets both
    // agent keys to null before the refresh.
    if (const Json *agent = agentOf(order)) {
        actions.push_back(actionJson("CALL_AGENT", "Call Agent", "phone-call", "PRIMARY", "CALL", "COMMUNICATION",
                                     Json{{"phone", (*agent)["phone"]}}, ++a));
        actions.push_back(actionJson("VIEW_AGENT_PROFILE", "Agent Profile", "badge-check", "SECONDARY", "NAVIGATE",
                                     "AGENT", Json{{"agentId", (*agent)["id"]}}, ++a));
    }
    // Reminders make sense while the visit is still ahead. Once the agent is on the way, the next
    // condition offers the en-route notice in their place.
    if (status == "PROVIDER_CONFIRMED" || status == "PHLEBOTOMIST_ASSIGNED" || status == "TECHNICIAN_ASSIGNED")
        actions.push_back(actionJson("SEND_APPOINTMENT_REMINDER", "Send Reminder", "bell", "INFO", "UTILITY",
                                     "COMMUNICATION", nullptr, ++a));
    if (status == "OUT_FOR_SERVICE")
        actions.push_back(actionJson("NOTIFY_PATIENT_EN_ROUTE", "Notify Patient", "bell-ring", "INFO", "UTILITY",
                                     "COMMUNICATION", nullptr, ++a));
    // An invoice is offered as soon as something has been paid, so settling the balance makes the
    // tool appear on the next refresh.
    if (order["paid"].get<double>() > 0)
        actions.push_back(
            actionJson("VIEW_INVOICE", "Invoice", "file-text", "SECONDARY", "BOTTOM_SHEET", "DOCUMENTS", nullptr, ++a));
    actions.push_back(actionJson("ADD_INTERNAL_NOTE", "Internal Note", "sticky-note", "SECONDARY", "BOTTOM_SHEET",
                                 "NOTES", nullptr, ++a));
    actions.push_back(
        actionJson("VIEW_SLA_STATUS", "SLA Status", "timer", "INFO", "BOTTOM_SHEET", "SLA", nullptr, ++a));
    actions.push_back(
        actionJson("VIEW_STAGE_HISTORY", "Stage History", "history", "SECONDARY", "INTERNAL", "HISTORY", nullptr, ++a));
    actions.push_back(actionJson("RAISE_DISPUTE", "Raise Dispute", "life-buoy", "ERROR", "BOTTOM_SHEET", "SUPPORT",
                                 Json{{"orderId", order["id"]}, {"labId", order["labId"]}}, ++a));
    actions.push_back(actionJson("VIEW_FINANCIAL_SUMMARY", "Financial Summary", "indian-rupee", "SECONDARY",
                                 "BOTTOM_SHEET", "PAYMENT", nullptr, ++a));
    actions.push_back(actionJson("VIEW_COMMISSION_DETAILS", "Commission", "percent", "SECONDARY", "BOTTOM_SHEET",
                                 "PAYMENT", nullptr, ++a));
    if (order["reports"].is_array() && !order["reports"].empty()) {
        // Read by the reports card's rows; not tools of their own.
        actions.push_back(
            actionJson("VIEW_REPORT", "View Report", "eye", "PRIMARY", "INTERNAL", "REPORTS", nullptr, ++a));
        actions.push_back(
            actionJson("DELETE_REPORT", "Delete Report", "trash-2", "ERROR", "INTERNAL", "REPORTS", nullptr, ++a));
    }
    // The numbers in "displayOrder" have no gaps: the counter advances inside the calls that are
    // really made, so a skipped tool uses up no number.
    order["allowedActions"] = actions;
}

// The list row of an order.
Json rowOf(const Json &o)
{
    // Flattens an order into the fields of a list row. The reads are const, so the order must have
    // each key used here, with null standing for an absent value. "allowedEvents" is copied as it
    // stands, so refreshWorkflow must have run on the order before.
    Json items = Json::array();
    for (const auto &line : o["items"])
        items.push_back(line["testName"]);
    // An order without a slot gives null. Otherwise the two times are joined, for example "07:00
    // AM - 08:00 AM".
    const Json &slot = o["slot"];
    const Json *phleb = o["phlebotomist"].is_object() ? &o["phlebotomist"] : nullptr;
    const Json *tech = o["technician"].is_object() ? &o["technician"] : nullptr;
    return Json{
        {"id", o["id"]},
        {"labName", o["labName"]},
        {"labId", o["labId"]},
        {"department", o["department"]},
        {"serviceType", o["serviceType"]},
        {"channel", o["channel"]},
        {"checkoutSource", o["checkoutSource"]},
        {"partnerType", o["partnerType"]},
        {"patientName", o["patient"]["name"]},
        {"patientPhone", o["patient"]["phone"]},
        {"slotBookedByConsumer", o["slotBookedByConsumer"]},
        {"status", o["status"]},
        {"stage", o["stage"]},
        {"statusLabel", o["statusLabel"]},
        {"total", o["total"]},
        {"paid", o["paid"]},
        {"balance", o["balance"]},
        {"platformDiscount", o["platformDiscount"]},
        {"providerOrderAmount", o["providerOrderAmount"]},
        {"appointmentSlot", slot.is_object()
                                ? Json(slot["startAt"].get<std::string>() + " - " + slot["endAt"].get<std::string>())
                                : Json(nullptr)},
        {"appointmentDate", o["appointmentDate"]},
        {"paymentOption", o["paymentOption"]},
        {"createdAt", o["createdAt"]},
        {"prescriberType", o["prescriberType"]},
        {"prescribedDoctorName", o["prescribedDoctor"].is_object() ? o["prescribedDoctor"]["name"] : Json(nullptr)},
        {"items", items},
        {"itemCount", items.size()},
        {"allowedEvents", o["allowedEvents"]},
        {"archived", o["archived"]},
        {"rated", o["rated"]},
        {"phlebotomistName", phleb ? (*phleb)["name"] : Json(nullptr)},
        {"technicianName", tech ? (*tech)["name"] : Json(nullptr)},
        {"slaBreached", o["slaBreached"]},
        {"slaBreachReason", o["slaBreachReason"]}};
}

// A search value may come as one text or a list of texts.
bool matches(const Json &filter, const Json &value)
{
    // Null means that the request doesn't filter on this field. A false is a real value:
    // "archived": false keeps just the orders that aren't archived.
    if (filter.is_null())
        return true;
    // An empty list restricts nothing, the same as an absent filter. A filled one keeps values
    // equal to one of its elements, compared as JSON, so the text "1" doesn't match the number 1.
    if (filter.is_array())
        return filter.empty() || std::find(filter.begin(), filter.end(), value) != filter.end();
    return filter == value;
}

// Compares the appointment day with the current day of the machine. Demo data shifted to today
// therefore gives different results from data left at its recorded dates.
bool appointmentMatches(const Json &o, const std::string &filter)
{
    // Two cases in one return: no filter keeps the order, while a filter set against an order
    // without a date drops it. The result is right for both because it just repeats whether the
    // filter was empty.
    if (filter.empty() || !o["appointmentDate"].is_string())
        return filter.empty();
    const QDate date = QDate::fromString(QString::fromStdString(o["appointmentDate"].get<std::string>()), Qt::ISODate);
    const QDate today = QDate::currentDate();
    const std::string status = o["status"];
    // SERVICE_COMPLETED counts as done here, since the visit is over even though the report is
    // still to come.
    const bool done = status == "REPORT_DELIVERED" || status == "CANCELLED" || status == "SERVICE_COMPLETED";
    if (filter == "TODAY")
        return date == today;
    // Strictly after today: today's visits belong to TODAY and don't show up here as well.
    if (filter == "UPCOMING")
        return date > today && !done;
    if (filter == "COMPLETED")
        return done;
    // The two names share one meaning: the day has passed and the visit isn't done. A past visit
    // that is done is found under COMPLETED.
    if (filter == "PENDING" || filter == "OVERDUE")
        return date < today && !done;
    // A filter word not known here keeps the orders that have a date.
    return true;
}

// An object's member, or null when it has none (a body's absent filter, an order's absent
// sort field).
const Json &memberOrNull(const Json &object, const char *key)
{
    // Static, so that the returned reference stays valid when the key is absent. Callers store
    // these references and pointers, and a local null would be gone by the time they read it.
    static const Json none;
    const auto it = object.find(key);
    return it == object.end() ? none : *it;
}

// A field agent's account finds the orders that are its work: a phlebotomist those it is
// assigned to, a field technician those and the equipment visits still waiting for one.
// Every other account finds all of them.
struct AgentScope
{
    std::string role;
    std::string userId;

    static AgentScope of(const RecordedRequest &r)
    {
        // Both texts are needed. If either is missing, the scope stays empty, and an empty role
        // sees each order, as an account outside the field roles does.
        const char *role = demoRoleOf(r);
        const char *user = demoUserIdOf(r);
        return role && user ? AgentScope{role, user} : AgentScope{};
    }
    bool sees(const Json &o) const
    {
        // The check for an object comes first, because an unassigned order holds null there and a
        // const lookup of "id" in null throws.
        const auto assigned = [&](const char *as) { return o[as].is_object() && o[as]["id"] == userId; };
        if (role == "PHLEBOTOMIST")
            return assigned("phlebotomist");
        // The second half is the open queue: a confirmed equipment visit with no technician yet is
        // visible to each field technician. Once one is assigned, it disappears from the lists of
        // the others.
        if (role == "FIELD_TECHNICIAN")
            return assigned("technician") || (o["serviceType"]["value"] == "HOME_VISIT_WITH_EQUIPMENT" &&
                                              !o["technician"].is_object() && o["status"] == "PROVIDER_CONFIRMED");
        return true;
    }
};

// The lists page through a thousand orders or more, so the body is read once, an order is
// looked at only for the filters the body sets, and the sort compares the orders' own
// values in place of copies.
Json search(const Json &orders, const Json &body, const AgentScope &scope = {})
{
    // value() falls back to the default for a missing key, not for one that is present with null.
    // The filters that may come as null are read through memberOrNull instead.
    const std::string lab = body.value("labId", "");
    const QString query = QString::fromStdString(body.value("queryString", "")).trimmed();
    // Ties a filter of the body to the place of its value in an order. The references point into
    // the body, or to the shared null, so the body must outlive this table, as it does within this
    // call.
    struct FieldFilter
    {
        const Json &filter;
        const char *field;
        // Fields such as "department" are objects with a label and a value. Filtering compares
        // their "value" and leaves the label aside.
        const char *part; // non-null: the field's member of this name
    };
    const FieldFilter filters[] = {
        {memberOrNull(body, "statuses"), "status", nullptr},
        {memberOrNull(body, "currentStages"), "stage", nullptr},
        {memberOrNull(body, "department"), "department", "value"},
        {memberOrNull(body, "serviceType"), "serviceType", "value"},
        {memberOrNull(body, "paymentOption"), "paymentOption", "value"},
        {memberOrNull(body, "archived"), "archived", nullptr},
        {memberOrNull(body, "slaBreached"), "slaBreached", nullptr},
    };
    const Json &appointmentFilter = memberOrNull(body, "appointment");
    const std::string appointment = appointmentFilter.is_string() ? appointmentFilter.get<std::string>() : "";
    const Json &sortField = memberOrNull(body, "sortOn");
    // The check for text lets an explicit null sort like a missing field, by "dateCreated".
    const std::string sortOn = sortField.is_string() ? sortField.get<std::string>() : "dateCreated";
    const bool asc = body.value("sortOrder", "desc") == "asc";
    // Maps the client's sort names to the orders' own keys. "dateCreated" and names that aren't
    // known stay at "createdAt"; "collectionFee" differs from the order's "collectionFees" by its
    // last letter.
    std::string key = "createdAt";
    if (sortOn == "total")
        key = "total";
    else if (sortOn == "collectionFee")
        key = "collectionFees";
    else if (sortOn == "status" || sortOn == "stage")
        key = sortOn;

    // Two pointers into the orders in place of a copy. They stay valid because the orders are not
    // changed while the search runs.
    struct Hit
    {
        const Json *key;
        const Json *order;
    };
    std::vector<Hit> hits;
    for (const Json &o : orders) {
        // The scope is checked ahead of the filters, so "totalCount" counts just what this account
        // may see and doesn't reveal the rest.
        if (!scope.sees(o))
            continue;
        if (!lab.empty()) {
            // Compared through a reference to the stored text, which avoids building a string for
            // each order. An order whose lab isn't text can't match a lab filter.
            const Json &labId = o["labId"];
            if (!labId.is_string() || labId.get_ref<const std::string &>() != lab)
                continue;
        }
        if (!query.isEmpty()) {
            // The parts are joined with spaces into one text, so a single query finds an order by
            // its id, the patient's name or phone, or the name of a test in it. This is built only
            // when there is a query, as it is the costly part of the loop.
            std::string searched = o["id"].get<std::string>() + " " + o["patient"]["name"].get<std::string>() + " " +
                                   o["patient"]["phone"].get<std::string>();
            for (const auto &line : o["items"])
                searched.append(1, ' ').append(line["testName"].get<std::string>());
            const QString text = QString::fromStdString(searched);
            if (!text.contains(query, Qt::CaseInsensitive))
                continue;
        }
        // The null test comes before the order's field is read, so a field without a filter isn't
        // touched. All filters must hold; within one filter, a list is a choice between its
        // values.
        const bool kept = std::all_of(std::begin(filters), std::end(filters), [&o](const FieldFilter &f) {
            return f.filter.is_null() || matches(f.filter, f.part ? o[f.field][f.part] : o[f.field]);
        });
        if (!kept || !appointmentMatches(o, appointment))
            continue;
        // An order without the sort field gets the shared null as its key. JSON ordering puts null
        // before numbers and texts, so such orders come first ascending and last descending.
        hits.push_back({&memberOrNull(o, key.c_str()), &o});
    }
    // Descending swaps the operands and doesn't negate the result, since a negated comparison
    // would be true for equal keys and break the ordering that sorting requires. Stability keeps
    // equal keys in stored order, so pages don't shuffle between requests. ISO times of one form
    // and zone sort correctly as text.
    std::stable_sort(hits.begin(), hits.end(),
                     [asc](const Hit &a, const Hit &b) { return asc ? *a.key < *b.key : *b.key < *a.key; });
    // Pages count from 1. Raising both numbers to at least 1 prevents a negative index below and a
    // division by zero in "totalPages".
    const qint64 pageSize = std::max<qint64>(1, body.value("pageSize", 10));
    const qint64 pageNo = std::max<qint64>(1, body.value("pageNumber", 1));
    Json rows = Json::array();
    // With 23 hits and a page size of 10, page 3 runs from index 20 to 22 and gives three rows. A
    // page past the end gives an empty list, still with the right totals.
    for (qint64 i = (pageNo - 1) * pageSize; i < qint64(hits.size()) && i < pageNo * pageSize; ++i)
        rows.push_back(rowOf(*hits[size_t(i)].order));
    const qint64 total = qint64(hits.size());
    // The page count is rounded up: 23 hits at 10 a page give (23 + 9) / 10 = 3, and no hits give
    // 0.
    return Json{{"pageNo", pageNo},
                {"totalCount", total},
                {"totalPages", (total + pageSize - 1) / pageSize},
                {"rows", std::move(rows)}};
}

QByteArray envelopeOf(const Json &data, const std::string &message = "")
{
    return QByteArray::fromStdString(Json{{"success", true}, {"message", message}, {"data", data}}.dump());
}

// The same for an answer made for it (a page of rows), moved in rather than copied.
QByteArray envelopeOf(Json &&data, const std::string &message = "")
{
    // "data" is first set to null, which fixes its place after "message" in the ordered object,
    // and the rows are then moved into it. Naming the rows in the braces as a plain value would
    // copy them.
    Json envelope{{"success", true}, {"message", message}, {"data", nullptr}};
    envelope["data"] = std::move(data);
    return QByteArray::fromStdString(envelope.dump());
}

// A refusal the screens show: answered with 200 and "success": false (a non-2xx answer
// would only give the client's fixed failure text).
StubReply failure(const std::string &message, int status)
{
    return StubReply::json(
        QByteArray::fromStdString(Json{{"success", false}, {"message", message}, {"data", nullptr}}.dump()), status);
}

// A one-page PDF, so the file viewer has something real to show.
QByteArray demoPdf(const QString &title)
{
    // Parentheses delimit a text in PDF, so one inside the title would end it early; they become
    // spaces. Latin-1 gives one byte per character, and characters outside it turn into question
    // marks.
    const QByteArray text = title.toLatin1().replace('(', ' ').replace(')', ' ');
    // Td moves relative to the start of the previous line, so the three lines sit at heights 760,
    // 728 and 708.
    const QByteArray content = "BT /F1 18 Tf 72 760 Td (Velto Diagnostics - Indiranagar) Tj 0 -32 Td /F1 12 Tf (" +
                               text + ") Tj 0 -20 Td (Demo report: all values within the reference range.) Tj ET";
    // The position in this list is the object number: the first entry is object 1, and references
    // such as "4 0 R" rely on it. Inserting an object means renumbering the references after it.
    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    // The cross-reference table needs the byte position of each object, so it is noted just before
    // the object is appended. The first is 9, the length of the header line.
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // One entry more than there are objects, because entry 0 is the head of the free list and has
    // generation 65535. The same count goes into "/Size" below.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    // Entries are exactly 20 bytes long, including the space before the line break, because
    // readers find an entry by multiplying. The first object gives "0000000009 00000 n ".
    for (qsizetype off : offsets)
        pdf += QByteArray::number(off).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// A file's record without its content. The type is PDF whatever the name says, and "url" is null;
// the content comes from the getBase64 service, which draws a page for the id it is asked for. The
// size is what the caller states.
Json fileJson(const std::string &id, const std::string &name, qint64 size)
{
    return Json{{"id", id},           {"mime", "application/pdf"},
                {"name", name},       {"path", "demo/" + name},
                {"provider", "S3"},   {"url", nullptr},
                {"ext", "pdf"},       {"size", size},
                {"formats", nullptr}, {"width", nullptr},
                {"height", nullptr}};
}

// The same five slots serve each order and day. Built anew on each call, both for the slot request
// and for a reschedule that looks up the chosen slot.
Json shiftsJson()
{
    // The slot carries two ids: "id" as given, and "slotId" with "S-" in front, so "slot-0700"
    // becomes "S-slot-0700". Rescheduling looks a slot up by "id".
    const auto slot = [](const char *id, const char *shift, const char *start, const char *end, double fee,
                         bool available, Json threshold) {
        return Json{{"id", id},
                    {"vertical", "LAB_TEST"},
                    {"slotId", std::string("S-") + id},
                    {"orderThreshold", threshold},
                    {"shift", shift},
                    {"startAt", start},
                    {"endAt", end},
                    {"collectionFee", fee},
                    {"available", available}};
    };
    return Json::array({
        Json{{"shift", "Morning"},
             {"slots", Json::array({slot("slot-0700", "Morning", "07:00 AM", "08:00 AM", 0.0, true, 6),
                                    slot("slot-0800", "Morning", "08:00 AM", "09:00 AM", 49.0, true, 6),
                                    slot("slot-0900", "Morning", "09:00 AM", "10:00 AM", 49.0, false, nullptr)})}},
        Json{{"shift", "Evening"},
             {"slots", Json::array({slot("slot-1700", "Evening", "05:00 PM", "06:00 PM", 99.0, true, 4),
                                    slot("slot-1800", "Evening", "06:00 PM", "07:00 PM", 99.0, true, 4)})}},
    });
}

// The state behind the order routes. They share one instance, so an event sent through one route
// shows in the answers of the others.
struct DemoOrders
{
    Json orders = Json::array();
    // One counter for files, reports and support tickets, so their numbers don't collide. A first
    // report sent without a file takes two: FILE-90001 and then RPT-90002.
    int nextId = 90001;
    // The last position each agent's device reported, as the location service keeps it.
    std::map<std::string, Json> reported;

    // Answers the first order with this id, or null. The pointer allows changes in place and would
    // be invalidated if the list grew; installDemoOrders adds orders only before the routes are
    // registered.
    Json *find(const QString &id)
    {
        for (Json &o : orders) {
            if (o["id"] == id.toStdString())
                return &o;
        }
        return nullptr;
    }

    // Records what happened and brings the order's derived lists up to date. Callers change
    // status, amounts, agents and reports first, because the refresh at the end reads them.
    void touch(Json &order, const std::string &title, const Json &subtitle)
    {
        const std::string now = nowIso();
        Json &timeline = order["timeline"];
        if (!timeline.is_array())
            timeline = Json::array();
        // What happened goes before the steps still planned, and replaces a planned one of its name.
        Json steps = Json::array();
        // Suppose the timeline holds A completed, B active and C pending. Touching it with the
        // title C completes B and drops the planned C, and the list ends as A, B and the new C
        // with sequence 3.
        Json planned = Json::array();
        for (Json &step : timeline) {
            if (step["status"] == "ACTIVE")
                step["status"] = "COMPLETED";
            if (step["status"] != "PENDING")
                steps.push_back(step);
            else if (step["title"] != title)
                planned.push_back(step);
        }
        // The entry is built before it is appended, so size() + 1 is its own position counted from
        // 1.
        steps.push_back(Json{{"title", title},
                             {"subtitle", subtitle},
                             {"status", "COMPLETED"},
                             {"timestamp", now},
                             {"icon", "circle-check-big"},
                             {"iconFamily", "Lucide"},
                             {"color", nullptr},
                             {"orderSequence", steps.size() + 1},
                             {"metadata", nullptr}});
        for (Json &step : planned)
            steps.push_back(step);
        // Written back before "updatedAt" is set. ordered_json keeps its members in a vector, so
        // adding a missing key may move them and leave the timeline reference dangling.
        timeline = steps;
        order["updatedAt"] = now;
        refreshWorkflow(order);
    }

    // Applies an event with its remarks and payload; answers an error text when the
    // order does not offer it.
    std::string apply(Json &order, const std::string &event, const Json &remarks, const Json &payload)
    {
        // The list of offered events is the one gate for all events, and the work of eventsFor
        // isn't repeated. It is as fresh as the last refreshWorkflow.
        bool offered = false;
        for (const auto &e : order["allowedEvents"])
            offered = offered || e["event"] == event;
        const auto step = kSteps.find(event);
        // Handled ahead of the table because a reschedule normally keeps the status: an order with
        // an agent keeps both the agent and PHLEBOTOMIST_ASSIGNED.
        if (event == "RESCHEDULED" && offered) {
            // The counter may be null or missing before the first reschedule and then starts at 1;
            // after that 2 becomes 3.
            order["reScheduleCount"] = order["reScheduleCount"].is_number() ? order["reScheduleCount"].get<int>() + 1
                                                                            : 1;
            order["rescheduleReason"] = remarks;
            // The slot panel's choice: "appointmentDate" and "slotId".
            if (payload.contains("appointmentDate"))
                order["appointmentDate"] = payload["appointmentDate"];
            // The payload's "slotId" is compared with the slot's "id", for example "slot-0700". An
            // id that isn't found leaves the order's slot as it was.
            if (payload.contains("slotId")) {
                for (const auto &shift : shiftsJson())
                    for (const auto &slot : shift["slots"])
                        if (slot["id"] == payload["slotId"])
                            order["slot"] = slot;
            }
            // After a failed visit, a patient who wasn't there or a rejected sample, a new time is
            // what the order waits for. It returns to the confirmed state and can be given an
            // agent again.
            if (order["status"] == "PENDING_SLOT_SELECTION") {
                order["status"] = "PROVIDER_CONFIRMED";
                order["stage"] = "PROVIDER_CONFIRMED";
                order["statusLabel"] = "Confirmed";
            }
            touch(order, "Appointment rescheduled", remarks);
            return {};
        }
        if (offered && (event == "PAYMENT_COLLECTED_AT_HOME" || event == "PAYMENT_COLLECTED_AT_COUNTER")) {
            // Payment leaves the status alone. With the balance at 0, the refresh in touch removes
            // the payment events, so a second collection is refused as not offered.
            order["paid"] = order["total"];
            order["balance"] = 0.0;
            touch(order, "Payment collected", remarks);
            return {};
        }
        // Also refuses COLLECT_PAYMENT, which can be offered but has no row in kSteps; that
        // payment goes through the collect-payment route.
        if (!offered || step == kSteps.end())
            return "The order does not allow " + event + " now";
        const Step &s = step->second;
        order["status"] = s.status;
        // Without a stage of its own the step uses its status for both.
        order["stage"] = s.stage ? s.stage : s.status;
        order["statusLabel"] = s.label;
        // The branches below adjust what the table can't express, so they run after its values are
        // written and may overwrite them.
        if (event == "ASSIGN_AGENT") {
            const bool equipment = order["serviceType"]["value"] == "HOME_VISIT_WITH_EQUIPMENT";
            // An assignment without a chosen agent gets a default one fitting the service type: a
            // technician for equipment visits, a phlebotomist otherwise.
            const std::string id = payload.value("agentId", equipment ? "USR-TEC-311" : "USR-PHL-204");
            const std::string name = payload.value("agentName", equipment ? "Suresh Naik" : "Ravi Kumar");
            const Json agent{{"id", id},
                             {"name", name},
                             {"phone", equipment ? "+919900445566" : "+919900112233"},
                             {"location", nullptr}};
            order[equipment ? "technician" : "phlebotomist"] = agent;
            // The table has one row for assignment and names the phlebotomist's status. An
            // equipment visit replaces status and stage here and keeps the label "Agent assigned".
            if (equipment) {
                order["status"] = "TECHNICIAN_ASSIGNED";
                order["stage"] = "TECHNICIAN_ASSIGNED";
            }
        } else if (event == "UNASSIGN_AGENT") {
            // Both are cleared, so it doesn't matter which kind was assigned. An equipment visit
            // without a technician is then back in the queue that AgentScope::sees shows to
            // technicians.
            order["phlebotomist"] = nullptr;
            order["technician"] = nullptr;
        } else if (event == "COMPLETE_SERVICE" && order["workflowType"] == "SAMPLE_BASED") {
            order["statusLabel"] = "Sample collected";
        } else if (event == "CANCEL" || event == "PROVIDER_REJECT") {
            order["cancellationReason"] = remarks;
        } else if (event == "GENERATE_REPORT" || event == "GENERATE_PARTIAL_REPORT") {
            // The payload's flag marks just the report entry as partial. The order's status was
            // already set from the event, so GENERATE_REPORT with the flag still leads to
            // REPORT_GENERATED.
            const bool partial = event == "GENERATE_PARTIAL_REPORT" || payload.value("partial", false);
            // A file record sent with the event is stored as it came. Without one, a record is
            // made up and named after the order, for example "<order id>-report.pdf".
            Json file = payload.contains("file") && payload["file"].is_object()
                            ? payload["file"]
                            : fileJson("FILE-" + std::to_string(nextId++),
                                       order["id"].get<std::string>() + "-report.pdf", 2048);
            Json items = payload.contains("items") ? payload["items"] : Json::array();
            // A report that names no tests covers them all. This also works when "items" was sent
            // as null, because push_back turns a null into an array.
            if (items.empty())
                for (const auto &line : order["items"])
                    items.push_back(line["labTestId"]);
            order["reports"].push_back(Json{{"id", "RPT-" + std::to_string(nextId++)},
                                            {"file", file},
                                            {"items", items},
                                            {"partial", partial},
                                            {"dateCreated", nowIso()}});
            // A partial report leaves this date untouched, so it marks the last complete one.
            if (!partial)
                order["reportGeneratedDate"] = nowIso();
        }
        // Comes after all changes, since it derives the next events and tools from them. The new
        // report, for instance, brings the report tools.
        touch(order, s.timeline, remarks);
        return {};
    }
};

// The path must begin with the prefix, as its length is cut off unchecked. Empty parts are
// skipped, so the slash left in front gives no empty first segment: "/getOrder/LAB-001/X" becomes
// three segments.
QStringList segmentsAfter(const QString &path, const QString &prefix)
{
    return path.mid(prefix.size()).split(u'/', Qt::SkipEmptyParts);
}

// Older orders of the same lab, so that the list has pages to scroll through: copies of
// the seven in turn, each with its own id, patient and creation time (earlier than theirs).
void addOlderOrders(Json &orders, int count)
{
    static const char *const names[] = {"Aarav Mehta",  "Diya Nair",     "Kabir Rao",    "Ananya Iyer",
                                        "Vihaan Gupta", "Ishita Bose",   "Reyansh Das",  "Saanvi Reddy",
                                        "Arjun Pillai", "Myra Kapoor",   "Advait Joshi", "Kiara Menon",
                                        "Rohan Verma",  "Tara Kulkarni", "Dev Malhotra", "Nisha Thomas"};
    // Taken before the loop adds anything, so the copies are made from the original orders and not
    // from earlier copies.
    const qsizetype base = qsizetype(orders.size());
    // Without orders there is nothing to copy, and the remainder by zero below would be undefined.
    if (base == 0)
        return;
    const QDateTime newest = QDateTime::fromString(QStringLiteral("2026-12-10T09:00:00Z"), Qt::ISODate);
    for (int i = 0; i < count; ++i) {
        Json o = orders[size_t(i % base)];
        const std::string id = QStringLiteral("ORD-2026-%1").arg(900001 + i).toStdString();
        o["id"] = id;
        // Numbered apart from the names, which repeat after sixteen orders, so two patients of the
        // same name still have different profiles. The phone number stays that of the copied
        // order.
        o["patient"]["id"] = "CP-" + std::to_string(30001 + i);
        o["patient"]["name"] = names[i % std::size(names)];
        // One order every 90 minutes going back: the first at 09:00, the second at 07:30, and the
        // seventeenth a full day earlier. The widened type keeps the product from overflowing for
        // large counts.
        const std::string created = newest.addSecs(-qint64(i) * 5400).toString(Qt::ISODate).toStdString();
        o["createdAt"] = created;
        o["updatedAt"] = created;
        // Older finished orders have been archived, so the archive filter finds some.
        if (o["status"] == "REPORT_DELIVERED" || o["status"] == "CANCELLED")
            o["archived"] = true;
        // Orders that came in through other channels, so the list shows their origins.
        static const char *const origins[][3] = {{"CONSUMER", "CONSUMER_APP", nullptr},
                                                 {"PARTNER", "PARTNER_APP", "AGENT"},
                                                 {"DIRECT", "WHATSAPP_FLOW", nullptr},
                                                 {"PARTNER", "DASHBOARD", "CORPORATE"}};
        const auto &origin = origins[i % std::size(origins)];
        o["channel"] = origin[0];
        o["checkoutSource"] = origin[1];
        o["partnerType"] = origin[2] ? Json(origin[2]) : Json(nullptr);
        orders.push_back(o);
    }
}

// Moves every date and time of an order (texts of 2026 in ISO form) by whole days.
void shiftDates(Json &value, qint64 days)
{
    // Works through objects and arrays in place, so dates at any depth move together, including
    // timeline entries and report dates.
    if (value.is_structured()) {
        for (Json &part : value)
            shiftDates(part, days);
        return;
    }
    if (!value.is_string())
        return;
    const QString text = QString::fromStdString(value.get<std::string>());
    // A cheap test before parsing. An order id such as "ORD-2026-900001" has the year in the
    // middle and stays as it is.
    if (!text.startsWith(QLatin1String("2026-")))
        return;
    // Ten characters are a day without a time, for example "2026-12-15". It is written back in the
    // same form, because appointmentMatches parses it as a plain date.
    if (text.size() == 10) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (date.isValid())
            value = date.addDays(days).toString(Qt::ISODate).toStdString();
        return;
    }
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    // Moving by days keeps the time of day: with 3 days, "2026-12-15T08:30:00Z" becomes
    // "2026-12-18T08:30:00Z". Milliseconds are written back only if the text had a fraction. Text
    // that doesn't parse stays unchanged.
    if (time.isValid())
        value = time.addDays(days).toString(text.contains(u'.') ? Qt::ISODateWithMs : Qt::ISODate).toStdString();
}

} // namespace

void installDemoOrders(StubBackend &backend, int olderOrders, DemoDates dates)
{
    // The handlers capture this pointer, which keeps the state alive after this function returns.
    // Each call makes its own state, so two backends don't see each other's changes.
    auto demo = std::make_shared<DemoOrders>();
    QFile file(QStringLiteral(VELTO_TEST_DATA_DIR "/orders/demo_orders.json"));
    if (file.open(QIODevice::ReadOnly))
        demo->orders = Json::parse(file.readAll().toStdString())["orders"];
    // Before the dates are moved, so that the copies' creation times shift by the same number of
    // days and stay in step with the originals.
    addOlderOrders(demo->orders, olderOrders);
    // The recorded demo day is 15 December 2026: its visits become today's.
    if (dates == DemoDates::FromToday) {
        // Negative when the current day lies before the recorded one; the dates then move back.
        const qint64 days = QDate(2026, 12, 15).daysTo(QDate::currentDate());
        for (Json &o : demo->orders)
            shiftDates(o, days);
    }
    // Needed before the first request: rowOf copies "allowedEvents", and apply refuses what isn't
    // in it.
    for (Json &o : demo->orders)
        refreshWorkflow(o);

    const auto orderReply = [](const Json &order) { return StubReply::json(envelopeOf(order)); };
    const auto notFound = [] { return failure("Order not found", 404); };

    backend.onPrefix("GET", kOrders + u'/', [demo, orderReply, notFound](const RecordedRequest &r) {
        const QStringList parts = segmentsAfter(r.path, kOrders);
        // value() gives an empty text when there is no segment, where an index would be out of
        // range; the request then falls through to the not-found answer.
        const QString what = parts.value(0);
        // An order asked for under another lab gets the same answer as an unknown one.
        if (what == u"getOrder" && parts.size() == 3) {
            Json *order = demo->find(parts[2]);
            return order && (*order)["labId"] == parts[1].toStdString() ? orderReply(*order) : notFound();
        }
        // Slots and appointment dates are answered as bare arrays without the success envelope,
        // unlike the order itself. The failure is an empty array for the same reason.
        if (what == u"getSlots" && parts.size() == 3)
            return demo->find(parts[2]) ? StubReply::json(QByteArray::fromStdString(shiftsJson().dump()))
                                        : StubReply::json("[]", 404);
        if (what == u"getAppointmentDates") {
            Json dates = Json::array();
            // Seven days starting today. On 15 December 2026 the first label is "Today, Tue 15
            // Dec" and its value "2026-12-15". The C locale keeps the day and month names English
            // on every machine.
            for (int i = 0; i < 7; ++i) {
                const QDate d = QDate::currentDate().addDays(i);
                dates.push_back(Json{{"label", (i == 0   ? QStringLiteral("Today, ")
                                                : i == 1 ? QStringLiteral("Tomorrow, ")
                                                         : QString())
                                                       .toStdString() +
                                                   QLocale::c().toString(d, QStringLiteral("ddd d MMM")).toStdString()},
                                     {"value", d.toString(Qt::ISODate).toStdString()}});
            }
            return StubReply::json(QByteArray::fromStdString(dates.dump()));
        }
        if (what == u"getCustomerLocation" && parts.size() == 2) {
            Json *order = demo->find(parts[1]);
            if (!order || !(*order)["customerLocation"].is_object())
                return failure("No location for this order", 404);
            return StubReply::json(envelopeOf((*order)["customerLocation"]));
        }
        return notFound();
    });

    backend.onPrefix("POST", kOrders + u'/', [demo, orderReply, notFound](const RecordedRequest &r) {
        const QStringList parts = segmentsAfter(r.path, kOrders);
        // Parsing with exceptions turned off yields a discarded value for malformed text, which
        // the next check turns into an answer and not an exception inside the handler.
        const Json body = Json::parse(r.body.toStdString(), nullptr, false);
        if (body.is_discarded() || !body.is_object())
            return failure("The request body is not a JSON object", 400);
        // The list request is the one route with a single segment, so it is tested before the
        // length check.
        if (parts == QStringList{QStringLiteral("orders")})
            return StubReply::json(envelopeOf(search(demo->orders, body, AgentScope::of(r))));
        if (parts.size() < 3)
            return notFound();
        const QString first = parts[0];
        // These three put the action first, followed by lab and order; the remaining routes begin
        // with the lab. They must be recognised before the first segment is taken for a lab id.
        if (first == u"collect-payment" || first == u"internal-note" || first == u"deleteReport") {
            Json *order = demo->find(parts[2]);
            if (!order || (*order)["labId"] != parts[1].toStdString())
                return notFound();
            if (first == u"collect-payment") {
                // A refusal by the rules of the order, so it is answered with 200 to let its
                // message reach the screen. Unknown orders and reports get a 404.
                if ((*order)["balance"].get<double>() <= 0)
                    return failure("Nothing is due on this order", 200);
                (*order)["paid"] = (*order)["total"];
                (*order)["balance"] = 0.0;
                // Called after the amounts are set, so the refreshed order no longer offers
                // payment. The mode becomes the subtitle of the timeline entry. The balance is
                // settled in full; no amount is read from the body.
                demo->touch(*order, "Payment collected", Json(body.value("paymentMode", "CASH")));
                return StubReply::json(envelopeOf(*order, "Payment recorded"));
            }
            if (first == u"internal-note") {
                (*order)["internalNote"] = body.value("note", Json());
                // The note replaces the previous one, and a body without a note clears it. It
                // leaves no entry in the timeline.
                return StubReply::json(envelopeOf(*order, "Note saved"));
            }
            Json &reports = (*order)["reports"];
            // Comparing the sizes tells whether something was removed. A request without a fourth
            // segment removes nothing and so ends in the same "Report not found".
            const auto before = reports.size();
            if (parts.size() == 4) {
                reports.erase(std::remove_if(reports.begin(), reports.end(),
                                             [&](const Json &rep) { return rep["id"] == parts[3].toStdString(); }),
                              reports.end());
            }
            if (reports.size() == before)
                return failure("Report not found", 404);
            return StubReply::json(envelopeOf(*order, "Report deleted"));
        }
        // <lab>/<order>/<transition | utility | typed segment>
        Json *order = demo->find(parts[1]);
        if (!order || (*order)["labId"] != parts[0].toStdString())
            return notFound();
        const QString segment = parts[2];
        // Sends nothing and leaves the order unchanged; just the message depends on the action,
        // with the reminder text for those other than the en-route notice.
        if (segment == u"utility") {
            const std::string action = body.value("action", "");
            const std::string message = action == "NOTIFY_PATIENT_EN_ROUTE"
                                            ? "The patient was told that the agent is on the way"
                                            : "Appointment reminder sent to the patient";
            return StubReply::json(
                QByteArray::fromStdString(Json{{"success", true}, {"message", message}, {"data", nullptr}}.dump()));
        }
        // Stays empty if the segment fits no event. No order offers an empty event, so apply
        // refuses it without a separate check here.
        std::string event;
        if (segment == u"transition") {
            event = body.value("event", "");
        } else {
            // An event with its own address is found by asking the client's pathFor for the path
            // of each code, so this side keeps no second list of addresses. The first match wins.
            for (const EventDef &e : kEvents) {
                const QString code = QString::fromLatin1(e.code);
                if (event.empty() && OrderEventEndpoint::pathFor(code) == segment)
                    event = e.code;
            }
        }
        const Json remarks = body.contains("remarks") ? body["remarks"] : Json(nullptr);
        // The event's details are under "metadata" if the body has it, otherwise the body itself
        // is taken as the payload. Fields such as "slotId" or "agentId" are thus found in both
        // forms.
        const std::string error = demo->apply(*order, event, remarks, body.value("metadata", body));
        if (!error.empty())
            return failure(error, 200);
        return StubReply::json(envelopeOf(*order, "Order updated"));
    });

    // The order-side small services.
    backend.onPrefix("GET", QStringLiteral("/svc/sla/"), [demo](const RecordedRequest &r) {
        Json *order = demo->find(r.path.section(u'/', -1));
        if (!order)
            return failure("Order not found", 404);
        // Compared with true, so a null or missing flag counts as not breached.
        const bool breached = (*order)["slaBreached"] == true;
        // The figures agree with each other. Breached: 905 minutes against a target of 720 exceed
        // it by 185. Active: 240 of 720 minutes are 33 percent and leave 480. A change to one
        // figure needs the others recalculated.
        const Json current{{"id", "SLA-" + (*order)["id"].get<std::string>()},
                           {"slaName", "Report turnaround"},
                           {"slaKey", "REPORT_TAT"},
                           {"fromStage", "SAMPLE_RECEIVED_AT_LAB"},
                           {"toStage", "REPORT_GENERATED"},
                           {"stageEnteredAt", (*order)["updatedAt"]},
                           {"expectedCompletionTime", nullptr},
                           {"actualCompletionTime", nullptr},
                           {"breachedAt", breached ? (*order)["lastSlaCheckAt"] : Json(nullptr)},
                           {"targetDurationMinutes", 720},
                           {"actualDurationMinutes", breached ? 905 : 240},
                           {"exceededDurationMinutes", breached ? 185 : 0},
                           {"status", breached ? "BREACHED" : "ACTIVE"},
                           {"breachSeverity", breached ? Json("HIGH") : Json(nullptr)},
                           {"breachReason", (*order)["slaBreachReason"]},
                           {"serviceType", (*order)["serviceType"]["value"]},
                           {"department", (*order)["department"]["value"]},
                           {"progressPercentage", breached ? 100 : 33},
                           {"remainingTimeMinutes", breached ? 0 : 480}};
        // The same entry appears as the current one and again in one of the lists: among the
        // active ones, or in the history once breached. The compliance rate fits the counts: 2
        // achieved and 1 breached give 66.7.
        return StubReply::json(envelopeOf(Json{{"orderId", (*order)["id"]},
                                               {"slaBreached", (*order)["slaBreached"]},
                                               {"slaBreachReason", (*order)["slaBreachReason"]},
                                               {"lastSlaCheckAt", (*order)["lastSlaCheckAt"]},
                                               {"summary", Json{{"activeSlaCount", breached ? 0 : 1},
                                                                {"achievedSlaCount", 2},
                                                                {"breachedSlaCount", breached ? 1 : 0},
                                                                {"complianceRate", breached ? 66.7 : 100.0},
                                                                {"currentStageSla", current},
                                                                {"nearBreach", false},
                                                                {"nearBreachMinutesRemaining", nullptr}}},
                                               {"activeSlas", breached ? Json::array() : Json::array({current})},
                                               {"slaHistory", breached ? Json::array({current}) : Json::array()}}));
    });
    for (const char *kind : {"invoice", "receipt"}) {
        const QString prefix = QStringLiteral("/svc/%1/").arg(QLatin1String(kind));
        // The comparison goes through std::string because two character pointers would compare
        // addresses and not text. The tag is captured by value, since the loop variable is gone
        // when a request arrives.
        const std::string tag = kind == std::string("invoice") ? "INV" : "RCP";
        backend.onPrefix("POST", prefix, [demo, tag](const RecordedRequest &r) {
            const QString id = r.path.section(u'/', -1);
            if (!demo->find(id))
                return failure("Order not found", 404);
            const std::string name = tag + "-" + id.toStdString() + ".pdf";
            // The ids come from the order and not from the counter, so asking again for the same
            // order gives the same document.
            return StubReply::json(
                envelopeOf(Json{{"id", tag + "-" + id.toStdString()},
                                {"entity", "LAB_ORDER"},
                                {"entityId", id.toStdString()},
                                {"file", fileJson("FILE-" + tag + "-" + id.toStdString(), name, 2048)}}));
        });
    }
    backend.on("POST", QStringLiteral("/svc/file/upload"), [demo](const RecordedRequest &r) {
        // Looks for the first file name in the multipart body. Binary content may decode to
        // replacement characters, which does no harm as just the name is taken; without a match
        // the file is called "upload.pdf".
        const auto match = QRegularExpression(QStringLiteral("filename=\"([^\"]+)\"")).match(QString::fromUtf8(r.body));
        const std::string name = match.hasMatch() ? match.captured(1).toStdString() : "upload.pdf";
        // The record is returned and the content isn't kept. An event body can send such a record
        // back as its "file", which apply then stores in the report.
        return StubReply::json(
            envelopeOf(fileJson("FILE-" + std::to_string(demo->nextId++), name, r.body.size()), "File uploaded"));
    });
    // Needs no stored files: a page is drawn for the id in the path, whether or not a file with
    // that id was recorded.
    backend.onPrefix("GET", QStringLiteral("/svc/file/getBase64/"), [](const RecordedRequest &r) {
        const QString id = r.path.section(u'/', -1);
        return StubReply::json(
            envelopeOf(Json{{"mimeType", "application/pdf"},
                            {"base64", demoPdf(QStringLiteral("Document ") + id).toBase64().toStdString()}}));
    });
    backend.onPrefix("GET", QStringLiteral("/svc/location/getLocation/"), [demo](const RecordedRequest &r) {
        const std::string user = r.path.section(u'/', -1).toStdString();
        // A position reported during the run goes before one recorded in the order data, so a
        // location update shows at once.
        if (const auto it = demo->reported.find(user); it != demo->reported.end())
            return StubReply::json(envelopeOf(it->second));
        // Otherwise the first order that has this agent with a location supplies it. An agent
        // assigned through ASSIGN_AGENT has a null location there and gets the failure until a
        // position is reported.
        for (const Json &o : demo->orders) {
            for (const char *role : {"phlebotomist", "technician"}) {
                if (o[role].is_object() && o[role]["id"] == user && o[role]["location"].is_object())
                    return StubReply::json(envelopeOf(o[role]["location"]));
            }
        }
        return failure("No recent location for this agent", 404);
    });
    backend.onPrefix("PUT", QStringLiteral("/svc/location/updateLocation/"), [demo](const RecordedRequest &r) {
        const Json body = Json::parse(r.body.toStdString(), nullptr, false);
        if (!body.is_object() || !body.contains("coords") || !body["coords"].is_object())
            return failure("The position has no coords", 400);
        // The coordinates and the time are stored as one flat object, the form in which
        // getLocation returns them. It replaces the agent's earlier position.
        Json flat = body["coords"];
        flat["timestamp"] = body.value("timestamp", Json());
        demo->reported[r.path.section(u'/', -1).toStdString()] = flat;
        return StubReply::json(R"({"success":true,"message":"Location updated","data":null})");
    });
    backend.on("POST", QStringLiteral("/svc/support/tickets"), [demo](const RecordedRequest &r) {
        const Json body = Json::parse(r.body.toStdString(), nullptr, false);
        const std::string now = nowIso();
        // Taken once, because the id and the ticket number must show the same value. The ticket
        // isn't stored; the counter moving on is the one lasting effect.
        const int number = demo->nextId++;
        // Answered without the success envelope. A body that isn't an object is accepted and gives
        // a null subject, checked first because value() throws on other types.
        return StubReply::json(QByteArray::fromStdString(Json{
            {"id", "TCK-" + std::to_string(number)},
            {"ticketNumber", std::to_string(number)},
            {"subject", body.is_object() ? body.value("subject", Json()) : Json()},
            {"status", "Open"},
            {"priority", "Medium"},
            {"departmentId", "LAB-SUPPORT"},
            {"webUrl", nullptr},
            {"createdTime", now},
            {"modifiedTime", now}}.dump()));
    });
    // Turns pairs of label and value, in that order, into option objects. The texts are copied
    // into the JSON, so nothing refers to the argument list afterwards.
    const auto options = [](std::initializer_list<std::pair<const char *, const char *>> items) {
        Json out = Json::array();
        for (const auto &[label, value] : items)
            out.push_back(Json{{"label", label}, {"value", value}});
        return out;
    };
    // Used in both option answers below, so the order and the catalog screens get the same
    // departments and service types.
    const Json departments{
        {"name", "labDepartments"},
        {"options", options({{"Pathology", "PATHOLOGY"}, {"Radiology", "RADIOLOGY"}, {"Cardiology", "CARDIOLOGY"}})}};
    const Json serviceTypes{{"name", "labServiceTypes"},
                            {"options", options({{"Home Collection", "HOME_COLLECTION"},
                                                 {"Lab Visit", "LAB_VISIT"},
                                                 {"Home Visit with Equipment", "HOME_VISIT_WITH_EQUIPMENT"}})}};
    // The status and stage values must match the texts in the orders exactly, because the search
    // filters compare for equality. "COMPLETED" is among the stages and not the statuses, as in
    // the step for DELIVER_REPORT.
    const Json orderOptions = Json::array({
        Json{{"name", "labOrderStatuses"},
             {"options", options({{"Awaiting confirmation", "PENDING_PROVIDER_CONFIRMATION"},
                                  {"Confirmed", "PROVIDER_CONFIRMED"},
                                  {"Phlebotomist assigned", "PHLEBOTOMIST_ASSIGNED"},
                                  {"Technician assigned", "TECHNICIAN_ASSIGNED"},
                                  {"Out for service", "OUT_FOR_SERVICE"},
                                  {"Service in progress", "SERVICE_IN_PROGRESS"},
                                  {"Service completed", "SERVICE_COMPLETED"},
                                  {"Sample received at lab", "SAMPLE_RECEIVED_AT_LAB"},
                                  {"Processing", "PROCESSING_IN_PROGRESS"},
                                  {"Report generated", "REPORT_GENERATED"},
                                  {"Report delivered", "REPORT_DELIVERED"},
                                  {"Cancelled", "CANCELLED"}})}},
        Json{{"name", "labOrderStages"},
             {"options", options({{"Provider confirmation", "PENDING_PROVIDER_CONFIRMATION"},
                                  {"Technician assignment", "PENDING_TECHNICIAN_ASSIGNMENT"},
                                  {"Phlebotomist assigned", "PHLEBOTOMIST_ASSIGNED"},
                                  {"Sample at lab", "SAMPLE_RECEIVED_AT_LAB"},
                                  {"Processing", "PROCESSING_IN_PROGRESS"},
                                  {"Completed", "COMPLETED"},
                                  {"Cancelled", "CANCELLED"}})}},
        departments,
        serviceTypes,
        Json{{"name", "paymentOptions"},
             {"options",
              options(
                  {{"Online", "ONLINE"}, {"Cash on Collection", "CASH_ON_COLLECTION"}, {"Pay at Lab", "PAY_AT_LAB"}})}},
    });
    // A fixed reply and not a handler: the text is produced once here and doesn't depend on the
    // orders.
    backend.on("GET", QStringLiteral("/svc/orderConfig/options/labOrder"),
               StubReply::json(QByteArray::fromStdString(orderOptions.dump())));
    const Json catalogOptions = Json::array({
        departments,
        serviceTypes,
        Json{
            {"name", "testSubTypes"},
            {"options",
             options(
                 {{"Hematology", "hematology"}, {"Biochemistry", "biochemistry"}, {"X-Ray", "xray"}, {"ECG", "ecg"}})}},
    });
    backend.on("GET", QStringLiteral("/svc/catalog/data/options/labTest"),
               StubReply::json(QByteArray::fromStdString(catalogOptions.dump())));
}

} // namespace velto::test
