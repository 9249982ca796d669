// The demo lab's settings: order configuration, notification switches, appointment
// slots, holidays, fee slabs and the slot collection fee setting of "LAB-001".
#include "demo_data.h"
#include "demo_wire.h"
#include "stub_backend.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace velto::test {

namespace {

using Json = nlohmann::ordered_json;

using demo::text;

// Builds the success answer the write handlers below return: a success flag, the message and a
// null data field, so a caller that wants the new state has to read it again through the matching
// GET.
StubReply saved(const char *message = "Saved successfully")
{
    return StubReply::json(text(Json{{"success", true}, {"message", message}, {"data", nullptr}}));
}

// The slot ID is derived from the row ID, so "slot-0700" gets "S-slot-0700". The threshold is a
// Json rather than a number so that a caller can pass nullptr and have it written as JSON null, as
// the nine o'clock slot does.
Json slot(const char *id, const char *shift, const char *start, const char *end, double fee, bool available,
          Json threshold)
{
    return Json{{"id", id},
                {"vertical", "LAB_TEST"},
                {"slotId", std::string("S-") + id},
                {"orderThreshold", threshold},
                {"shift", shift},
                {"startAt", start},
                {"endAt", end},
                {"collectionFee", fee},
                {"available", available}};
}

// The value is text whatever the type says: 6 orders is "6" with NUMERIC, and a switch is "true"
// with BOOLEAN. The description may be a null pointer, which is tested first because a JSON string
// cannot be built from one.
Json config(const char *id, const char *key, const char *label, const char *description, const char *value,
            const char *type)
{
    return Json{{"id", id},
                {"providerId", "prov-velto-1"},
                {"scope", "LAB"},
                {"entityId", "LAB-001"},
                {"groupLabel", "Order settings"},
                {"groupKey", "ORDER"},
                {"configKey", key},
                {"configLabel", label},
                {"configDescription", description ? Json(description) : Json(nullptr)},
                {"configValue", value},
                {"valueType", type}};
}

// The role is compared through a string_view because == on two char pointers would compare
// addresses, not letters. PATIENT gives the scope CUSTOMER, while the other roles used here,
// LAB_ADMIN and PHLEBOTOMIST, give PROVIDER.
Json notification(const char *id, const char *channel, const char *event, const char *role, bool active, bool disabled)
{
    return Json{{"id", id},
                {"notificationChannel", channel},
                {"event", event},
                {"entityId", "LAB-001"},
                {"providerId", "prov-velto-1"},
                {"userRole", role},
                {"userScope", role == std::string_view("PATIENT") ? "CUSTOMER" : "PROVIDER"},
                {"vertical", "LAB_TEST"},
                {"active", active},
                {"disabled", disabled}};
}

} // namespace

// Registers the handlers on the backend together with the state they work on. That state sits in
// shared pointers which the handlers capture by value, so it outlives this function, and the GET
// and PUT of one section see the same object. Calling this again builds fresh state from the
// seeds.
void installDemoSettings(StubBackend &backend)
{
    const QString oc = QStringLiteral("/svc/orderConfig");

    // The configuration, the fee slabs and the holidays keep their changes for the run, so
    // a section shows what it saved when it loads again.
    auto configs = std::make_shared<Json>(Json::array({
        config("pc-1", "max_orders_per_slot", "Orders per slot", "How many orders one slot takes", "6", "NUMERIC"),
        config("pc-2", "min_order_amount", "Minimum order amount", nullptr, "299", "AMOUNT"),
        config("pc-3", "auto_confirm_orders", "Confirm orders automatically", nullptr, "true", "BOOLEAN"),
        config("pc-4", "report_tat_hours", "Report turnaround (hours)", nullptr, "24.5", "FLOAT"),
    }));
    // The list is turned into text on each request, not once at installation; otherwise a reload
    // would miss what the PUT handler below has stored.
    backend.on("GET", oc + QStringLiteral("/getConfigs"),
               [configs](const RecordedRequest &) { return StubReply::json(text(*configs)); });
    backend.on("PUT", oc + QStringLiteral("/updateConfigs"), [configs](const RecordedRequest &r) {
        // With exceptions switched off, malformed JSON yields a discarded value instead of a
        // throw. It is not an object, so the next step falls back to an empty list and nothing
        // changes.
        const Json body = Json::parse(r.body.toStdString(), nullptr, false);
        // The contains test has to come before the lookup, because operator[] on a const Json
        // requires the key to exist.
        const Json entries = body.is_object() && body.contains("configs") && body["configs"].is_array()
                                 ? body["configs"]
                                 : Json::array();
        // Entries are matched to stored rows by ID, and only the value is taken over:
        // {"id":"pc-1","value":"8"} turns "6" into "8" and leaves label and type alone. An entry
        // with an unknown ID or without a value is passed over, and settings not mentioned keep
        // their value.
        for (const Json &entry : entries) {
            for (Json &stored : *configs) {
                if (entry.is_object() && entry.value("id", Json()) == stored["id"] && entry.contains("value"))
                    stored["configValue"] = entry["value"];
            }
        }
        return saved("Configuration updated");
    });

    // The 09:00 slot is the odd one out, being both unavailable and without an order threshold, so
    // a reader of this list has to cope with a null there.
    const Json shifts = Json::array({
        Json{{"shift", "Morning"},
             {"slots", Json::array({slot("slot-0700", "Morning", "07:00 AM", "08:00 AM", 0.0, true, 6),
                                    slot("slot-0800", "Morning", "08:00 AM", "09:00 AM", 49.0, true, 6),
                                    slot("slot-0900", "Morning", "09:00 AM", "10:00 AM", 49.0, false, nullptr)})}},
        Json{{"shift", "Evening"},
             {"slots", Json::array({slot("slot-1700", "Evening", "05:00 PM", "06:00 PM", 99.0, true, 4),
                                    slot("slot-1800", "Evening", "06:00 PM", "07:00 PM", 99.0, true, 4)})}},
    });
    // The slots are fixed: the text is made once here and the PUT below only acknowledges. A
    // reload after saving therefore shows these same slots, unlike the sections that hold their
    // state in a shared pointer.
    backend.on("GET", oc + QStringLiteral("/getLabSlots/LAB-001"), StubReply::json(text(shifts)));
    backend.on("PUT", oc + QStringLiteral("/updateLabSlots/LAB-001"), saved("Slots updated"));

    backend.on("GET", oc + QStringLiteral("/notificationEvents"),
               StubReply::json(text(Json::array({
                   Json{{"label", "Order confirmed"}, {"value", "ORDER_CONFIRMED"}},
                   Json{{"label", "Sample collected"}, {"value", "SAMPLE_COLLECTED"}},
                   Json{{"label", "Report ready"}, {"value", "REPORT_READY"}},
               }))));
    // Each event has its own switches, kept for the run so a saved switch stays turned.
    auto switches = std::make_shared<Json>(Json::object());
    // Builds the three channels of one event with two rows each. The prefix makes the row IDs, so
    // "nc" gives "nc-1" to "nc-6". Two switches depend on the event: for ORDER_CONFIRMED the lab
    // admin's SMS starts off and the patient's WhatsApp on, and for the other events it is the
    // other way round.
    const auto channelsOf = [](const std::string &event, const std::string &prefix) {
        const bool confirmed = event == "ORDER_CONFIRMED";
        return Json::array({
            Json{{"channel", "SMS"},
                 {"notifications",
                  Json::array(
                      {notification((prefix + "-1").c_str(), "SMS", event.c_str(), "PATIENT", true, false),
                       notification((prefix + "-2").c_str(), "SMS", event.c_str(), "LAB_ADMIN", !confirmed, false)})}},
            Json{{"channel", "WHATSAPP"},
                 {"notifications", Json::array({notification((prefix + "-3").c_str(), "WHATSAPP", event.c_str(),
                                                             "PATIENT", confirmed, false),
                                                notification((prefix + "-4").c_str(), "WHATSAPP", event.c_str(),
                                                             "PHLEBOTOMIST", false, false)})}},
            Json{{"channel", "EMAIL"},
                 {"notifications",
                  Json::array(
                      {notification((prefix + "-5").c_str(), "EMAIL", event.c_str(), "PATIENT", true, true),
                       notification((prefix + "-6").c_str(), "EMAIL", event.c_str(), "LAB_ADMIN", true, false)})}},
        });
    };
    // Only the first pair names its type; the list's element type is deduced from it and the other
    // two convert to it. The prefixes must differ between events so that a row ID belongs to one
    // event only.
    for (const auto &[event, prefix] :
         {std::pair{"ORDER_CONFIRMED", "nc"}, {"SAMPLE_COLLECTED", "ns"}, {"REPORT_READY", "nr"}})
        (*switches)[event] = channelsOf(event, prefix);
    // An unknown or absent event answers an empty array. Testing with contains first also keeps
    // operator[] from adding a null entry for that name to the store.
    backend.on("GET", oc + QStringLiteral("/notificationChannels"), [switches](const RecordedRequest &r) {
        const std::string event = r.query.queryItemValue(QStringLiteral("event")).toStdString();
        return StubReply::json(text(switches->contains(event) ? (*switches)[event] : Json::array()));
    });
    backend.on("PUT", oc + QStringLiteral("/updateNotificationConfig"), [switches](const RecordedRequest &r) {
        const Json body = Json::parse(r.body.toStdString(), nullptr, false);
        // Asking for a missing key with a null default makes absent, null and wrongly typed fields
        // fail the same test, before the lookups further down rely on both being there.
        if (!body.is_object() || !body.value("event", Json()).is_string() || !body.value("values", Json()).is_array())
            return StubReply::json(R"({"success":false,"message":"Event and values are required","data":null})");
        const std::string event = body["event"].get<std::string>();
        if (switches->contains(event)) {
            // Channels and rows are taken by reference so that the assignment reaches the stored
            // switches; copies would lose it. Only "active" is taken over, so sending "nc-2" with
            // active true turns on the lab admin's SMS for confirmed orders and leaves its
            // "disabled" flag as seeded.
            for (Json &channel : (*switches)[event])
                for (Json &row : channel["notifications"])
                    for (const Json &value : body["values"])
                        if (value.is_object() && value.value("id", Json()) == row["id"] && value.contains("active"))
                            row["active"] = value["active"];
        }
        return saved("Notification settings updated");
    });

    // Neighbouring distance slabs share their boundary: 5.0 ends the first and begins the second.
    // The third slab starts inactive.
    auto distance = std::make_shared<Json>(Json::parse(R"([
        {"id":"ds-1","labId":"LAB-001","slabName":"Within 5 km","fromDistance":0.0,"toDistance":5.0,"fee":0.0,"priority":1,"active":true},
        {"id":"ds-2","labId":"LAB-001","slabName":"5 to 10 km","fromDistance":5.0,"toDistance":10.0,"fee":49.0,"priority":2,"active":true},
        {"id":"ds-3","labId":"LAB-001","slabName":"10 to 20 km","fromDistance":10.0,"toDistance":20.0,"fee":99.0,"priority":3,"active":false}])"));
    // Amounts include both ends, so each band starts one rupee above the previous end.
    auto cartValue = std::make_shared<Json>(Json::parse(R"([
        {"id":"cvf-1","labId":"LAB-001","slabName":"Small carts","fromAmount":0.0,"toAmount":499.0,"fee":99.0,"priority":1,"active":true,"serviceType":"HOME_COLLECTION"},
        {"id":"cvf-2","labId":"LAB-001","slabName":"Medium carts","fromAmount":500.0,"toAmount":999.0,"fee":49.0,"priority":2,"active":true,"serviceType":"HOME_COLLECTION"},
        {"id":"cvf-3","labId":"LAB-001","slabName":"Large carts","fromAmount":1000.0,"toAmount":100000.0,"fee":0.0,"priority":3,"active":true,"serviceType":"HOME_COLLECTION"}])"));
    // One counter serves both fee lists, so numbers are unique across them but not consecutive
    // within one: a new distance slab may get "ds-new-1" and the next new cart slab "cvf-new-2".
    auto nextSlab = std::make_shared<qint64>(1);
    // The saved list replaces the stored one; slabs added in the app get an id here.
    const auto keepSlabs = [nextSlab](std::shared_ptr<Json> store, const char *prefix, const char *message) {
        // Returns the PUT handler for one fee list. It holds the prefix and message as bare
        // pointers, so they must outlive the backend's use of it; the callers pass string
        // literals, which do.
        return [store, nextSlab, prefix, message](const RecordedRequest &r) {
            const Json body = Json::parse(r.body.toStdString(), nullptr, false);
            if (!body.is_object() || !body.contains("slabs") || !body["slabs"].is_array())
                return StubReply::json(R"({"success":false,"message":"Slabs are required","data":null})");
            // The work is done on a copy that replaces the store only after the loop, so a refusal
            // halfway through leaves the stored list as it was. A slab left out of the request is
            // thereby deleted.
            Json slabs = body["slabs"];
            for (Json &slab : slabs) {
                if (!slab.is_object())
                    return StubReply::json(R"({"success":false,"message":"Each slab must be an object","data":null})");
                // A slab that already carries an ID keeps it, which lets an edited slab stay the
                // same row; a missing or null ID marks a new one.
                if (!slab.contains("id") || slab["id"].is_null())
                    slab["id"] = prefix + std::to_string((*nextSlab)++);
                slab["labId"] = "LAB-001";
            }
            *store = std::move(slabs);
            return saved(message);
        };
    };
    backend.on("GET", oc + QStringLiteral("/labDistanceFee/LAB-001"),
               [distance](const RecordedRequest &) { return StubReply::json(text(*distance)); });
    backend.on("PUT", oc + QStringLiteral("/labDistanceFee/LAB-001"),
               keepSlabs(distance, "ds-new-", "Distance fees updated"));
    backend.on("GET", QStringLiteral("/svc/cartValueFee/LAB-001"),
               [cartValue](const RecordedRequest &) { return StubReply::json(text(*cartValue)); });
    backend.on("PUT", QStringLiteral("/svc/cartValueFee/LAB-001"),
               keepSlabs(cartValue, "cvf-new-", "Cart value fees updated"));

    auto holidays = std::make_shared<Json>(Json::parse(R"({"weekly":["SUNDAY"],"schedule":[
        {"id":12,"vertical":"LAB_TEST","entityId":"LAB-001","start":"2026-12-25","end":"2026-12-25"},
        {"id":13,"vertical":"LAB_TEST","entityId":"LAB-001","start":"2027-01-01","end":"2027-01-02"}]})"));
    // Starts just above the seeded holidays 12 and 13. It only counts up, so the ID of a deleted
    // holiday is not given out again.
    auto nextId = std::make_shared<qint64>(14);
    const QString pv = QStringLiteral("/svc/provider");
    backend.on("GET", pv + QStringLiteral("/getLabHoliday/LAB-001"),
               [holidays](const RecordedRequest &) { return StubReply::json(text(*holidays)); });
    backend.on("POST", pv + QStringLiteral("/addScheduleHoliday"), [holidays, nextId](const RecordedRequest &r) {
        const Json body = Json::parse(r.body.toStdString(), nullptr, false);
        if (!body.is_object() || !body.contains("start") || !body.contains("end"))
            return StubReply::json(R"({"success":false,"message":"Start and end dates are required","data":null})");
        (*holidays)["schedule"].push_back(Json{{"id", (*nextId)++},
                                               {"vertical", "LAB_TEST"},
                                               {"entityId", "LAB-001"},
                                               {"start", body["start"]},
                                               {"end", body["end"]}});
        return saved("Holiday added");
    });
    backend.onPrefix("DELETE", pv + QStringLiteral("/deleteHoliday/LAB-001/"), [holidays](const RecordedRequest &r) {
        // The ID is the last path segment, as in ".../LAB-001/12". Text that is not a number
        // converts to 0, which no holiday has, so it ends in the "not found" answer.
        const qint64 id = r.path.section(u'/', -1).toLongLong();
        auto &schedule = (*holidays)["schedule"];
        for (auto it = schedule.begin(); it != schedule.end(); ++it) {
            if ((*it)["id"] == id) {
                // Erasing invalidates the iterator, so the handler has to return at once rather
                // than go on with the loop.
                schedule.erase(it);
                return saved("Holiday removed");
            }
        }
        return StubReply::json(R"({"success":false,"message":"Holiday not found","data":null})");
    });
    backend.on("PUT", pv + QStringLiteral("/updateWeeklyHolidays"), [holidays](const RecordedRequest &r) {
        const Json body = Json::parse(r.body.toStdString(), nullptr, false);
        // The weekdays sent replace the whole list instead of being merged: sending ["SATURDAY"]
        // drops SUNDAY, and an empty array clears it. The dated holidays under "schedule" are not
        // touched.
        if (body.is_object() && body.contains("weekdays") && body["weekdays"].is_array())
            (*holidays)["weekly"] = body["weekdays"];
        return saved("Weekly holidays updated");
    });

    // The setting's value is the text "true", not a JSON boolean, in line with the configuration
    // values above.
    backend.on("GET", QStringLiteral("/svc/entityConfig/LAB/LAB-001"),
               StubReply::envelope(R"({"configKey":"slot_collection_fee","configValue":"true"})"));
}

} // namespace velto::test
