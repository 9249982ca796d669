// What the order page's agent, appointment and tool flows need of the demo lab beyond its
// orders: the lab's phlebotomists and technicians, reassignment of an assigned agent and
// reschedule requests (kept as changes over the demo orders until the backend stops).
#include "demo_data.h"
#include "demo_wire.h"
#include "stub_backend.h"

#include <QDateTime>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>

namespace velto::test {

namespace {

using Json = nlohmann::ordered_json;

using demo::kOrders;

Json option(const char *label, const char *value)
{
    return Json{{"label", label}, {"value", value}};
}

// The list is a function static, so its address stays valid for the route handler that keeps a
// pointer to it.
const Json &phlebotomists()
{
    static const Json list = Json::array({option("Ravi Kumar", "USR-PHL-204"), option("Meena Joseph", "USR-PHL-205"),
                                          option("Imran Sheikh", "USR-PHL-206")});
    return list;
}

const Json &technicians()
{
    static const Json list = Json::array({option("Suresh Naik", "USR-TEC-311"), option("Farah Khan", "USR-TEC-312")});
    return list;
}

// The keys repeat the ids of the two lists above, so a new agent needs an entry here as well. An
// unknown id gives an empty string.
std::string phoneOf(const std::string &agentId)
{
    static const std::map<std::string, std::string> phones{{"USR-PHL-204", "+919900112233"},
                                                           {"USR-PHL-205", "+919900112244"},
                                                           {"USR-PHL-206", "+919900112255"},
                                                           {"USR-TEC-311", "+919900445566"},
                                                           {"USR-TEC-312", "+919900445577"}};
    const auto it = phones.find(agentId);
    return it == phones.end() ? std::string() : it->second;
}

// The two Json parameters accept either a text or nullptr, which is written as JSON null.
Json event(const char *code, const char *label, const char *icon, const char *color, const char *type,
           const Json &confirmationTitle, const Json &remarksPrompt, bool remarks, int order)
{
    return Json{{"event", code},
                {"targetScope", "PROVIDER"},
                {"label", label},
                {"description", nullptr},
                {"icon", icon},
                {"color", color},
                {"actionType", type},
                {"requiresRemarks", remarks},
                {"remarksPrompt", remarksPrompt},
                {"displayOrder", order},
                {"requiresConfirmation", false},
                {"confirmationTitle", confirmationTitle},
                {"confirmationMessage", nullptr}};
}

// The order must already have "allowedEvents", since a const lookup may not create the key.
// Overlay::apply turns it into an array before asking.
bool hasEvent(const Json &order, const char *code)
{
    for (const Json &e : order["allowedEvents"])
        if (e["event"] == code)
            return true;
    return false;
}

// Holds changes beside the demo orders instead of in them: each answer is parsed, overlaid and
// written again on its way out, so the wrapped handlers keep their own data.
struct Overlay
{
    // Per order: the fields that the flows below changed.
    std::map<std::string, Json> changes;

    // The changes, then the events an assigned or scheduled order offers here.
    void apply(Json &order) const
    {
        if (!order.is_object())
            return;
        const auto it = changes.find(order.value("id", ""));
        // Each kept field replaces the order's whole field, without merging. This comes first
        // because the stage read further down may be a kept one.
        if (it != changes.end())
            for (const auto &[key, value] : it->second.items())
                order[key] = value;
        const std::string status = order.value("status", "");
        const bool assigned = status == "PHLEBOTOMIST_ASSIGNED" || status == "TECHNICIAN_ASSIGNED";
        // A reference into the order. ordered_json stores members in a vector, so adding a key to
        // the order after this line could leave the reference dangling.
        Json &events = order["allowedEvents"];
        if (!events.is_array())
            events = Json::array();
        // With two events present, reassign gets 3 and reschedule 4. The reschedule takes 4 even
        // when no reassign entry is added.
        const int next = int(events.size()) + 1;
        // The hasEvent checks make apply repeatable: the POST handler runs it a second time on an
        // order that was already patched, without doubling entries.
        if (assigned && !hasEvent(order, "ASSIGN_AGENT"))
            events.push_back(event("ASSIGN_AGENT", "Reassign Agent", "user-cog", "WARNING", "BOTTOM_SHEET", nullptr,
                                   nullptr, false, next));
        const bool pending = order.value("stage", "") == "RESCHEDULE_PENDING";
        if (pending) // one request at a time
            events.erase(std::remove_if(events.begin(), events.end(),
                                        [](const Json &e) { return e["event"] == "REQUEST_RESCHEDULE"; }),
                         events.end());
        if ((assigned || status == "PROVIDER_CONFIRMED") && !pending && !hasEvent(order, "REQUEST_RESCHEDULE"))
            events.push_back(event("REQUEST_RESCHEDULE", "Request Reschedule", "calendar-clock", "INFO", "BOTTOM_SHEET",
                                   nullptr, "Why does the appointment move?", true, next + 1));
    }

    // An answer's order (envelope "data"), with the changes applied.
    StubReply patched(const StubReply &reply) const
    {
        Json body = Json::parse(reply.body.toStdString(), nullptr, false);
        // Answers that do not carry a single order, such as a list or a failure with null data,
        // pass through untouched.
        if (body.is_discarded() || !body.is_object() || !body.contains("data") || !body["data"].is_object() ||
            !body["data"].contains("allowedEvents"))
            return reply;
        apply(body["data"]);
        // Starting from a copy keeps the reply's other fields; the body alone is replaced.
        StubReply out = reply;
        out.body = QByteArray::fromStdString(body.dump());
        return out;
    }
};

StubReply failure(const std::string &message)
{
    return StubReply::json(
        QByteArray::fromStdString(Json{{"success", false}, {"message", message}, {"data", nullptr}}.dump()));
}

} // namespace

// Call this after the demo orders are installed, because their GET and POST handlers are wrapped
// here. The two agent lists are registered either way.
void installDemoOrderTools(StubBackend &backend)
{
    for (const auto &[path, list] : {std::pair{QStringLiteral("/svc/user/getPhlebotomists/"), &phlebotomists()},
                                     std::pair{QStringLiteral("/svc/user/getTechnicians/"), &technicians()}}) {
        const Json *agents = list;
        backend.onPrefix("GET", path, [agents](const RecordedRequest &) {
            return StubReply::json(QByteArray::fromStdString(agents->dump()));
        });
    }

    // Shared by the GET and POST handlers, so a change made by one request shows in the next
    // answer, and it lives as long as they do.
    auto overlay = std::make_shared<Overlay>();
    // The x and y only complete a path for the lookup. Both handlers must be fetched before the
    // registrations below, or the wrappers would call themselves.
    const StubHandler getOrders = backend.handler("GET", kOrders + QStringLiteral("/getOrder/x/y"));
    const StubHandler postOrders = backend.handler("POST", kOrders + QStringLiteral("/x/y/transition"));
    if (!getOrders || !postOrders)
        return; // the demo orders come first

    backend.onPrefix("GET", kOrders + u'/',
                     [overlay, getOrders](const RecordedRequest &r) { return overlay->patched(getOrders(r)); });
    backend.onPrefix("POST", kOrders + u'/', [overlay, getOrders, postOrders](const RecordedRequest &r) {
        // "/P1/O7/transition" after the prefix gives three parts, with the order id second. That
        // id must equal the order's "id" field, by which apply looks up the changes.
        const QStringList parts = r.path.mid(kOrders.size()).split(u'/', Qt::SkipEmptyParts);
        // An unreadable body does not throw; it leaves the event empty, so the request goes to the
        // wrapped handler.
        const Json body = Json::parse(r.body.toStdString(), nullptr, false);
        const std::string eventCode = body.is_object() ? body.value("event", "") : "";
        const bool generic = parts.size() == 3 && parts[2] == u"transition";
        const Json metadata = body.is_object() ? body.value("metadata", Json::object()) : Json::object();
        const bool reassign = generic && eventCode == "ASSIGN_AGENT" && metadata.is_object() &&
                              (metadata.value("agentType", "") == "PHLEBOTOMIST" ||
                               metadata.value("agentType", "") == "TECHNICIAN");
        if (!generic || (!reassign && eventCode != "REQUEST_RESCHEDULE")) {
            const StubReply reply = postOrders(r);
            // Another step of the order ends a pending reschedule; unassigning drops the agent.
            const auto changed = overlay->changes.find(parts.value(1).toStdString());
            // The kept changes are touched only once the wrapped handler reports success. The text
            // match expects compact JSON, with no space after the colon. Utility calls leave a
            // pending reschedule in place.
            if (parts.size() == 3 && parts[2] != u"utility" && changed != overlay->changes.end() &&
                reply.body.contains("\"success\":true")) {
                changed->second.erase("stage");
                // A kept agent would otherwise go on overwriting the order's own agent fields in
                // later answers.
                if (parts[2] == u"unassign-agent" || eventCode == "UNASSIGN_AGENT") {
                    changed->second.erase("phlebotomist");
                    changed->second.erase("technician");
                }
            }
            return overlay->patched(reply);
        }
        // Reads the order through the wrapped GET handler by rewriting a copy of this request,
        // then overlays it, so the check below sees the same events as the client.
        RecordedRequest get = r;
        get.method = "GET";
        get.path = kOrders + QStringLiteral("/getOrder/") + parts[0] + u'/' + parts[1];
        Json current = Json::parse(overlay->patched(getOrders(get)).body.toStdString(), nullptr, false);
        if (current.is_discarded() || !current.value("success", false))
            return failure("Order not found");
        Json order = current["data"];
        // This also refuses a second reschedule while one is pending, as apply has removed that
        // event.
        if (!hasEvent(order, eventCode.c_str()))
            return failure("The order does not allow " + eventCode + " now");
        // Looked up only after the checks, so a refused request leaves no entry behind. A new
        // entry starts as null and becomes an object here.
        Json &changes = overlay->changes[parts[1].toStdString()];
        if (!changes.is_object())
            changes = Json::object();
        std::string message;
        if (reassign) {
            const std::string id = metadata.value("agentId", "");
            const Json agent{
                {"id", id}, {"name", metadata.value("agentName", "")}, {"phone", phoneOf(id)}, {"location", nullptr}};
            // The agent type picks the field, so reassigning a phlebotomist leaves the technician
            // as it was.
            changes[metadata["agentType"] == "PHLEBOTOMIST" ? "phlebotomist" : "technician"] = agent;
            message = "Agent reassigned";
        } else {
            // This is the value apply tests for, which hides the reschedule event until another
            // successful step erases the stage.
            changes["stage"] = "RESCHEDULE_PENDING";
            changes["rescheduleReason"] = body.value("remarks", Json(nullptr));
            message = "Reschedule requested for " + metadata.value("requestedDate", std::string()) + ", " +
                      metadata.value("requestedSlotStartAt", std::string()) + " - " +
                      metadata.value("requestedSlotEndAt", std::string());
        }
        changes["updatedAt"] = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
        // Applying the new changes to the order read earlier makes this answer agree with what the
        // next GET will show.
        overlay->apply(order);
        return StubReply::json(
            QByteArray::fromStdString(Json{{"success", true}, {"message", message}, {"data", order}}.dump()));
    });
}

} // namespace velto::test
