// The demo provider's labs (LAB-001 first; one in each verification status, three with
// logos served here) with their document types, the payout
// account, the operational status and the panel doctors of each lab. Changes made
// through the app are kept in memory for the life of the demo backend. A demo account
// finds its own provider's labs only, so a provider without a lab sees an empty list.
#include "demo_data.h"
#include "demo_wire.h"

#include "stub_backend.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

namespace velto::test {

namespace {

using Json = nlohmann::ordered_json;

// The starting labs, in the order an unsorted search answers them. The data has gaps on
// purpose-built rows to handle: LAB-004 has no location, LAB-005 neither e-mail nor city, and the
// status of LAB-006 is in lower case. A "{base}" in a logo path is replaced when a lab is
// answered.
const char *kLabs = R"json([
 {"id":"LAB-001","name":"Velto Diagnostics – Indiranagar","email":"indiranagar@velto.demo","phone":"9845000001",
  "address":{"address1":"12, 3rd Cross, Indiranagar","address2":"Near Metro Station","city":"Bengaluru","state":"Karnataka",
             "country":"India","pinCode":"560038"},
  "location":{"altitude":null,"latitude":12.9716,"longitude":77.6412},
  "documents":[{"id":311,"documentType":"nabl-certificate","documentLabel":"NABL Certificate","fileId":"f-77aa",
                "fileName":"nabl.pdf","verified":true},
               {"id":312,"documentType":"gst-certificate","documentLabel":"GST Certificate","fileId":"f-77ab",
                "fileName":"gst.pdf","verified":false}],
  "active":true,"status":"ACTIVE","providerId":"PRV-9","statusLabel":"Active","logoPath":"{base}/demo/logos/teal.png",
  "createdAt":"2024-02-11T09:30:00","departments":["PATHOLOGY","RADIOLOGY","CARDIOLOGY"]},
 {"id":"LAB-002","name":"Velto Diagnostics – Whitefield","email":"whitefield@velto.demo","phone":"9845000002",
  "address":{"address1":"ITPL Main Road","address2":null,"city":"Bengaluru","state":"Karnataka","country":"India","pinCode":"560066"},
  "location":{"altitude":null,"latitude":12.9698,"longitude":77.75},
  "documents":[],"active":true,"status":"PENDING_VERIFICATION","providerId":"PRV-9","statusLabel":"Pending verification",
  "logoPath":null,"createdAt":"2025-01-20T11:00:00","departments":["PATHOLOGY"]},
 {"id":"LAB-003","name":"Velto Imaging – Koramangala","email":"koramangala@velto.demo","phone":"9845000003",
  "address":{"address1":"80 Feet Road, 4th Block","address2":null,"city":"Bengaluru","state":"Karnataka","country":"India","pinCode":"560034"},
  "location":{"altitude":null,"latitude":12.9352,"longitude":77.6245},
  "documents":[{"id":331,"documentType":"nabl-certificate","documentLabel":"NABL Certificate","fileId":"f-81ca",
                "fileName":"nabl-koramangala.pdf","verified":false}],
  "active":true,"status":"VERIFICATION_IN_PROGRESS","providerId":"PRV-9","statusLabel":"In progress",
  "logoPath":"{base}/demo/logos/indigo.png","createdAt":"2025-03-02T10:15:00","departments":["RADIOLOGY"]},
 {"id":"LAB-004","name":"Velto Heart Care – Jayanagar","email":"jayanagar@velto.demo","phone":"9845000004",
  "address":{"address1":"11th Main, 4th Block","address2":"Opposite the park","city":"Bengaluru","state":"Karnataka",
             "country":"India","pinCode":"560011"},
  "location":null,
  "documents":[{"id":341,"documentType":"gst-certificate","documentLabel":"GST Certificate","fileId":"f-82da",
                "fileName":"gst-jayanagar.pdf","verified":false},
               {"id":342,"documentType":"trade-licence","documentLabel":"Trade Licence","fileId":"f-82db",
                "fileName":"trade-licence.pdf","verified":false}],
  "active":true,"status":"VERIFICATION_FAILED","providerId":"PRV-9","statusLabel":"Failed",
  "logoPath":null,"createdAt":"2025-04-18T08:45:00","departments":["CARDIOLOGY"]},
 {"id":"LAB-005","name":"Velto Collection Point – Hebbal","email":null,"phone":"9845000005",
  "address":{"address1":"Outer Ring Road","address2":null,"city":null,"state":"Karnataka","country":"India","pinCode":"560024"},
  "location":{"altitude":null,"latitude":13.0358,"longitude":77.597},
  "documents":[{"id":351,"documentType":"nabl-certificate","documentLabel":"NABL Certificate","fileId":"f-83ea",
                "fileName":"nabl-hebbal.pdf","verified":true}],
  "active":false,"status":"INACTIVE","providerId":"PRV-9","statusLabel":"Inactive",
  "logoPath":"{base}/demo/logos/amber.png","createdAt":"2023-11-05T12:00:00","departments":["PATHOLOGY"]},
 {"id":"LAB-006","name":"Velto Diagnostics – Old Airport Road","email":"oldairport@velto.demo","phone":"9845000006",
  "address":{"address1":"HAL Old Airport Road","address2":null,"city":"Bengaluru","state":"Karnataka","country":"India","pinCode":"560017"},
  "location":{"altitude":null,"latitude":12.96,"longitude":77.66},
  "documents":[],"active":false,"status":"archive","providerId":"PRV-9","statusLabel":"Archived",
  "logoPath":null,"createdAt":"2022-06-30T09:00:00","departments":["PATHOLOGY"]}
])json";

// The slugs here are the values that "documentType" takes in the labs' documents above; a changed
// slug must be changed in both places.
const char *kDocumentTypes = R"json([
 {"title":"NABL Certificate","slug":"nabl-certificate","mandatory":true},
 {"title":"GST Certificate","slug":"gst-certificate","mandatory":true},
 {"title":"Trade Licence","slug":"trade-licence","mandatory":false}
])json";

// Serves twice: as the payout account LAB-001 starts with, and as the template for a saved one,
// which supplies the fields that the request does not send.
const char *kPayout =
    R"json({"id":7,"labId":"LAB-001","labName":"Velto Diagnostics – Indiranagar","payoutMethod":"BANK",
 "accountNumber":"50100012349012","ifscCode":"HDFC0001234","accountHolderName":"Velto Diagnostics LLP","accountType":"CURRENT",
 "upiId":null,"verificationStatus":"VERIFIED","verificationReference":"VR-2024-0601","verificationMessage":"Account verified: name matched",
 "verifiedAt":"2024-06-01T10:00:00Z","verifiedBy":"system","verifierName":"Penny drop","pennyDropUtr":"UTR4471920","pennyDropAmount":1.0,
 "pennyDropInitiatedAt":"2024-06-01T09:59:00Z","pennyDropCompletedAt":"2024-06-01T10:00:00Z","bankResponseName":"VELTO DIAGNOSTICS LLP",
 "bankResponseIfsc":"HDFC0001234","bankResponseAccount":"XXXXXXXXXX9012","nameMatchResult":"MATCH","nameMatchScore":96,"active":true,
 "createdAt":"2024-06-01T09:58:00Z","updatedAt":"2024-06-01T10:00:00Z"})json";

// All three belong to LAB-001, so the other labs start without panel doctors. The highest id,
// PD-3, fixes where Labs::nextDoctor begins.
const char *kDoctors = R"json([
 {"id":"PD-1","labId":"LAB-001","labName":"Velto Diagnostics – Indiranagar","name":"Dr. Meera Iyer","speciality":"Pathologist",
  "address":"MG Road, Bengaluru","isActive":true,"createdAt":"2024-03-01T08:00:00Z","updatedAt":null},
 {"id":"PD-2","labId":"LAB-001","labName":"Velto Diagnostics – Indiranagar","name":"Dr. Arjun Menon","speciality":"Radiologist",
  "address":null,"isActive":true,"createdAt":"2024-04-12T08:00:00Z","updatedAt":null},
 {"id":"PD-3","labId":"LAB-001","labName":"Velto Diagnostics – Indiranagar","name":"Dr. Kavya Shah","speciality":"Cardiologist",
  "address":"Koramangala, Bengaluru","isActive":false,"createdAt":"2024-05-20T08:00:00Z","updatedAt":"2025-01-02T08:00:00Z"}
])json";

using demo::envelope;

// The state that the lab routes share. It is filled by parsing the literals above, and a syntax
// error in one of them throws as soon as a Labs is created.
struct Labs
{
    Json labs = Json::parse(kLabs);
    Json payout = Json::parse(kPayout); // of LAB-001; null once deleted
    // A single record, used for whichever lab is asked about. baseStatus stays as written here,
    // while the update handler changes the current status around it.
    Json availability = Json{{"labId", "LAB-001"},
                             {"labName", "Velto Diagnostics – Indiranagar"},
                             {"labLogo", nullptr},
                             {"labPhone", "9845000001"},
                             {"labEmail", "indiranagar@velto.demo"},
                             {"currentStatus", "ACCEPTING_ORDERS"},
                             {"currentStatusDescription", "Accepting orders"},
                             {"temporaryUnavailableUntil", nullptr},
                             {"statusReason", nullptr},
                             {"acceptingOrders", true},
                             {"nextAvailableTime", nullptr},
                             {"nextAvailableDateTime", nullptr},
                             {"statusLastUpdatedAt", "2025-03-14T06:00:00Z"},
                             {"lastUpdatedBy", "u-admin"},
                             {"statusMessage", "Open 7 am to 9 pm"},
                             {"autoRevertScheduled", false},
                             {"overrideActive", false},
                             {"baseStatus", "ACCEPTING_ORDERS"}};
    Json doctors = Json::parse(kDoctors);
    // Continues after PD-3. The counter just goes up, so the id of a deleted doctor is not given
    // out again.
    int nextDoctor = 4;
    // Continues after LAB-006 in kLabs; adding a lab there means raising this number too, or two
    // labs would share an id.
    int nextLab = 7;

    // Finds a lab by its exact id, or returns null. The pointer leads into the labs array, and
    // adding a lab can move the elements, so use it within one request and do not keep it.
    Json *lab(const QString &id)
    {
        for (auto &l : labs)
            if (l["id"] == id.toStdString())
                return &l;
        return nullptr;
    }
};

// The id at the end of a prefix route: "/svc/lab/getLab/LAB-002" gives "LAB-002". A trailing slash
// gives an empty string, which matches no lab.
QString lastSegment(const RecordedRequest &r)
{
    return r.path.section(u'/', -1);
}

// Null, numbers, objects and missing fields all read as an empty string, because
// get<std::string>() would throw on them. The helpers below rely on this to skip type checks.
QString textOf(const Json &value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// Letter case is ignored, so a search for "ARCHIVE" finds the stored "archive". Two values that
// are not text compare as equal, which is why the search first checks that a status was given.
bool sameText(const Json &a, const Json &b)
{
    return textOf(a).compare(textOf(b), Qt::CaseInsensitive) == 0;
}

// The search finds a lab by its name, e-mail or city.
bool matchesSearch(const Json &lab, const QString &text)
{
    // After trimming, a blank search is an empty string, which each text contains, so it matches
    // every lab.
    const QString needle = text.trimmed();
    // A lab created through the app may have come without an address. value() throws on anything
    // but an object, hence the check before the city is read.
    const Json address = lab.value("address", Json());
    for (const QString &hay : {textOf(lab.value("name", Json())), textOf(lab.value("email", Json())),
                               address.is_object() ? textOf(address.value("city", Json())) : QString()})
        if (hay.contains(needle, Qt::CaseInsensitive))
            return true;
    return false;
}

// Orders the rows by the text of one field, ignoring case. Values that are not text count as empty
// and come first in ascending order.
void sortRows(Json &rows, const Json &field, const Json &order)
{
    // Without a sort field the rows keep their stored order.
    if (!field.is_string())
        return;
    const std::string key = field.get<std::string>();
    // Only the exact text "desc" reverses the order; a missing or different value means ascending.
    const bool descending = order == "desc";
    // The stable sort leaves rows with equal texts in their stored order. Descending swaps the
    // comparison instead of reversing the result, so this holds in both directions.
    std::stable_sort(rows.begin(), rows.end(), [&](const Json &a, const Json &b) {
        const int c = textOf(a.value(key, Json())).compare(textOf(b.value(key, Json())), Qt::CaseInsensitive);
        return descending ? c > 0 : c < 0;
    });
}

// Logos are kept as "{base}/demo/logos/..." and answered with the address the request came to.
Json withLogoBase(Json lab, const RecordedRequest &r)
{
    // The lab comes in by value, so the stored one keeps its "{base}" and a later request through
    // another host still gets a fitting address.
    const QString logo = textOf(lab.value("logoPath", Json()));
    // The 6 passed to mid() is the length of "{base}"; the rest, such as "/demo/logos/teal.png",
    // follows the request's host and port. A null logo or a full address is left alone.
    if (logo.startsWith(QLatin1String("{base}")))
        lab["logoPath"] =
            (QStringLiteral("http://") + QString::fromLatin1(r.header("host")) + logo.mid(6)).toStdString();
    return lab;
}

// A round badge with a flask-like mark, in one colour.
QByteArray logoPng(const QColor &colour)
{
    // The format has an alpha channel, so the corners outside the rounded square stay transparent
    // in the PNG.
    QImage image(64, 64, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be filled before anything is drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, 64, 64), 14, 14);
    p.setBrush(Qt::white);
    // The neck reaches down to y 30 and the body below begins at y 28, so the two white shapes
    // overlap and leave no gap.
    p.drawRect(QRectF(27, 12, 10, 18));
    p.drawPolygon(QPolygonF({QPointF(27, 28), QPointF(37, 28), QPointF(50, 52), QPointF(14, 52)}));
    // Ends the painting before the image is read for saving; the painter would otherwise still be
    // active on it.
    p.end();
    QByteArray png;
    // The buffer writes straight into png, which therefore holds the finished file once save()
    // returns.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

// Registers the routes for labs, logos, payout, availability and panel doctors. Handlers that need
// state capture the same shared Labs by value, which keeps it alive after this call and lets a
// change made by one route show in the others.
void installDemoLabs(StubBackend &backend)
{
    auto s = std::make_shared<Labs>();

    backend.on("POST", QStringLiteral("/svc/lab/searchLabs"), [s](const RecordedRequest &r) {
        const Json search = Json::parse(r.body.toStdString(), nullptr, false);
        // Reads one search field, or null when it is missing or the body is not a JSON object. An
        // unreadable request thus behaves like a search without filters.
        const auto given = [&](const char *key) { return search.is_object() ? search.value(key, Json()) : Json(); };
        // A request without a demo account's token (the tests' own sessions) sees every lab.
        const char *provider = demoProviderOf(r);
        Json rows = Json::array();
        for (const auto &l : s->labs) {
            // The pointer is tested first: null means no demo account is behind the request, and
            // then no lab is held back.
            if (provider && l.value("providerId", Json()) != provider)
                continue;
            // The filter applies to true and to false alike; a missing or null "active" lets both
            // kinds through.
            if (given("active").is_boolean() && l.value("active", Json()) != given("active"))
                continue;
            if (given("status").is_string() && !sameText(l.value("status", Json()), given("status")))
                continue;
            if (given("name").is_string() &&
                !matchesSearch(l, QString::fromStdString(given("name").get<std::string>())))
                continue;
            rows.push_back(l);
        }
        // Sorting comes before paging, so that the pages are slices of one common order.
        sortRows(rows, given("sortOn"), given("sortOrder"));
        // The lower limit of 1 also protects the division for totalPages below. Without a whole
        // number in the request a page has 15 rows.
        const int size = given("pageSize").is_number_integer() ? std::max(1, given("pageSize").get<int>()) : 15;
        const int page = given("pageNumber").is_number_integer() ? std::max(1, given("pageNumber").get<int>()) : 1;
        const int total = int(rows.size());
        Json pageRows = Json::array();
        // With 6 labs and a size of 4, page 2 covers indexes 4 and 5, and the page count is (6 +
        // 3) / 4 = 2. A page past the end gives no rows but still the right total.
        for (int i = (page - 1) * size; i < std::min(total, page * size); ++i)
            pageRows.push_back(withLogoBase(rows[i], r));
        return StubReply::json(envelope(Json{
            {"pageNo", page}, {"totalCount", total}, {"totalPages", (total + size - 1) / size}, {"rows", pageRows}}));
    });
    // The names must match the logo paths in kLabs. The leading FF of each colour is its alpha,
    // fully opaque, which fromRgba takes into account.
    for (const auto &[name, colour] : {std::pair{"teal", 0xFF00897B}, {"indigo", 0xFF3949AB}, {"amber", 0xFFFFB300}}) {
        // Drawn once at installation; the handler captures the finished bytes, so a request does
        // no painting.
        const QByteArray png = logoPng(QColor::fromRgba(colour));
        backend.on("GET", QStringLiteral("/demo/logos/") + QLatin1String(name) + QStringLiteral(".png"),
                   [png](const RecordedRequest &) {
                       // Filled in by hand because the reply is an image, whereas StubReply::json
                       // is for JSON bodies.
                       StubReply reply;
                       reply.body = png;
                       reply.contentType = "image/png";
                       return reply;
                   });
    }
    // The lab passes through withLogoBase, so the client gets a complete logo address and does not
    // see the placeholder.
    backend.onPrefix("GET", QStringLiteral("/svc/lab/getLab/"), [s](const RecordedRequest &r) {
        const Json *l = s->lab(lastSegment(r));
        return l ? StubReply::json(envelope(withLogoBase(*l, r)))
                 : StubReply::json(envelope(nullptr, false, "Lab not found"), 404);
    });
    backend.on("POST", QStringLiteral("/svc/lab/createLab"), [s](const RecordedRequest &r) {
        // The request body itself becomes the new lab, so fields it sends are kept as they are,
        // and fields it leaves out stay missing. The search therefore reads labs with value() and
        // a default.
        Json lab = Json::parse(r.body.toStdString(), nullptr, false);
        if (!lab.is_object() || !lab.value("name", Json()).is_string())
            return StubReply::json(envelope(nullptr, false, "Name is required"), 400);
        // Padded with zeros to three digits: 7 gives "LAB-007". Id, status and provider are set
        // after parsing and so replace whatever the body held under those names.
        lab["id"] = QStringLiteral("LAB-%1").arg(s->nextLab++, 3, 10, QLatin1Char('0')).toStdString();
        lab["status"] = "PENDING_VERIFICATION";
        lab["statusLabel"] = "Pending verification";
        const char *provider = demoProviderOf(r);
        // A request without a demo account still needs an owner, or the lab would not turn up in
        // any account's search.
        lab["providerId"] = provider ? provider : kDemoProviderId;
        s->labs.push_back(lab);
        return StubReply::json(envelope(lab, true, "Lab created"));
    });
    // Merges the sent fields into the stored lab through the pointer from lab().
    backend.onPrefix("PUT", QStringLiteral("/svc/lab/updateLab/"), [s](const RecordedRequest &r) {
        Json *l = s->lab(lastSegment(r));
        const Json body = Json::parse(r.body.toStdString(), nullptr, false);
        // An unknown id and an unreadable body share this answer; l must not be used before this
        // check.
        if (!l || !body.is_object())
            return StubReply::json(envelope(nullptr, false, "Lab not found"), 404);
        // A null leaves the stored value alone, except under the two named keys, where it clears
        // it. The merge covers the top level only: a sent "address" object replaces the stored one
        // whole, including parts it does not mention.
        for (const auto &[key, value] : body.items()) // the server keeps its own status fields
            if (!value.is_null() || key == "address2" || key == "departments")
                (*l)[key] = value;
        return StubReply::json(envelope(withLogoBase(*l, r), true, "Lab updated"));
    });
    // A constant reply: the array goes out as written, without an envelope.
    backend.on("GET", QStringLiteral("/svc/lab/getDocumentTypes"), StubReply::json(kDocumentTypes));

    backend.onPrefix("GET", QStringLiteral("/svc/labPayout/getConfig/"), [s](const RecordedRequest &r) {
        // Only LAB-001 can have a stored payout. Having none is not a failure: the answer says
        // success and simply has no "data" member.
        if (lastSegment(r) != u"LAB-001" || s->payout.is_null())
            return StubReply::json(QByteArray(R"({"success":true,"message":"No payout configuration"})"));
        return StubReply::json(envelope(s->payout));
    });
    backend.onPrefix("POST", QStringLiteral("/svc/labPayout/createOrUpdateConfig/"), [s](const RecordedRequest &r) {
        const Json body = Json::parse(r.body.toStdString(), nullptr, false);
        // The value must be the JSON boolean true. A missing field, null or the text "true" is
        // refused.
        if (!body.is_object() || body.value("consentObtained", Json()) != true)
            return StubReply::json(envelope(nullptr, false, "Consent is required"), 400);
        // Starts from the template and not from the stored payout, which may be null after a
        // deletion.
        Json config = Json::parse(kPayout);
        config["labId"] = lastSegment(r).toStdString();
        // The details a user enters. One that was not sent becomes null instead of keeping the
        // template's value, so a change from bank to UPI leaves no old account number behind.
        for (const char *key :
             {"payoutMethod", "accountNumber", "ifscCode", "accountHolderName", "accountType", "upiId"})
            config[key] = body.value(key, Json());
        // Results of the template's finished verification are cleared, since new details have to
        // be verified again; the status below goes back to PENDING for the same reason.
        for (const char *key : {"verificationReference", "verifiedAt", "verifiedBy", "verifierName", "pennyDropUtr",
                                "pennyDropCompletedAt", "bankResponseName", "bankResponseIfsc", "bankResponseAccount",
                                "nameMatchResult", "nameMatchScore"})
            config[key] = nullptr;
        config["verificationStatus"] = "PENDING";
        config["verificationMessage"] = "A test transfer of ₹1 is on its way";
        // The state has room for the payout of LAB-001 alone. For another lab the configuration is
        // answered but not kept, in line with getConfig above.
        if (lastSegment(r) == u"LAB-001")
            s->payout = config;
        return StubReply::json(envelope(config, true, "Payout details saved"));
    });
    backend.onPrefix("DELETE", QStringLiteral("/svc/labPayout/deleteConfig/"), [s](const RecordedRequest &) {
        // Copied before the payout is cleared, so that the answer can still show what was removed.
        // A second deletion answers null data.
        const Json removed = s->payout;
        s->payout = nullptr;
        return StubReply::json(envelope(removed, true, "Payout configuration removed"));
    });

    backend.onPrefix("GET", QStringLiteral("/svc/labAvailability/getAvailability/"),
                     [s](const RecordedRequest &) { return StubReply::json(envelope(s->availability)); });
    // Changes the one availability record; the status is required, while reason and end time are
    // optional.
    backend.onPrefix("PUT", QStringLiteral("/svc/labAvailability/updateAvailability/"), [s](const RecordedRequest &r) {
        const Json body = Json::parse(r.body.toStdString(), nullptr, false);
        if (!body.is_object() || !body.value("status", Json()).is_string())
            return StubReply::json(envelope(nullptr, false, "Status is required"), 400);
        // A reference, so the assignments below write to the shared record that getAvailability
        // answers.
        Json &a = s->availability;
        const std::string status = body["status"].get<std::string>();
        a["currentStatus"] = status;
        // Any status other than "ACCEPTING_ORDERS", an unknown one included, counts as not
        // accepting. The description and the override flag below follow the same test.
        a["acceptingOrders"] = status == "ACCEPTING_ORDERS";
        a["currentStatusDescription"] = status == "ACCEPTING_ORDERS" ? "Accepting orders" : "Not accepting orders";
        // An absent reason or end time becomes null, so those of an earlier update do not linger.
        a["statusReason"] = body.value("reason", Json());
        a["temporaryUnavailableUntil"] = body.value("unavailableUntil", Json());
        // Reads the value written in the line above and must stay after it: a return is scheduled
        // exactly when an end time was given.
        a["autoRevertScheduled"] = !a["temporaryUnavailableUntil"].is_null();
        // Compares with the same text that baseStatus holds, so the flag is set while the current
        // status differs from the base.
        a["overrideActive"] = status != "ACCEPTING_ORDERS";
        a["statusLastUpdatedAt"] = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
        return StubReply::json(envelope(a, true, "Status updated"));
    });

    // Answers a plain array without an envelope, inactive doctors included. A lab without doctors
    // gets an empty array, not a 404.
    backend.onPrefix("GET", QStringLiteral("/svc/panelDoctor/lab/"), [s](const RecordedRequest &r) {
        Json out = Json::array();
        for (const auto &d : s->doctors)
            if (d["labId"] == lastSegment(r).toStdString())
                out.push_back(d);
        return StubReply::json(QByteArray::fromStdString(out.dump()));
    });
    backend.on("GET", QStringLiteral("/svc/panelDoctor/search"), [s](const RecordedRequest &r) {
        // Full decoding turns escapes such as "%20" back into characters, so that a keyword of two
        // words can match a name.
        const QString lab = r.query.queryItemValue(QStringLiteral("labId"), QUrl::FullyDecoded);
        const QString keyword = r.query.queryItemValue(QStringLiteral("keyword"), QUrl::FullyDecoded);
        Json out = Json::array();
        for (const auto &d : s->doctors) {
            // The doctor is const here, so each key asked for must exist in it. The literal and
            // the create handler write all of them, with null for an unknown speciality.
            const auto text = [&](const char *key) {
                return d[key].is_string() ? QString::fromStdString(d[key].get<std::string>()) : QString();
            };
            // The lab must match exactly; the keyword may stand anywhere in the name or the
            // speciality. An empty keyword finds all doctors of that lab.
            if (text("labId") == lab && (text("name").contains(keyword, Qt::CaseInsensitive) ||
                                         text("speciality").contains(keyword, Qt::CaseInsensitive)))
                out.push_back(d);
        }
        return StubReply::json(QByteArray::fromStdString(out.dump()));
    });
    backend.on("POST", QStringLiteral("/svc/panelDoctor"), [s](const RecordedRequest &r) {
        const Json body = Json::parse(r.body.toStdString(), nullptr, false);
        if (!body.is_object() || !body.value("name", Json()).is_string())
            return StubReply::json(envelope(nullptr, false, "Name is required"), 400);
        // The record is built field by field, so unknown fields in the request are dropped, and
        // id, active flag and times are not taken from it. The first doctor added becomes PD-4.
        Json d = {{"id", "PD-" + std::to_string(s->nextDoctor++)},
                  {"labId", body.value("labId", Json())},
                  {"labName", "Velto Diagnostics – Indiranagar"},
                  {"name", body["name"]},
                  {"speciality", body.value("speciality", Json())},
                  {"address", body.value("address", Json())},
                  {"isActive", true},
                  {"createdAt", QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString()},
                  {"updatedAt", nullptr}};
        s->doctors.push_back(d);
        return StubReply::json(envelope(d, true, "Doctor added"));
    });
    backend.onPrefix("PUT", QStringLiteral("/svc/panelDoctor/"), [s](const RecordedRequest &r) {
        const Json body = Json::parse(r.body.toStdString(), nullptr, false);
        for (auto &d : s->doctors) {
            // An unreadable body skips each doctor in turn, so the request ends in the same 404 as
            // an unknown id.
            if (d["id"] != lastSegment(r).toStdString() || !body.is_object())
                continue;
            // A missing name keeps the old one, but a missing speciality or address is cleared to
            // null, so the client has to send those two each time.
            d["name"] = body.value("name", d["name"]);
            d["speciality"] = body.value("speciality", Json());
            d["address"] = body.value("address", Json());
            d["updatedAt"] = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
            return StubReply::json(envelope(d, true, "Doctor updated"));
        }
        return StubReply::json(envelope(nullptr, false, "Doctor not found"), 404);
    });
    backend.onPrefix("DELETE", QStringLiteral("/svc/panelDoctor/hard/"), [s](const RecordedRequest &r) {
        // std::erase_if works on the container and not on the JSON value around it. The reference
        // reaches the stored array itself, so the removal is lasting.
        auto &list = s->doctors.get_ref<Json::array_t &>();
        const auto before = list.size();
        std::erase_if(list, [&](const Json &d) { return d["id"] == lastSegment(r).toStdString(); });
        // Compares with the size noted before the removal; an unknown id leaves it unchanged and
        // is answered as "Doctor not found".
        const bool removed = list.size() != before;
        // Just success and message, without the envelope and without data.
        return StubReply::json(QByteArray::fromStdString(
            Json{{"success", removed}, {"message", removed ? "Doctor removed" : "Doctor not found"}}.dump()));
    });
}

} // namespace velto::test
