// The staff users of the demo labs (LAB-001 has two pages of them, in several roles and
// every status colour) with the user option sets, the search the users list pages
// through, and adding, editing and deleting users, kept in memory for the life of the
// demo backend. Passwords are never kept nor answered.
#include "demo_data.h"

#include "stub_backend.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

namespace velto::test {

namespace {

using Json = nlohmann::ordered_json;

// The values are what user records hold and what the search filters compare with, while the labels
// are for display. Changing a value here means changing the seeds too, and for "PENDING
// VERIFICATION" also the status given to newly created users.
const char *kOptions = R"json([
 {"name":"roles","options":[
   {"label":"Lab Admin","value":"LAB_ADMIN"},
   {"label":"Lab Assistant","value":"LAB_ASSISTANT"},
   {"label":"Phlebotomist","value":"PHLEBOTOMIST"},
   {"label":"Field Technician","value":"FIELD_TECHNICIAN"},
   {"label":"Pathologist","value":"PATHOLOGIST"},
   {"label":"Radiologist","value":"RADIOLOGIST"}]},
 {"name":"userStatus","options":[
   {"label":"Active","value":"ACTIVE"},
   {"label":"Pending Verification","value":"PENDING VERIFICATION"},
   {"label":"Suspended","value":"SUSPENDED"},
   {"label":"Archived","value":"ARCHIVED"},
   {"label":"Inactive","value":"INACTIVE"}]}
])json";

// Each field is plain text in the order the rows below list it. An empty string stands for a
// missing value and becomes null in the JSON; a null pointer is not allowed, because optionalText
// reads the first character.
struct Seed
{
    const char *id, *lab, *first, *last, *email, *phone, *role, *status;
};

// A row without an e-mail shows its phone; one without either "No contact".
const Seed kSeeds[] = {
    {"u-admin", "LAB-001", "Asha", "Rao", "admin@velto.demo", "9800000001", "LAB_ADMIN", "ACTIVE"},
    {"u-101", "LAB-001", "Ravi", "Kumar", "ravi.kumar@velto.demo", "9811000101", "PHLEBOTOMIST", "ACTIVE"},
    {"u-102", "LAB-001", "Sunita", "Devi", "sunita.devi@velto.demo", "9811000102", "PHLEBOTOMIST", "ACTIVE"},
    {"u-103", "LAB-001", "Arjun", "Nair", "", "9811000103", "PHLEBOTOMIST", "PENDING VERIFICATION"},
    {"u-104", "LAB-001", "Meera", "Iyer", "meera.iyer@velto.demo", "9811000104", "FIELD_TECHNICIAN", "ACTIVE"},
    {"u-105", "LAB-001", "Karan", "Singh", "karan.singh@velto.demo", "9811000105", "FIELD_TECHNICIAN", "SUSPENDED"},
    {"u-106", "LAB-001", "Dr. Priya", "Menon", "priya.menon@velto.demo", "9811000106", "PATHOLOGIST", "ACTIVE"},
    {"u-107", "LAB-001", "Dr. Farhan", "Qureshi", "farhan.qureshi@velto.demo", "9811000107", "RADIOLOGIST", "ACTIVE"},
    {"u-108", "LAB-001", "Lakshmi", "", "lakshmi@velto.demo", "9811000108", "LAB_ASSISTANT", "ACTIVE"},
    {"u-109", "LAB-001", "Deepak", "Joshi", "deepak.joshi@velto.demo", "9811000109", "LAB_ASSISTANT", "ARCHIVED"},
    {"u-110", "LAB-001", "Anita", "Fernandes", "anita.fernandes@velto.demo", "9811000110", "LAB_ASSISTANT", "INACTIVE"},
    {"u-111", "LAB-001", "Vivek", "Sharma", "vivek.sharma@velto.demo", "9811000111", "PHLEBOTOMIST", "ACTIVE"},
    {"u-112", "LAB-001", "Pooja", "Reddy", "pooja.reddy@velto.demo", "9811000112", "PHLEBOTOMIST",
     "PENDING VERIFICATION"},
    {"u-113", "LAB-001", "Imran", "Khan", "imran.khan@velto.demo", "9811000113", "FIELD_TECHNICIAN", "ACTIVE"},
    {"u-114", "LAB-001", "Nisha", "Pillai", "nisha.pillai@velto.demo", "9811000114", "LAB_ASSISTANT", "ACTIVE"},
    {"u-115", "LAB-001", "Rahul", "Verma", "rahul.verma@velto.demo", "9811000115", "LAB_ADMIN", "SUSPENDED"},
    {"u-116", "LAB-001", "Kavya", "Shetty", "kavya.shetty@velto.demo", "9811000116", "PATHOLOGIST", "ACTIVE"},
    {"u-117", "LAB-001", "Sanjay", "Gupta", "", "", "LAB_ASSISTANT", ""},
    {"u-201", "LAB-002", "Neha", "Kapoor", "pending@velto.demo", "9800000003", "LAB_ADMIN", "PENDING VERIFICATION"},
    {"u-202", "LAB-002", "Tarun", "Bose", "tarun.bose@velto.demo", "9811000202", "PHLEBOTOMIST", "ACTIVE"},
};

struct Store
{
    Json users = Json::array(); // each with its lab under "entityId"
    // Raised before use, so the first created user is "u-301", clear of the seeded IDs that end at
    // "u-202". Deleting does not lower it, so IDs are not reused.
    int nextId = 300;
};

// Looks at the first character only: an empty string ends right there and becomes null, anything
// else becomes a JSON string.
Json optionalText(const char *text)
{
    return *text ? Json(text) : Json(nullptr);
}

// Turns the seed rows into the stored form of a user, the same fields that take() fills for a
// created one. The space in the full name is added only when there is a last name, so "Lakshmi"
// has none trailing.
Json seeded()
{
    Json out = Json::array();
    for (const Seed &s : kSeeds) {
        const std::string name = std::string(s.first) + (*s.last ? std::string(" ") + s.last : std::string());
        // One user has a second role, to show more than one role chip.
        Json roles = Json::array({s.role});
        // The ID is wrapped in a std::string so that == compares the letters rather than two
        // pointers.
        if (std::string(s.id) == "u-admin")
            roles.push_back("PATHOLOGIST");
        out.push_back({{"id", s.id},
                       {"name", name},
                       {"firstName", s.first},
                       {"lastName", optionalText(s.last)},
                       {"email", optionalText(s.email)},
                       {"phone", optionalText(s.phone)},
                       {"status", optionalText(s.status)},
                       {"roles", roles},
                       {"roleLabel", nullptr},
                       {"entity", "LAB"},
                       {"entityId", s.lab}});
    }
    return out;
}

// A missing key, a null and a value that is not a string all read as "". Callers can thus test for
// empty alone, and a phone sent as a JSON number counts as not given.
std::string textOf(const Json &object, const char *key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The character goes through unsigned char because tolower is undefined for negative values, which
// the bytes of non-ASCII text can be where char is signed.
std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Ignores case on both sides. An empty needle is found in any text, at position 0.
bool contains(const std::string &text, const std::string &needle)
{
    return lower(text).find(lower(needle)) != std::string::npos;
}

// What the list shows of a stored user: everything but its lab.
Json publicUser(const Json &user)
{
    // The fields are removed from a copy; the stored user must keep its "entityId", since search
    // picks a lab's users by it.
    Json out = user;
    out.erase("entity");
    out.erase("entityId");
    return out;
}

// The counterpart of a success answer, with a false flag and null data. Building it as Json takes
// care of escaping the message.
StubReply refused(const char *message)
{
    return StubReply::json(Json{{"success", false}, {"message", message}, {"data", nullptr}}.dump().c_str());
}

// Filters, then sorts, then cuts out one page. The order matters: the totals have to count the
// filtered rows, and a page is only meaningful on the sorted list.
StubReply search(const Store &store, const RecordedRequest &request)
{
    const Json body = Json::parse(request.body.toStdString(), nullptr, false);
    if (!body.is_object())
        return refused("Invalid request");
    const std::string lab = textOf(body, "entityId");
    const std::string query = textOf(body, "queryString");
    const std::string status = textOf(body, "status");
    const std::string sortOn = textOf(body, "sortOn");
    const bool descending = textOf(body, "sortOrder") == "desc";
    std::string role;
    // Only the first role of the array is used as the filter. An absent or empty array, or a first
    // item that is not a string, leaves the role empty and the filter off.
    if (body.contains("roles") && body["roles"].is_array() && !body["roles"].empty() && body["roles"][0].is_string())
        role = body["roles"][0].get<std::string>();

    std::vector<Json> rows;
    for (const Json &user : store.users) {
        if (textOf(user, "entityId") != lab)
            continue;
        // One match in name, e-mail or phone is enough, so "9811" finds users by phone. Null
        // fields read as empty text and do not match a non-empty query.
        if (!query.empty() && !contains(textOf(user, "name"), query) && !contains(textOf(user, "email"), query) &&
            !contains(textOf(user, "phone"), query))
            continue;
        // A user with no status, such as "u-117", appears only while no status is asked for.
        if (!status.empty() && lower(textOf(user, "status")) != lower(status))
            continue;
        // The role may be in any position, so filtering by PATHOLOGIST also finds "u-admin", whose
        // first role is LAB_ADMIN.
        if (!role.empty() && std::find(user["roles"].begin(), user["roles"].end(), Json(role)) == user["roles"].end())
            continue;
        rows.push_back(user);
    }
    if (!sortOn.empty()) {
        // Sorting by role uses the first role only. Other names are read as a field of the user;
        // an unknown one gives each row the same empty key, which leaves the order unchanged.
        const auto key = [&sortOn](const Json &user) {
            if (sortOn == "role")
                return user["roles"].empty() ? std::string() : user["roles"][0].get<std::string>();
            return lower(textOf(user, sortOn.c_str()));
        };
        // Descending order swaps the operands instead of negating the result, because a negated
        // comparison would call equal keys "less" and break what the sort requires. Being stable,
        // it keeps rows with equal keys in stored order in both directions.
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const Json &a, const Json &b) { return descending ? key(b) < key(a) : key(a) < key(b); });
    }

    // Page size and number are raised to at least 1, which rules out a division by zero below and
    // a negative start index.
    const int size = std::max(1, body.value("pageSize", 15));
    const int page = std::max(1, body.value("pageNumber", 1));
    const int total = int(rows.size());
    // Rounds up: the 18 seeded users of LAB-001 at 15 a page give (18 + 14) / 15 = 2. No rows
    // would give 0, so the result is raised to one page.
    const int pages = std::max(1, (total + size - 1) / size);
    Json pageRows = Json::array();
    // Page 2 of those 18 covers the indexes 15 to 17. A page past the end starts beyond the total,
    // so the loop does not run and the rows are empty.
    for (int i = (page - 1) * size; i < std::min(total, page * size); ++i)
        pageRows.push_back(publicUser(rows[size_t(i)]));
    const Json data = {{"pageNo", page}, {"totalCount", total}, {"totalPages", pages}, {"rows", pageRows}};
    return StubReply::envelope(QByteArray::fromStdString(data.dump()));
}

// Checks a create or update body; the message of its first fault, or "" when it reads.
std::string fault(const Json &body, bool creating)
{
    // The checks run in a fixed order and the first that fails decides the message, so a body
    // lacking both name and phone reports the name.
    if (textOf(body, "firstName").empty())
        return "First name is required";
    if (textOf(body, "phone").empty())
        return "Phone is required";
    if (!body.contains("roles") || !body["roles"].is_array() || body["roles"].empty())
        return "Select at least one role";
    if (creating && !body["password"].is_string())
        return "Password is required";
    if (textOf(body, "entity") != "LAB" || textOf(body, "entityId").empty())
        return "The user's lab is missing";
    return {};
}

// The pointer leads into the stored array, so it holds only until a user is added or removed. The
// update handler does neither while using it.
Json *findUser(Store &store, const std::string &id)
{
    for (Json &user : store.users) {
        if (textOf(user, "id") == id)
            return &user;
    }
    return nullptr;
}

// Looks through the users of both labs and compares the digits exactly as written. The excepted ID
// lets a user keep their own number on an update; creation passes an empty ID, which excepts
// nobody.
bool phoneTaken(const Store &store, const std::string &phone, const std::string &exceptId)
{
    return std::any_of(store.users.begin(), store.users.end(), [&](const Json &user) {
        return textOf(user, "phone") == phone && textOf(user, "id") != exceptId;
    });
}

// The stored form of a body: the user's fields, never its password.
void take(Json &user, const Json &body)
{
    // ID, status and role label are not set here, so an update keeps them and a creation must
    // supply them itself. The body has to have passed fault() first, because the roles are copied
    // straight from it.
    const std::string first = textOf(body, "firstName");
    const std::string last = textOf(body, "lastName");
    user["name"] = last.empty() ? first : first + " " + last;
    user["firstName"] = first;
    user["lastName"] = last.empty() ? Json(nullptr) : Json(last);
    user["email"] = textOf(body, "email").empty() ? Json(nullptr) : Json(textOf(body, "email"));
    user["phone"] = textOf(body, "phone");
    user["roles"] = body["roles"];
    user["entity"] = "LAB";
    user["entityId"] = textOf(body, "entityId");
}

// Cuts off as many characters as the prefix has, without comparing them, so it must be given the
// prefix its handler is registered under. What remains is the ID, such as "u-101".
QString idAfter(const RecordedRequest &request, const QString &prefix)
{
    return request.path.mid(prefix.size());
}

} // namespace

void installDemoUsers(StubBackend &backend)
{
    // The handlers each capture this pointer by value, so they share one list, which lives as long
    // as any of them does.
    auto store = std::make_shared<Store>();
    store->users = seeded();

    backend.on("GET", QStringLiteral("/user/data/v1/options/user"), StubReply::json(kOptions));
    backend.on("POST", QStringLiteral("/svc/user/getUsers"),
               [store](const RecordedRequest &request) { return search(*store, request); });

    backend.on("POST", QStringLiteral("/user/v1/register/providerUser"), [store](const RecordedRequest &request) {
        const Json body = Json::parse(request.body.toStdString(), nullptr, false);
        if (!body.is_object())
            return refused("Invalid request");
        if (const std::string why = fault(body, true); !why.empty())
            return refused(why.c_str());
        // Comes after the field checks, so the phone is known not to be empty here; an empty one
        // would match "u-117", who has none.
        if (phoneTaken(*store, textOf(body, "phone"), {}))
            return refused("A user with this phone number already exists");
        Json user = {
            {"id", "u-" + std::to_string(++store->nextId)}, {"status", "PENDING VERIFICATION"}, {"roleLabel", nullptr}};
        take(user, body);
        store->users.push_back(user);
        return StubReply::envelope(QByteArray::fromStdString(publicUser(user).dump()), true,
                                   QStringLiteral("User created successfully"));
    });

    const QString updatePrefix = QStringLiteral("/svc/user/updateProviderUser/");
    backend.onPrefix("PUT", updatePrefix, [store, updatePrefix](const RecordedRequest &request) {
        const Json body = Json::parse(request.body.toStdString(), nullptr, false);
        // The user is looked up before the body is examined, so an unknown ID answers "User not
        // found" even when the body is malformed too.
        Json *user = findUser(*store, idAfter(request, updatePrefix).toStdString());
        if (!user)
            return refused("User not found");
        if (!body.is_object())
            return refused("Invalid request");
        if (const std::string why = fault(body, false); !why.empty())
            return refused(why.c_str());
        if (phoneTaken(*store, textOf(body, "phone"), textOf(*user, "id")))
            return refused("A user with this phone number already exists");
        // Writes through the pointer into the store, so the next search sees the change. The lab
        // comes from the body as well, which means an update can move a user to another lab.
        take(*user, body);
        return StubReply::envelope(QByteArray::fromStdString(publicUser(*user).dump()), true,
                                   QStringLiteral("User updated successfully"));
    });

    const QString deletePrefix = QStringLiteral("/svc/user/deleteProviderUser/");
    backend.onPrefix("DELETE", deletePrefix, [store, deletePrefix](const RecordedRequest &request) {
        const std::string id = idAfter(request, deletePrefix).toStdString();
        // Tested before the lookup, so this account stays in the store and keeps its own message.
        if (id == "u-admin")
            return refused("You cannot delete your own account");
        auto &users = store->users;
        const auto found = std::find_if(users.begin(), users.end(),
                                        [&id](const Json &user) { return textOf(user, "id") == id; });
        if (found == users.end())
            return refused("User not found");
        users.erase(found);
        return StubReply::json(R"({"success":true,"message":"User deleted successfully","data":null})");
    });
}

} // namespace velto::test
